/*
 * Carries a mesh's vertex streams and index lists as plain arrays and converts them to and from
 * the engine's Mesh. From copies everything out, Transform and Skin rewrite the arrays in place,
 * and WriteTo or MoveTo puts them back. Problem checks that streams and indices agree. Skin reads
 * each vertex's weights by position index, so it runs only when the two arrays have equal length.
 */
#include "engine/slicing/MeshData.h"

#include "engine/mesh/Mesh.h"

#include <glm/geometric.hpp>

namespace Quillmont::Engine {

MeshData MeshData::From(const Mesh& mesh)
{
    MeshData data;
    data.positions = mesh.Vertices();
    data.normals = mesh.Normals();
    data.uvs = mesh.Uvs();
    data.colors = mesh.Colors();
    data.boneWeights = mesh.BoneWeights();
    data.subMeshes.reserve(static_cast<std::size_t>(mesh.SubMeshCount()));
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        data.subMeshes.push_back(mesh.Triangles(s));
    }
    return data;
}

void MeshData::WriteTo(Mesh& mesh) const
{
    mesh.Clear();
    mesh.SetVertices(positions);
    mesh.SetNormals(normals);
    mesh.SetUvs(uvs);
    mesh.SetColors(colors);
    mesh.SetBoneWeights(boneWeights);
    mesh.SetSubMeshCount(static_cast<int>(subMeshes.size()));
    for (std::size_t s = 0; s < subMeshes.size(); ++s) {
        mesh.SetTriangles(subMeshes[s], static_cast<int>(s));
    }
}

void MeshData::MoveTo(Mesh& mesh)
{
    mesh.Clear();
    mesh.SetVertices(std::move(positions));
    mesh.SetNormals(std::move(normals));
    mesh.SetUvs(std::move(uvs));
    mesh.SetColors(std::move(colors));
    mesh.SetBoneWeights(std::move(boneWeights));
    // Only the inner lists are moved below, so the outer size stays valid throughout the loop. The
    // final assignment then drops the moved-from lists, whose state would otherwise be
    // unspecified.
    mesh.SetSubMeshCount(static_cast<int>(subMeshes.size()));
    for (std::size_t s = 0; s < subMeshes.size(); ++s) {
        mesh.SetTriangles(std::move(subMeshes[s]), static_cast<int>(s));
    }
    *this = MeshData{};
}

std::size_t MeshData::TriangleCount() const
{
    std::size_t count = 0;
    for (const auto& indices : subMeshes) {
        count += indices.size() / 3;
    }
    return count;
}

void MeshData::Transform(const Mat4& transform)
{
    // Normals need the inverse transpose to stay perpendicular under uneven scale: stretching x by
    // 2 turns the direction (1, 1, 0) into (0.5, 1, 0), not (2, 1, 0).
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (Vec3& p : positions) {
        p = Vec3(transform * Vec4(p, 1.0f));
    }
    for (Vec3& n : normals) {
        const Vec3 turned = normalMatrix * n;
        const float length = glm::length(turned);
        // A zero or NaN length fails this test, so the old normal stays instead of being divided
        // by it.
        n = length > 0.0f ? turned / length : n;
    }
}

void MeshData::Skin(std::span<const Mat4> palette)
{
    if (boneWeights.size() != positions.size() || palette.empty()) {
        return;
    }
    for (std::size_t v = 0; v < positions.size(); ++v) {
        Mat4 m(0.0f);
        float placed = 0.0f;
        for (std::size_t k = 0; k < 4; ++k) {
            const float w = boneWeights[v].weight[k];
            const int bone = boneWeights[v].boneIndex[k];
            if (w > 0.0f && bone >= 0 && static_cast<std::size_t>(bone) < palette.size()) {
                m += palette[static_cast<std::size_t>(bone)] * w;
                placed += w;
            }
        }
        // Identity fills the share no usable bone took. With weight 0.75 on a valid bone and 0.25
        // on one past the palette, a quarter of the vertex stays put; without it the vertex would
        // shrink towards the origin.
        if (placed < 1.0f) {
            m += Mat4(1.0f) * (1.0f - placed);
        }
        positions[v] = Vec3(m * Vec4(positions[v], 1.0f));
        if (v < normals.size()) {
            const Vec3 turned = glm::mat3(m) * normals[v];
            const float length = glm::length(turned);
            normals[v] = length > 0.0f ? turned / length : normals[v];
        }
    }
}

// Returns null, not an empty string, for consistent data; a mesh without triangles also passes, so
// test that with Empty.
const char* MeshData::Problem() const
{
    const std::size_t count = positions.size();
    if ((!normals.empty() && normals.size() != count) || (!uvs.empty() && uvs.size() != count)
        || (!colors.empty() && colors.size() != count) || (!boneWeights.empty() && boneWeights.size() != count)) {
        return "a vertex stream does not match the vertex count";
    }
    for (const auto& indices : subMeshes) {
        if (indices.size() % 3 != 0) {
            return "a sub-mesh does not hold whole triangles";
        }
        for (const std::uint32_t index : indices) {
            if (index >= count) {
                return "a triangle names a vertex past the end";
            }
        }
    }
    for (const Vec3& p : positions) {
        if (!IsFinite(p)) {
            return "a vertex position is not finite";
        }
    }
    return nullptr;
}

} // namespace Quillmont::Engine
