#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/mesh/Mesh.h"
#include "engine/object/Ref.h"
#include "engine/render/BaseRenderer.h"

namespace Quillmont::Engine {

/// Draws a static mesh at its object's transform, sub-mesh i with material slot i (the
/// default lit material for slots never set). The mesh is shared, not owned.
class MeshRenderer : public BaseRenderer {
public:
    MeshRenderer()
        : BaseRenderer(ERendererKind::MESH)
    {
    }

    [[nodiscard]] Mesh* SharedMesh() const { return _mesh.Get(); }
    void SetSharedMesh(Mesh* mesh) { _mesh = Ref<Mesh>(mesh); }

    [[nodiscard]] Bounds WorldBounds() const override;
    void Collect(RenderCollector& collector) override;
    /// Content fields: those of `BaseRenderer`, and mesh (an asset path).
    void Visit(Archive& archive) override;

private:
    Ref<Mesh> _mesh;
    AssetRef<Mesh> _meshAsset;
};

} // namespace Quillmont::Engine
