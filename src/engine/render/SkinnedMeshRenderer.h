#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/mesh/Bounds.h"
#include "engine/mesh/Mesh.h"
#include "engine/object/EnumNames.h"
#include "engine/object/Ref.h"
#include "engine/render/BaseRenderer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Quillmont::Engine {

class SceneObject;

/// Where vertices are moved by their bones: in the vertex shader, or on the CPU into a
/// private mesh (used automatically beyond `SkinnedMeshRenderer::MaxGpuBones`).
enum class ESkinningMode { GPU, CPU };

template <>
struct EnumTraits<ESkinningMode> {
    static constexpr std::array entries{std::pair{ESkinningMode::GPU, std::string_view("GPU")},
        std::pair{ESkinningMode::CPU, std::string_view("CPU")}};
};

/// Draws a mesh deformed by bones, up to four weights per vertex. Bone i of `Bones()` drives
/// the vertices weighted to mesh bone i, through the mesh's bind pose i. A bone that is
/// missing (unset or destroyed) leaves its vertices where this object is.
class SkinnedMeshRenderer : public BaseRenderer {
public:
    /// Most bones the GPU path takes in one draw.
    static constexpr int MaxGpuBones = 48;

    SkinnedMeshRenderer();
    ~SkinnedMeshRenderer() override;

    [[nodiscard]] Mesh* SharedMesh() const { return _mesh.Get(); }
    void SetSharedMesh(Mesh* mesh) { _mesh = Ref<Mesh>(mesh); }
    [[nodiscard]] const std::vector<Ref<SceneObject>>& Bones() const { return _bones; }
    void SetBones(std::vector<Ref<SceneObject>> bones) { _bones = std::move(bones); }
    /// Finds, under `skeletonRoot` (itself included), the object named after each of the mesh's
    /// bones and uses them as `Bones()`. Returns how many names had no match.
    int BindBonesByName(SceneObject& skeletonRoot);
    /// The node `LocalBounds` are relative to; this object when unset.
    [[nodiscard]] SceneObject* RootBone() const { return _rootBone.Get(); }
    void SetRootBone(SceneObject* bone) { _rootBone = Ref<SceneObject>(bone); }
    /// Culling box relative to the root bone. Until set, the box follows the bones' positions,
    /// padded by the mesh's size.
    [[nodiscard]] const Bounds& LocalBounds() const { return _localBounds; }
    void SetLocalBounds(const Bounds& bounds)
    {
        _localBounds = bounds;
        _hasLocalBounds = true;
    }
    /// Never culled when true.
    [[nodiscard]] bool UpdateWhenOffscreen() const { return _updateWhenOffscreen; }
    void SetUpdateWhenOffscreen(bool value) { _updateWhenOffscreen = value; }
    [[nodiscard]] ESkinningMode SkinningMode() const { return _mode; }
    void SetSkinningMode(ESkinningMode mode) { _mode = mode; }

    /// The mesh in its current pose, in this object's space: positions and normals skinned,
    /// the other streams and sub-meshes copied, no bone data. `out` is overwritten.
    void BakeMesh(Mesh& out) const;

    /// Per mesh bone: mesh space to world space through that bone at its current pose (this
    /// object's own transform for a missing bone). Empty without a mesh.
    void ComputePalette(std::vector<Mat4>& palette) const;

    [[nodiscard]] Bounds WorldBounds() const override;
    void Collect(RenderCollector& collector) override;
    /// With no bones given, binds the mesh's bones by name under this object.
    void Awake() override;
    /// Content fields: those of `BaseRenderer`, mesh (an asset path), bones and rootBone
    /// (references in the template), updateWhenOffscreen, skinningMode.
    void Visit(Archive& archive) override;

private:
    /// Per bone: mesh space to world space.
    void ComputePalette(const Mesh& mesh, std::vector<Mat4>& palette) const;

    Ref<Mesh> _mesh;
    AssetRef<Mesh> _meshAsset;
    std::vector<Ref<SceneObject>> _bones;
    Ref<SceneObject> _rootBone;
    Bounds _localBounds;
    bool _hasLocalBounds = false;
    bool _updateWhenOffscreen = false;
    ESkinningMode _mode = ESkinningMode::GPU;
    std::vector<Mat4> _palette;
    std::unique_ptr<Mesh> _baked;
};

} // namespace Quillmont::Engine
