#pragma once

#include "engine/asset/Asset.h"
#include "engine/math/Math.h"
#include "engine/mesh/BoneWeight.h"
#include "engine/mesh/Bounds.h"
#include "engine/object/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmont::Engine {

/// Triangle mesh data: vertex streams, sub-meshes (one per material slot) and, for skinned
/// meshes, bone weights, bind poses and bone names. Positions are in mesh space (metres).
/// Triangles wind clockwise when seen from their front, so a face's normal is
/// cross(b - a, c - a). Made from recipes at load time (the asset kind "MeshRecipe", see
/// `MeshRecipe`) or by code at run time (sliced halves); whoever creates it owns it, renderers
/// hold `Ref<Mesh>`. Main thread only.
class Mesh : public Asset {
public:
    explicit Mesh(std::string name = {});

    /// Builds the mesh from its recipe file; a broken recipe reports every problem and leaves
    /// the magenta placeholder, so the asset still shows.
    void Read(Archive& archive) override;

    /// A deep copy with its own identity (and `name`, or this mesh's name when empty).
    [[nodiscard]] std::unique_ptr<Mesh> Clone(std::string name = {}) const;

    [[nodiscard]] const std::vector<Vec3>& Vertices() const { return _vertices; }
    /// Replaces the positions; the bounds follow them unless set explicitly afterwards.
    void SetVertices(std::vector<Vec3> vertices);
    /// One unit normal per vertex, or empty.
    [[nodiscard]] const std::vector<Vec3>& Normals() const { return _normals; }
    void SetNormals(std::vector<Vec3> normals);
    /// One texture coordinate per vertex, or empty.
    [[nodiscard]] const std::vector<Vec2>& Uvs() const { return _uvs; }
    void SetUvs(std::vector<Vec2> uvs);
    /// One colour per vertex (multiplies the material colour), or empty for white.
    [[nodiscard]] const std::vector<Color>& Colors() const { return _colors; }
    void SetColors(std::vector<Color> colors);
    /// One entry per vertex for skinned meshes, or empty.
    [[nodiscard]] const std::vector<BoneWeight>& BoneWeights() const { return _boneWeights; }
    void SetBoneWeights(std::vector<BoneWeight> weights);
    /// Per bone: mesh space to that bone's space in the rest pose.
    [[nodiscard]] const std::vector<Mat4>& BindPoses() const { return _bindPoses; }
    void SetBindPoses(std::vector<Mat4> bindPoses);
    /// Per bone: the name of the node it binds to, so that a skeleton can be matched by name.
    [[nodiscard]] const std::vector<std::string>& BoneNames() const { return _boneNames; }
    void SetBoneNames(std::vector<std::string> names);
    /// Index of the bone called `name`, or -1.
    [[nodiscard]] int FindBone(std::string_view name) const;
    [[nodiscard]] bool IsSkinned() const { return !_boneWeights.empty(); }

    [[nodiscard]] int SubMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    /// Sets the number of sub-meshes; new ones are empty, removed ones are dropped.
    void SetSubMeshCount(int count);
    /// Vertex indices of `subMesh`, three per triangle. An index past the count reads empty.
    [[nodiscard]] const std::vector<std::uint32_t>& Triangles(int subMesh = 0) const;
    /// Replaces one sub-mesh's triangles, growing the sub-mesh count when needed.
    void SetTriangles(std::vector<std::uint32_t> indices, int subMesh = 0);
    /// Triangles of every sub-mesh.
    [[nodiscard]] std::size_t TriangleCount() const;

    /// Area-weighted smooth normals from the triangles (vertices shared by triangles share a
    /// normal; split vertices keep hard edges).
    void RecalculateNormals();
    /// Bounds around the vertices (empty mesh: zero box at the origin).
    void RecalculateBounds();
    /// Mesh-space bounds: from the vertices unless `SetBounds` overrode them.
    [[nodiscard]] const Bounds& GetBounds() const;
    void SetBounds(const Bounds& bounds);

    /// Drops every stream and sub-mesh.
    void Clear();
    /// Grows on every change, so that GPU copies know when to upload again.
    [[nodiscard]] std::uint64_t Version() const { return _version; }
    /// What is inconsistent (stream sizes, out-of-range indices or bones), or empty when the
    /// mesh is fit to draw.
    [[nodiscard]] std::string Validate() const;
    /// The asset's cross-file check stays callable beside the mesh's own.
    using Asset::Validate;

private:
    void Touch() { ++_version; }
    void UpdateBounds() const;

    std::vector<Vec3> _vertices;
    std::vector<Vec3> _normals;
    std::vector<Vec2> _uvs;
    std::vector<Color> _colors;
    std::vector<BoneWeight> _boneWeights;
    std::vector<Mat4> _bindPoses;
    std::vector<std::string> _boneNames;
    std::vector<std::vector<std::uint32_t>> _subMeshes;
    mutable Bounds _bounds;
    mutable bool _boundsDirty = false;
    std::uint64_t _version = 1;
};

} // namespace Quillmont::Engine
