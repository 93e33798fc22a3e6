#pragma once

#include "engine/math/Math.h"
#include "engine/mesh/BoneWeight.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Quillmont::Engine {

class Mesh;

/// The vertex streams and sub-meshes of a mesh as plain values, so that a worker thread can
/// cut them while the `Mesh` (an engine object, main thread only) stays where it is. Streams
/// other than positions are either empty or one entry per vertex.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<BoneWeight> boneWeights;
    /// Vertex indices, three per triangle, per sub-mesh (material slot).
    std::vector<std::vector<std::uint32_t>> subMeshes;

    /// Copies every stream and sub-mesh of `mesh` (bind poses and bone names stay with it).
    [[nodiscard]] static MeshData From(const Mesh& mesh);
    /// Writes the streams and sub-meshes into `mesh`, replacing what it had.
    void WriteTo(Mesh& mesh) const;
    /// The same, handing the arrays over instead of copying them; this data is left empty.
    void MoveTo(Mesh& mesh);

    [[nodiscard]] std::size_t VertexCount() const { return positions.size(); }
    [[nodiscard]] std::size_t TriangleCount() const;
    [[nodiscard]] bool Empty() const { return TriangleCount() == 0; }
    /// Moves positions (as points) and normals (as directions, renormalised) by `transform`.
    void Transform(const Mat4& transform);
    /// Moves every vertex by its bones: `palette[i]` takes mesh space to the wanted space
    /// through bone i. Vertices without weights, or weighted to bones past the palette, keep
    /// their place for the missing share.
    void Skin(std::span<const Mat4> palette);
    /// What is inconsistent (a stream of the wrong length, an index past the vertices), or
    /// empty when the data can be cut.
    [[nodiscard]] const char* Problem() const;
};

} // namespace Quillmont::Engine
