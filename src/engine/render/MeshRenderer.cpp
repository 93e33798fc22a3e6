/*
 * Submits one draw per sub-mesh and keeps two references to the mesh: the one drawn, and the asset
 * loaded from content, which is used for writing the field back.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/asset/Archive.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/BuiltinAssets.h"
#include "engine/render/RenderCollector.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Quillmont::Engine {

Bounds MeshRenderer::WorldBounds() const
{
    const Mesh* mesh = _mesh.Get();
    if (mesh == nullptr) {
        // Without a mesh the box has zero extents and sits at the object's position.
        return {GetTransform().Position(), Vec3(0.0f)};
    }
    return mesh->GetBounds().Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Visit(Archive& archive)
{
    BaseRenderer::Visit(archive);
    if (archive.IsReading()) {
        if (archive.Has("mesh")) {
            archive.Field("mesh", _meshAsset);
            _mesh = Ref<Mesh>(_meshAsset.Get());
        }
        return;
    }
    // A mesh swapped in through SetSharedMesh no longer matches the loaded asset, so an empty
    // reference is written instead of the stale one.
    AssetRef<Mesh> authored = _meshAsset.Get() == _mesh.Get() ? _meshAsset : AssetRef<Mesh>();
    archive.Field("mesh", authored);
}

void MeshRenderer::Collect(RenderCollector& collector)
{
    const Mesh* mesh = _mesh.Get();
    if (mesh == nullptr) {
        return;
    }
    const Mat4& model = GetTransform().LocalToWorld();
    for (int s = 0; s < mesh->SubMeshCount(); ++s) {
        const Material& material = MaterialOf(collector, static_cast<std::size_t>(s), collector.Builtins().DefaultLit());
        collector.AddMesh(*mesh, s, material, model);
    }
}

} // namespace Quillmont::Engine
