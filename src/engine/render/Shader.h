#pragma once

#include "engine/math/Math.h"
#include "engine/object/EnumNames.h"
#include "engine/render/PropertyId.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillmont::Engine {

/// The shaders the engine ships. Materials pick one; there is no user shader code.
enum class EBuiltinShader {
    LIT,
    UNLIT,
    TRANSPARENT,
    SKY,
    SPRITE,
    PARTICLE,
    PARTICLE_ADDITIVE,
    DECAL,
    FROZEN,
    BURNT,
    DISSOLVE,
};

enum class EShaderLighting { LIT, UNLIT };
/// Effect ramps driven by "_DissolveValue".
enum class EShaderRamp { NONE, FROZEN, BURNT, DISSOLVE };
enum class EBlendMode { OPAQUE, ALPHA, ADDITIVE };
enum class ECullMode { BACK, NONE };
/// Which kind of geometry a shader draws: meshes, the sky dome, or camera-built geometry
/// (particles, trails, sprites).
enum class EShaderPass { MESH, SKY, DYNAMIC };

/// Draw order buckets: lower first. Up to `RenderQueue::LastSortedByState` draws are ordered to
/// save state changes; later ones are drawn back to front.
namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Decal = 2500;
inline constexpr int LastSortedByState = 2500;
inline constexpr int Transparent = 3000;
} // namespace RenderQueue

/// One built-in shader: what it computes and the fixed render state it draws with, plus the
/// default values of its properties. Shaders are static; hold them by reference.
class Shader {
public:
    /// The built-in shader named `name` ("Lit", "Unlit", "Transparent", "Sky", "Sprite",
    /// "Particle", "ParticleAdditive", "Decal", "Frozen", "Burnt", "Dissolve"), or nullptr.
    [[nodiscard]] static const Shader* Find(std::string_view name);
    [[nodiscard]] static const Shader& Get(EBuiltinShader which);

    [[nodiscard]] EBuiltinShader Id() const { return _id; }
    [[nodiscard]] std::string_view Name() const { return _name; }
    [[nodiscard]] EShaderPass Pass() const { return _pass; }
    [[nodiscard]] EShaderLighting Lighting() const { return _lighting; }
    [[nodiscard]] EShaderRamp Ramp() const { return _ramp; }
    [[nodiscard]] EBlendMode Blend() const { return _blend; }
    [[nodiscard]] ECullMode Cull() const { return _cull; }
    [[nodiscard]] bool DepthWrite() const { return _depthWrite; }
    /// Pulled towards the camera in depth so that it wins over the surface it lies on.
    [[nodiscard]] bool PolygonOffset() const { return _polygonOffset; }
    [[nodiscard]] int Queue() const { return _queue; }

    /// The value of `id` for a material that never set it: the shader's default, else 0 (and
    /// transparent black for colours).
    [[nodiscard]] float DefaultFloat(PropertyId id) const;
    [[nodiscard]] Color DefaultColor(PropertyId id) const;

    struct Definition {
        EBuiltinShader id;
        std::string_view name;
        EShaderPass pass;
        EShaderLighting lighting;
        EShaderRamp ramp;
        EBlendMode blend;
        ECullMode cull;
        bool depthWrite;
        bool polygonOffset;
        int queue;
    };
    Shader(const Definition& definition, std::vector<std::pair<PropertyId, float>> floats,
        std::vector<std::pair<PropertyId, Color>> colors);

private:
    EBuiltinShader _id;
    std::string_view _name;
    EShaderPass _pass;
    EShaderLighting _lighting;
    EShaderRamp _ramp;
    EBlendMode _blend;
    ECullMode _cull;
    bool _depthWrite;
    bool _polygonOffset;
    int _queue;
    std::vector<std::pair<PropertyId, float>> _floats;
    std::vector<std::pair<PropertyId, Color>> _colors;
};

} // namespace Quillmont::Engine
