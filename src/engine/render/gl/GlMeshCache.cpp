/*
 * Keeps a GPU copy of each mesh it is asked for, keyed by object id, and refreshes it when the
 * mesh's version changes. Get finds or creates the entry, stamps it with the frame and uploads if
 * needed; Sweep uses that stamp and the object registry to release entries. Upload fixes the
 * vertex layout once per entry and refills the buffers on later changes, packing through scratch
 * vectors shared by all uploads. The GL context must be current for these calls and for the
 * destructor. A pointer from Get holds until its entry is swept or the cache is destroyed.
 */
#include "engine/render/gl/GlMeshCache.h"

#include "engine/mesh/Mesh.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/render/DrawItem.h"

#include <spdlog/spdlog.h>

#include <cstddef>
#include <utility>

namespace Quillmont::Engine::Gl {

namespace {

// position 3, normal 3, uv 2, colour 4, bone indices 4, bone weights 4
constexpr int FloatsPerVertex = 20;
constexpr GLsizei Stride = FloatsPerVertex * sizeof(float);
// Long-unused copies are dropped; a mesh drawn again is simply uploaded again.
constexpr std::uint64_t MeshIdleFrames = 600;

// With a buffer bound, GL reads the pointer argument as a byte offset: 3 floats become 12.
const void* Offset(std::size_t floats)
{
    return reinterpret_cast<const void*>(floats * sizeof(float));
}

} // namespace

GlMeshCache::~GlMeshCache()
{
    for (auto& [id, gpu] : _meshes) {
        Free(gpu);
    }
}

void GlMeshCache::Free(GlMesh& gpu)
{
    // GL ignores the name 0, so an entry that never passed validation can be freed too.
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
    gpu = {};
}

const GlMesh* GlMeshCache::Get(const Mesh& mesh, std::uint64_t frame, RenderStats& stats)
{
    // An unseen id creates an empty entry whose zero `vao` forces the first upload, whatever the
    // mesh's version. The reference stays valid while other meshes are added, because
    // unordered_map does not move its elements.
    GlMesh& gpu = _meshes[mesh.Id()];
    gpu.lastUsedFrame = frame;
    if (gpu.vao == 0 || gpu.version != mesh.Version()) {
        gpu.version = mesh.Version();
        const std::string problem = mesh.Validate();
        if (!problem.empty()) {
            // Buffers from an earlier valid version are kept, and the next valid version refills
            // them. Without buffers, the mesh is validated again on each call.
            gpu.drawable = false;
            if (_reported.insert(mesh.Id()).second) {
                spdlog::error("renderer: mesh \"{}\" is not drawn: {}", mesh.Name(), problem);
            }
        } else {
            Upload(mesh, gpu);
            ++stats.meshUploads;
        }
    }
    return gpu.drawable ? &gpu : nullptr;
}

void GlMeshCache::Upload(const Mesh& mesh, GlMesh& gpu)
{
    // The vertex array remembers buffer names along with the layout, so refilling the same buffers
    // later needs no new setup.
    if (gpu.vao == 0) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
        glBindVertexArray(gpu.vao);
        // glVertexAttribPointer captures the buffer bound at the time of the call, so this binding
        // must precede the per-vertex attributes, and the instance buffer's binding the
        // per-instance ones.
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        glEnableVertexAttribArray(Attribute::Position);
        glVertexAttribPointer(Attribute::Position, 3, GL_FLOAT, GL_FALSE, Stride, Offset(0));
        glEnableVertexAttribArray(Attribute::Normal);
        glVertexAttribPointer(Attribute::Normal, 3, GL_FLOAT, GL_FALSE, Stride, Offset(3));
        glEnableVertexAttribArray(Attribute::Uv);
        glVertexAttribPointer(Attribute::Uv, 2, GL_FLOAT, GL_FALSE, Stride, Offset(6));
        glEnableVertexAttribArray(Attribute::Color);
        glVertexAttribPointer(Attribute::Color, 4, GL_FLOAT, GL_FALSE, Stride, Offset(8));
        glEnableVertexAttribArray(Attribute::BoneIndex);
        glVertexAttribPointer(Attribute::BoneIndex, 4, GL_FLOAT, GL_FALSE, Stride, Offset(12));
        glEnableVertexAttribArray(Attribute::BoneWeight);
        glVertexAttribPointer(Attribute::BoneWeight, 4, GL_FLOAT, GL_FALSE, Stride, Offset(16));
        // The model matrix and material values come per instance from the shared buffer; the
        // device points these at each batch's first record before drawing.
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        constexpr auto instanceStride = static_cast<GLsizei>(sizeof(GlInstance));
        // A matrix takes four attribute slots, one per column; column 2 starts 32 bytes into the
        // record. The divisor of 1 advances these once per instance instead of once per vertex.
        for (GLuint column = 0; column < 4; ++column) {
            glEnableVertexAttribArray(Attribute::Model + column);
            glVertexAttribPointer(Attribute::Model + column, 4, GL_FLOAT, GL_FALSE, instanceStride, Offset(column * 4));
            glVertexAttribDivisor(Attribute::Model + column, 1);
        }
        for (const auto& [slot, at] : {std::pair{Attribute::Tint, offsetof(GlInstance, tint)}, std::pair{Attribute::Surface, offsetof(GlInstance, surface)}}) {
            glEnableVertexAttribArray(slot);
            glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, instanceStride, reinterpret_cast<const void*>(at));
            glVertexAttribDivisor(slot, 1);
        }
        // The index buffer binding is stored in the vertex array, so it has to happen while that
        // array is bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
        glBindVertexArray(0);
    }

    const auto& positions = mesh.Vertices();
    const auto& normals = mesh.Normals();
    const auto& uvs = mesh.Uvs();
    const auto& colors = mesh.Colors();
    const auto& weights = mesh.BoneWeights();
    // Zeroing clears the previous mesh's data and leaves bone indices at 0 for vertices without
    // weights.
    _scratch.assign(positions.size() * FloatsPerVertex, 0.0f);
    for (std::size_t v = 0; v < positions.size(); ++v) {
        float* out = &_scratch[v * FloatsPerVertex];
        out[0] = positions[v].x;
        out[1] = positions[v].y;
        out[2] = positions[v].z;
        // Optional streams may be shorter than the positions: missing normals point up, missing
        // uvs are zero and missing colours are white.
        const Vec3 n = v < normals.size() ? normals[v] : Vec3(0, 1, 0);
        out[3] = n.x;
        out[4] = n.y;
        out[5] = n.z;
        const Vec2 uv = v < uvs.size() ? uvs[v] : Vec2(0.0f);
        out[6] = uv.x;
        out[7] = uv.y;
        const Color c = v < colors.size() ? colors[v] : Color{1, 1, 1, 1};
        out[8] = c.r;
        out[9] = c.g;
        out[10] = c.b;
        out[11] = c.a;
        if (v < weights.size()) {
            for (std::size_t k = 0; k < 4; ++k) {
                out[12 + k] = static_cast<float>(weights[v].boneIndex[k]);
                out[16 + k] = weights[v].weight[k];
            }
        } else {
            // An unskinned vertex gives its full weight to bone 0, so its weights still sum to 1.
            out[16] = 1.0f;
        }
    }
    _indices.clear();
    gpu.subMeshes.clear();
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        const auto& list = mesh.Triangles(s);
        // Records where each list starts in the joined buffer: lists of 6 and 9 indices give (0,
        // 6) and (6, 9).
        gpu.subMeshes.emplace_back(static_cast<std::uint32_t>(_indices.size()), static_cast<std::uint32_t>(list.size()));
        _indices.insert(_indices.end(), list.begin(), list.end());
    }
    // Binding the vertex array also selects its index buffer for the upload below; the
    // GL_ARRAY_BUFFER binding is not part of it and is set separately.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_scratch.size() * sizeof(float)), _scratch.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indices.size() * sizeof(std::uint32_t)),
        _indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    gpu.drawable = true;
}

void GlMeshCache::Sweep(std::uint64_t frame)
{
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        const bool gone = ObjectRegistry::Get().Find(it->first) == nullptr;
        // The subtraction is unsigned, so `frame` must not be behind the stamp, or it wraps and
        // the entry is dropped. An entry last used in frame 100 survives frame 700 and goes in
        // 701.
        if (gone || frame - it->second.lastUsedFrame > MeshIdleFrames) {
            Free(it->second);
            // Forgetting the report lets the same mesh be logged again if it comes back broken.
            _reported.erase(it->first);
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Quillmont::Engine::Gl
