/*
 * Holds vertex streams and index lists that are replaced one at a time, so their sizes may
 * disagree between calls; Validate checks that they fit together. Each stream setter advances the
 * version through Touch. The bounds are a cache beside the streams: SetVertices marks it stale,
 * and GetBounds refreshes it on demand unless RecalculateBounds or SetBounds has settled it first.
 * Read fills the mesh from a parsed recipe.
 */
#include "engine/mesh/Mesh.h"

#include "engine/asset/Archive.h"
#include "engine/mesh/MeshRecipe.h"
#include "engine/mesh/RecipeReader.h"

#include <string>

namespace Quillmont::Engine {

Mesh::Mesh(std::string name)
{
    SetName(std::move(name));
    // Starts with one empty sub-mesh, the same state that Clear restores.
    _subMeshes.resize(1);
}

void Mesh::Read(Archive& archive)
{
    if (Name().empty()) {
        SetName(Path().empty() ? archive.File() : Path());
    }
    std::vector<ContentError> errors;
    const MeshRecipe recipe = MeshRecipe::Parse(*archive.Node(), archive.File(), errors);
    // A single error is enough to choose the placeholder; the recipe is then not built at all.
    if (!errors.empty()) {
        RecipeReader::Report(archive, errors);
        MeshRecipe::BuildPlaceholder(*this);
        return;
    }
    recipe.BuildInto(*this);
}

std::unique_ptr<Mesh> Mesh::Clone(std::string name) const
{
    auto copy = std::make_unique<Mesh>(name.empty() ? Name() : std::move(name));
    // Fields are assigned directly, so the copy's version stays at its initial 1 and says nothing
    // about the source's version. A new stream has to be added here and in Clear.
    copy->_vertices = _vertices;
    copy->_normals = _normals;
    copy->_uvs = _uvs;
    copy->_colors = _colors;
    copy->_boneWeights = _boneWeights;
    copy->_bindPoses = _bindPoses;
    copy->_boneNames = _boneNames;
    copy->_subMeshes = _subMeshes;
    copy->_bounds = _bounds;
    copy->_boundsDirty = _boundsDirty;
    return copy;
}

void Mesh::SetVertices(std::vector<Vec3> vertices)
{
    _vertices = std::move(vertices);
    // Only flagged here, so several replacements in a row cost one scan at the next GetBounds.
    // This also ends an earlier SetBounds override.
    _boundsDirty = true;
    Touch();
}

void Mesh::SetNormals(std::vector<Vec3> normals)
{
    _normals = std::move(normals);
    Touch();
}

void Mesh::SetUvs(std::vector<Vec2> uvs)
{
    _uvs = std::move(uvs);
    Touch();
}

void Mesh::SetColors(std::vector<Color> colors)
{
    _colors = std::move(colors);
    Touch();
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> weights)
{
    _boneWeights = std::move(weights);
    Touch();
}

void Mesh::SetBindPoses(std::vector<Mat4> bindPoses)
{
    _bindPoses = std::move(bindPoses);
    Touch();
}

void Mesh::SetBoneNames(std::vector<std::string> names)
{
    _boneNames = std::move(names);
    Touch();
}

int Mesh::FindBone(std::string_view name) const
{
    // With duplicate names the lowest index wins.
    for (std::size_t i = 0; i < _boneNames.size(); ++i) {
        if (_boneNames[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Mesh::SetSubMeshCount(int count)
{
    _subMeshes.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
    Touch();
}

const std::vector<std::uint32_t>& Mesh::Triangles(int subMesh) const
{
    // Static because the method returns a reference, which must outlive the call.
    static const std::vector<std::uint32_t> empty;
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        return empty;
    }
    return _subMeshes[static_cast<std::size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<std::uint32_t> indices, int subMesh)
{
    if (subMesh < 0) {
        return;
    }
    // Writing sub-mesh 3 of a mesh that has one creates 1 and 2 as empty lists on the way.
    if (subMesh >= SubMeshCount()) {
        _subMeshes.resize(static_cast<std::size_t>(subMesh) + 1);
    }
    _subMeshes[static_cast<std::size_t>(subMesh)] = std::move(indices);
    Touch();
}

std::size_t Mesh::TriangleCount() const
{
    std::size_t indices = 0;
    for (const auto& list : _subMeshes) {
        indices += list.size();
    }
    return indices / 3;
}

void Mesh::RecalculateNormals()
{
    std::vector<Vec3> normals(_vertices.size(), Vec3(0.0f));
    for (const auto& list : _subMeshes) {
        // Testing i + 2 leaves out an incomplete last triple and works for an empty list, where
        // size() - 2 would wrap around.
        for (std::size_t i = 0; i + 2 < list.size(); i += 3) {
            const std::uint32_t a = list[i];
            const std::uint32_t b = list[i + 1];
            const std::uint32_t c = list[i + 2];
            // Triangles with out-of-range indices are left out, so this can run before Validate.
            if (a >= _vertices.size() || b >= _vertices.size() || c >= _vertices.size()) {
                continue;
            }
            // Unnormalised: the cross product's length is twice the area, which weights it.
            const Vec3 face = glm::cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
            normals[a] += face;
            normals[b] += face;
            normals[c] += face;
        }
    }
    for (Vec3& n : normals) {
        const float length = glm::length(n);
        // A vertex without triangles, or whose faces cancel out, has no direction of its own; +Y
        // keeps its normal at unit length.
        n = length > 1e-12f ? n / length : Vec3(0.0f, 1.0f, 0.0f);
    }
    _normals = std::move(normals);
    Touch();
}

void Mesh::RecalculateBounds()
{
    UpdateBounds();
}

// Const so that GetBounds can call it; it writes only the mutable cache, which means that a read
// of the bounds may write.
void Mesh::UpdateBounds() const
{
    if (_vertices.empty()) {
        _bounds = {};
    } else {
        // Seeded from a real vertex, because starting at zero would stretch the box to the origin.
        Vec3 min = _vertices.front();
        Vec3 max = min;
        for (const Vec3& v : _vertices) {
            min = glm::min(min, v);
            max = glm::max(max, v);
        }
        _bounds = Bounds::FromMinMax(min, max);
    }
    _boundsDirty = false;
}

const Bounds& Mesh::GetBounds() const
{
    if (_boundsDirty) {
        UpdateBounds();
    }
    return _bounds;
}

void Mesh::SetBounds(const Bounds& bounds)
{
    _bounds = bounds;
    // Clearing the flag makes the given box last until the next SetVertices, RecalculateBounds or
    // Clear.
    _boundsDirty = false;
}

void Mesh::Clear()
{
    _vertices.clear();
    _normals.clear();
    _uvs.clear();
    _colors.clear();
    _boneWeights.clear();
    _bindPoses.clear();
    _boneNames.clear();
    _subMeshes.assign(1, {});
    _bounds = {};
    _boundsDirty = false;
    Touch();
}

// Returns the first problem found, checking stream sizes, then triangle indices, then bones.
std::string Mesh::Validate() const
{
    const std::size_t count = _vertices.size();
    auto sizeMismatch = [&](std::size_t size, const char* stream) -> std::string {
        // Size 0 means that the stream is absent, which is allowed.
        if (size != 0 && size != count) {
            return std::string(stream) + " has " + std::to_string(size) + " entries for " + std::to_string(count)
                + " vertices";
        }
        return {};
    };
    for (std::string problem : {sizeMismatch(_normals.size(), "normals"), sizeMismatch(_uvs.size(), "uv"),
             sizeMismatch(_colors.size(), "colors"), sizeMismatch(_boneWeights.size(), "bone weights")}) {
        if (!problem.empty()) {
            return problem;
        }
    }
    for (std::size_t s = 0; s < _subMeshes.size(); ++s) {
        const auto& list = _subMeshes[s];
        if (list.size() % 3 != 0) {
            return "sub-mesh " + std::to_string(s) + " has " + std::to_string(list.size())
                + " indices, not a multiple of 3";
        }
        for (std::uint32_t index : list) {
            if (index >= count) {
                return "sub-mesh " + std::to_string(s) + " uses vertex " + std::to_string(index) + " of "
                    + std::to_string(count);
            }
        }
    }
    const std::size_t bones = _bindPoses.size();
    for (const BoneWeight& w : _boneWeights) {
        for (int k = 0; k < 4; ++k) {
            // Slots of weight 0 are unused, so their index is not checked. The test for a negative
            // index comes before the cast, which would turn -1 into a huge number.
            if (w.weight[static_cast<std::size_t>(k)] > 0.0f
                && (w.boneIndex[static_cast<std::size_t>(k)] < 0
                    || static_cast<std::size_t>(w.boneIndex[static_cast<std::size_t>(k)]) >= bones)) {
                return "a vertex uses bone " + std::to_string(w.boneIndex[static_cast<std::size_t>(k)]) + " of "
                    + std::to_string(bones) + " bind poses";
            }
        }
    }
    return {};
}

} // namespace Quillmont::Engine
