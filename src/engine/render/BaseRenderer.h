#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/mesh/Bounds.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Quillmont::Engine {

class RenderCollector;

enum class ERendererKind { MESH, SKINNED_MESH, SPRITE, PARTICLES, TRAIL, DECAL };

/// Base of every component that draws: mesh, skinned mesh, sprite, particle, trail and decal
/// renderers. While enabled on an active object it is registered with the current `Renderer`,
/// which walks only registered renderers each frame. Its object's layer decides which cameras
/// see it. Subclasses that override `OnEnable`/`OnDisable` call these first.
class BaseRenderer : public Component {
public:
    ~BaseRenderer() override;

    /// Which renderer this is, so game code can tell them apart without casting.
    [[nodiscard]] ERendererKind Kind() const { return _kind; }

    /// The material of slot 0, or nullptr (none set, or destroyed).
    [[nodiscard]] Material* SharedMaterial() const;
    /// Sets slot 0 (adding it when there are no slots). Not owned.
    void SetSharedMaterial(Material* material);
    /// One material per sub-mesh.
    [[nodiscard]] std::span<const Ref<Material>> SharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials) { _materials = std::move(materials); }

    /// True when a camera drew it in the last rendered frame (always false headless).
    [[nodiscard]] bool IsVisible() const;
    /// Scene data only (kept for content and tools): this renderer draws no shadows, light
    /// or reflection probes or motion vectors.
    [[nodiscard]] bool CastShadows() const { return _castShadows; }
    void SetCastShadows(bool value) { _castShadows = value; }
    [[nodiscard]] bool ReceiveShadows() const { return _receiveShadows; }
    void SetReceiveShadows(bool value) { _receiveShadows = value; }
    [[nodiscard]] bool UseProbes() const { return _useProbes; }
    void SetUseProbes(bool value) { _useProbes = value; }
    [[nodiscard]] bool MotionVectors() const { return _motionVectors; }
    void SetMotionVectors(bool value) { _motionVectors = value; }

    /// World-space box around what it draws, for culling.
    [[nodiscard]] virtual Bounds WorldBounds() const = 0;
    /// Adds its draws for one camera; the renderer has already checked layer and bounds.
    /// Called by the `Renderer` only, during its frame.
    virtual void Collect(RenderCollector& collector) = 0;
    /// False for renderers whose geometry follows the camera (no bounds test).
    [[nodiscard]] virtual bool UsesBoundsCulling() const { return true; }

    void OnEnable() override;
    void OnDisable() override;
    /// Content fields: materials (asset paths, one per slot), castShadows, receiveShadows,
    /// useProbes, motionVectors.
    void Visit(Archive& archive) override;

protected:
    explicit BaseRenderer(ERendererKind kind)
        : _kind(kind)
    {
    }
    /// Slot `slot`'s material, or `fallback` when the slot was never set.
    [[nodiscard]] const Material& MaterialOf(const RenderCollector& collector, std::size_t slot, const Material& fallback) const;

private:
    friend class Renderer;

    ERendererKind _kind;
    std::vector<Ref<Material>> _materials;
    // Keeps the authored material assets loaded; slot i matches `_materials[i]` until code
    // replaces it.
    std::vector<AssetRef<Material>> _materialAssets;
    bool _castShadows = true;
    bool _receiveShadows = true;
    bool _useProbes = true;
    bool _motionVectors = true;
    int _registryIndex = -1;
    std::uint64_t _visibleFrame = 0;
};

} // namespace Quillmont::Engine
