/*
 * Turns a bone-driven mesh into draw calls, either by passing bone matrices on for the GPU to
 * apply or by deforming a private copy on the CPU. Bones come from content or by name lookup in
 * `Awake`, and index i means the same bone in the mesh's bone names, its bind poses, `_bones` and
 * the palette. `Collect` picks the path: both build a world-space palette, but the CPU path then
 * brings it back into this object's space and bakes. `WorldBounds` estimates the space the posed
 * mesh takes up without skinning any vertex.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/asset/Archive.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/BuiltinAssets.h"
#include "engine/render/RenderCollector.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <limits>

namespace Quillmont::Engine {

namespace {

// Depth first, testing the node before its children, so when several objects share a name the
// first one in child order wins.
SceneObject* FindByName(SceneObject& node, const std::string& name)
{
    if (node.Name() == name) {
        return &node;
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        if (SceneObject* found = FindByName(node.GetChild(i), name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

SkinnedMeshRenderer::SkinnedMeshRenderer()
    : BaseRenderer(ERendererKind::SKINNED_MESH)
{
}

SkinnedMeshRenderer::~SkinnedMeshRenderer() = default;

int SkinnedMeshRenderer::BindBonesByName(SceneObject& skeletonRoot)
{
    const Mesh* mesh = _mesh.Get();
    if (mesh == nullptr) {
        return 0;
    }
    int missing = 0;
    // A name without a match is still stored, as an empty reference. Dropping it would shift every
    // later bone onto the wrong bind pose.
    _bones.clear();
    for (const std::string& name : mesh->BoneNames()) {
        SceneObject* bone = FindByName(skeletonRoot, name);
        missing += bone == nullptr ? 1 : 0;
        _bones.emplace_back(bone);
    }
    return missing;
}

void SkinnedMeshRenderer::Awake()
{
    const Mesh* mesh = _mesh.Get();
    // Bones that were set or read from content beforehand are kept, even if some of them are
    // unset; only an empty list triggers the lookup.
    if (_bones.empty() && mesh != nullptr && !mesh->BoneNames().empty()) {
        BindBonesByName(Owner());
    }
}

void SkinnedMeshRenderer::Visit(Archive& archive)
{
    BaseRenderer::Visit(archive);
    if (archive.IsReading()) {
        // Content without a "mesh" key leaves the current mesh and its asset reference as they
        // were.
        if (archive.Has("mesh")) {
            archive.Field("mesh", _meshAsset);
            _mesh = Ref<Mesh>(_meshAsset.Get());
        }
    } else {
        // `SetSharedMesh` changes `_mesh` but not `_meshAsset`. Comparing the two keeps a mesh
        // replaced at run time from being written out under the old asset's reference; an empty
        // reference is written instead.
        AssetRef<Mesh> authored = _meshAsset.Get() == _mesh.Get() ? _meshAsset : AssetRef<Mesh>();
        archive.Field("mesh", authored);
    }
    archive.Field("bones", _bones);
    archive.Field("rootBone", _rootBone);
    archive.Field("updateWhenOffscreen", _updateWhenOffscreen);
    archive.Field("skinningMode", _mode);
}

void SkinnedMeshRenderer::ComputePalette(const Mesh& mesh, std::vector<Mat4>& palette) const
{
    const auto& bindPoses = mesh.BindPoses();
    const Mat4& self = GetTransform().LocalToWorld();
    palette.resize(bindPoses.size());
    for (std::size_t i = 0; i < bindPoses.size(); ++i) {
        const SceneObject* bone = i < _bones.size() ? _bones[i].Get() : nullptr;
        // Read right to left: the bind pose takes a mesh-space point into the bone's space, then
        // the bone's transform takes it to the world. `_bones` may be shorter than the bind poses;
        // the entries past its end count as missing bones.
        palette[i] = bone != nullptr ? bone->GetTransform().LocalToWorld() * bindPoses[i] : self;
    }
}

void SkinnedMeshRenderer::ComputePalette(std::vector<Mat4>& palette) const
{
    palette.clear();
    if (const Mesh* mesh = _mesh.Get()) {
        ComputePalette(*mesh, palette);
    }
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const
{
    const Mesh* mesh = _mesh.Get();
    // `out` is emptied before the source is read, so it must not be the shared mesh itself.
    // Without a mesh it simply stays empty.
    out.Clear();
    if (mesh == nullptr) {
        return;
    }
    std::vector<Mat4> palette;
    ComputePalette(*mesh, palette);
    // Undoes this object's own transform, because `Collect` applies it again as the model matrix
    // when drawing the baked mesh. For a missing bone the product is the identity, up to rounding,
    // so its vertices keep their rest position.
    const Mat4 toLocal = GetTransform().WorldToLocal();
    for (Mat4& m : palette) {
        m = toLocal * m;
    }
    const auto& positions = mesh->Vertices();
    const auto& normals = mesh->Normals();
    const auto& weights = mesh->BoneWeights();
    std::vector<Vec3> skinnedPositions(positions.size());
    std::vector<Vec3> skinnedNormals(normals.size());
    const bool skinned = weights.size() == positions.size() && !palette.empty();
    for (std::size_t v = 0; v < positions.size(); ++v) {
        // Starts at zero because the weighted bone matrices are summed into it. With weights 0.75
        // and 0.25 on two bones, the first at rest and the second moved 4 along x, the vertex
        // moves by 1.
        Mat4 m(0.0f);
        if (skinned) {
            for (std::size_t k = 0; k < 4; ++k) {
                const float w = weights[v].weight[k];
                const int bone = weights[v].boneIndex[k];
                if (w > 0.0f && bone >= 0 && static_cast<std::size_t>(bone) < palette.size()) {
                    m += palette[static_cast<std::size_t>(bone)] * w;
                }
            }
        } else {
            m = Mat4(1.0f);
        }
        skinnedPositions[v] = Vec3(m * Vec4(positions[v], 1.0f));
        if (v < normals.size()) {
            const Vec3 n = glm::mat3(m) * normals[v];
            const float length = glm::length(n);
            // A blend can shrink a normal to almost nothing; the source normal is used then,
            // rather than dividing by a length near zero.
            skinnedNormals[v] = length > 1e-12f ? n / length : normals[v];
        }
    }
    out.SetVertices(std::move(skinnedPositions));
    out.SetNormals(std::move(skinnedNormals));
    out.SetUvs(mesh->Uvs());
    out.SetColors(mesh->Colors());
    out.SetSubMeshCount(mesh->SubMeshCount());
    for (int s = 0; s < mesh->SubMeshCount(); ++s) {
        out.SetTriangles(mesh->Triangles(s), s);
    }
    out.RecalculateBounds();
}

Bounds SkinnedMeshRenderer::WorldBounds() const
{
    constexpr float Huge = 1e9f;
    // The order of the checks sets the priority: the offscreen flag beats an explicit local box,
    // which beats the box built from the bones.
    if (_updateWhenOffscreen) {
        return {Vec3(0.0f), Vec3(Huge)};
    }
    const SceneObject* root = _rootBone.Get();
    const Transform& rootTransform = root != nullptr ? root->GetTransform() : GetTransform();
    if (_hasLocalBounds) {
        return _localBounds.Transformed(rootTransform.LocalToWorld());
    }
    const Mesh* mesh = _mesh.Get();
    // Bones lie inside the body, so the box around them must grow to reach the skin. The length of
    // the extents is the mesh's half diagonal: extents (3, 4, 0) add 5 on every axis.
    const Vec3 pad = mesh != nullptr ? Vec3(glm::length(mesh->GetBounds().extents)) : Vec3(0.5f);
    Bounds box{rootTransform.Position(), Vec3(0.0f)};
    for (const auto& bone : _bones) {
        if (const SceneObject* node = bone.Get()) {
            box.Encapsulate(node->GetTransform().Position());
        }
    }
    box.extents += pad;
    return box;
}

void SkinnedMeshRenderer::Collect(RenderCollector& collector)
{
    const Mesh* mesh = _mesh.Get();
    if (mesh == nullptr) {
        return;
    }
    const Material& fallback = collector.Builtins().DefaultLit();
    const bool skinned = mesh->IsSkinned() && !mesh->BindPoses().empty();
    // The limit is inclusive: 48 bind poses still go to the GPU, 49 are baked on the CPU whatever
    // the mode says.
    const bool gpu = skinned && _mode == ESkinningMode::GPU
        && static_cast<int>(mesh->BindPoses().size()) <= MaxGpuBones;
    if (gpu) {
        ComputePalette(*mesh, _palette);
        const Vec3 centre = WorldBounds().center;
        for (int s = 0; s < mesh->SubMeshCount(); ++s) {
            // No model matrix goes along, since the palette already leads from mesh space to the
            // world.
            collector.AddSkinnedMesh(*mesh, s, MaterialOf(collector, static_cast<std::size_t>(s), fallback), _palette, centre);
        }
        return;
    }
    const Mesh* drawn = mesh;
    if (skinned) {
        // The private mesh is created on first use and then refilled on each call.
        if (_baked == nullptr) {
            _baked = std::make_unique<Mesh>(mesh->Name() + " (Baked)");
        }
        BakeMesh(*_baked);
        drawn = _baked.get();
    }
    const Mat4& model = GetTransform().LocalToWorld();
    for (int s = 0; s < drawn->SubMeshCount(); ++s) {
        collector.AddMesh(*drawn, s, MaterialOf(collector, static_cast<std::size_t>(s), fallback), model);
    }
}

} // namespace Quillmont::Engine
