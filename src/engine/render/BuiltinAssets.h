#pragma once

#include "engine/mesh/Mesh.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <memory>

namespace Quillmont::Engine {

/// Assets the renderer falls back on: default materials for renderers that have none, the
/// magenta placeholder for a material that was destroyed while still in use, and the small
/// procedural textures and meshes of particles, sprites and decals. Owned by the `Renderer`.
class BuiltinAssets {
public:
    BuiltinAssets();

    [[nodiscard]] const Texture& White() const { return *_white; }
    /// A soft round dot, the default particle.
    [[nodiscard]] const Texture& ParticleDot() const { return *_particleDot; }
    /// A blood-splat shape (white; tinted by the decal colour).
    [[nodiscard]] const Texture& Splat() const { return *_splat; }
    /// A 1 × 1 m quad in the XZ plane facing +Y, centred on the origin (decals).
    [[nodiscard]] const Mesh& GroundQuad() const { return *_groundQuad; }

    [[nodiscard]] const Material& DefaultLit() const { return *_lit; }
    [[nodiscard]] const Material& DefaultSprite() const { return *_sprite; }
    [[nodiscard]] const Material& DefaultParticle() const { return *_particle; }
    [[nodiscard]] const Material& DefaultDecal() const { return *_decal; }
    [[nodiscard]] const Material& DefaultTrail() const { return *_trail; }
    /// Unlit magenta: visible on purpose.
    [[nodiscard]] const Material& Missing() const { return *_missing; }

private:
    std::unique_ptr<Texture> _white;
    std::unique_ptr<Texture> _particleDot;
    std::unique_ptr<Texture> _splat;
    std::unique_ptr<Mesh> _groundQuad;
    std::unique_ptr<Material> _lit;
    std::unique_ptr<Material> _sprite;
    std::unique_ptr<Material> _particle;
    std::unique_ptr<Material> _decal;
    std::unique_ptr<Material> _trail;
    std::unique_ptr<Material> _missing;
};

} // namespace Quillmont::Engine
