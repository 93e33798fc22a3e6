#pragma once

#include "engine/math/Math.h"
#include "engine/object/ObjectId.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Quillmont::Engine {
class Mesh;
struct RenderStats;
} // namespace Quillmont::Engine

namespace Quillmont::Engine::Gl {

/// Attribute slots shared by every mesh program.
namespace Attribute {
inline constexpr GLuint Position = 0;
inline constexpr GLuint Normal = 1;
inline constexpr GLuint Uv = 2;
inline constexpr GLuint Color = 3;
inline constexpr GLuint BoneIndex = 4;
inline constexpr GLuint BoneWeight = 5;
/// Four slots (a column each) of the per-instance model matrix.
inline constexpr GLuint Model = 6;
/// Per-instance material colour ("_Color").
inline constexpr GLuint Tint = 10;
/// Per-instance emission colour (rgb) and specular strength (a).
inline constexpr GLuint Surface = 11;
} // namespace Attribute

/// What one instance of an instanced mesh draw reads: where it is, and the material values
/// that may differ between the materials merged into one draw.
struct GlInstance {
    Mat4 model{1.0f};
    Vec4 tint{1.0f};
    Vec4 surface{0.0f};
};

/// A mesh on the GPU: one interleaved vertex buffer, one index buffer holding every
/// sub-mesh, and a vertex array whose instance slots read the device's instance buffer
/// (`GlInstance` records).
struct GlMesh {
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    std::uint64_t version = 0;
    /// Per sub-mesh: first index and index count.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> subMeshes;
    std::uint64_t lastUsedFrame = 0;
    bool drawable = false;
};

/// Uploads meshes when first drawn or changed (by `Mesh::Version`) and frees the copies of
/// meshes that were destroyed. A mesh that fails `Mesh::Validate` is logged once and skipped.
class GlMeshCache {
public:
    explicit GlMeshCache(GLuint instanceBuffer)
        : _instanceBuffer(instanceBuffer)
    {
    }
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    /// The GPU copy of `mesh`, uploaded if needed; nullptr when the mesh cannot be drawn.
    [[nodiscard]] const GlMesh* Get(const Mesh& mesh, std::uint64_t frame, RenderStats& stats);
    /// Frees copies of meshes that no longer exist, and of those unused for a long time.
    void Sweep(std::uint64_t frame);
    [[nodiscard]] std::size_t Size() const { return _meshes.size(); }

private:
    void Upload(const Mesh& mesh, GlMesh& gpu);
    static void Free(GlMesh& gpu);

    GLuint _instanceBuffer;
    std::unordered_map<ObjectId, GlMesh> _meshes;
    std::unordered_set<ObjectId> _reported;
    std::vector<float> _scratch;
    std::vector<std::uint32_t> _indices;
};

} // namespace Quillmont::Engine::Gl
