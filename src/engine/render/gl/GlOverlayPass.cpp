/*
 * Draws a list of UI quads over the frame in list order, merging neighbours to save draw calls.
 * Batch expands each quad into six vertices and groups consecutive quads into runs that share a
 * clip rectangle and a limited set of pictures. Draw then uploads all vertices at once and issues
 * one call per run. Runs refer to quads by index, and the vertex ranges follow from those indices,
 * so both steps must see the same list.
 */
#include "engine/render/gl/GlOverlayPass.h"

#include "engine/render/DrawItem.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlProgramCache.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/ui/UiDrawList.h"

#include <cmath>
#include <cstddef>

namespace Quillmont::Engine::Gl {

namespace {

const void* ByteOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes);
}

bool Clipped(const UiQuad& q)
{
    // An empty or inverted rectangle means the quad is not clipped at all, rather than hidden.
    return q.clipMax.x > q.clipMin.x && q.clipMax.y > q.clipMin.y;
}

bool SameClip(const UiQuad& a, const UiQuad& b)
{
    // Two unclipped quads match whatever their rectangles hold.
    return Clipped(a) == Clipped(b) && (!Clipped(a) || (a.clipMin == b.clipMin && a.clipMax == b.clipMax));
}

} // namespace

GlOverlayPass::GlOverlayPass()
{
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    // The vertex array keeps this layout with the buffer's name, so Draw can replace the contents
    // each time without describing them again.
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(Attribute::Position);
    glVertexAttribPointer(Attribute::Position, 2, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(Attribute::Uv);
    glVertexAttribPointer(Attribute::Uv, 2, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(Attribute::Color);
    glVertexAttribPointer(Attribute::Color, 4, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(Vertex, color)));
    // UI vertices have no normal; the picture slot takes that location.
    glEnableVertexAttribArray(Attribute::Normal);
    glVertexAttribPointer(Attribute::Normal, 1, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(Vertex, slot)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

GlOverlayPass::~GlOverlayPass()
{
    glDeleteVertexArrays(1, &_vao);
    glDeleteBuffers(1, &_buffer);
}

void GlOverlayPass::Batch(const UiDrawList& list)
{
    _vertices.clear();
    _runs.clear();
    for (std::size_t i = 0; i < list.quads.size(); ++i) {
        const UiQuad& q = list.quads[i];
        // Only the latest run may grow: joining an older one would paint this quad beneath quads
        // that precede it in the list.
        Run* run = _runs.empty() ? nullptr : &_runs.back();
        int slot = -1;
        // Comparing with the run's first quad is enough, as every quad in the run matched it on
        // entry.
        if (run != nullptr && SameClip(q, list.quads[run->first])) {
            // A null image is compared like any other picture and takes a slot of its own.
            for (int k = 0; k < run->pictureCount; ++k) {
                if (run->pictures[static_cast<std::size_t>(k)] == q.image) {
                    slot = k;
                    break;
                }
            }
            if (slot < 0 && run->pictureCount < PicturesPerDraw) {
                slot = run->pictureCount++;
                run->pictures[static_cast<std::size_t>(slot)] = q.image;
            }
        }
        // Reached when there is no run yet, the clip differs, or the run's picture slots are full.
        // Otherwise the quad joins the run: pictures A, A under one clip share slot 0.
        if (slot < 0) {
            run = &_runs.emplace_back();
            run->first = i;
            run->pictures[0] = q.image;
            run->pictureCount = 1;
            slot = 0;
        }
        run->end = i + 1;
        // All four corners carry the same slot, so interpolation across the quad leaves it
        // unchanged.
        const auto s = static_cast<float>(slot);
        const Vertex corners[4] = {{{q.min.x, q.min.y}, {q.uvMin.x, q.uvMin.y}, q.color, s},
            {{q.max.x, q.min.y}, {q.uvMax.x, q.uvMin.y}, q.color, s}, {{q.max.x, q.max.y}, {q.uvMax.x, q.uvMax.y}, q.color, s},
            {{q.min.x, q.max.y}, {q.uvMin.x, q.uvMax.y}, q.color, s}};
        // Two triangles share the diagonal from corner 0 to corner 2. Draw's vertex ranges count
        // on exactly six vertices per quad.
        for (int k : {0, 1, 2, 0, 2, 3}) {
            _vertices.push_back(corners[k]);
        }
    }
}

void GlOverlayPass::Draw(const UiDrawList& list, glm::ivec2 size, GlProgramCache& programs, GlTextureCache& textures,
    std::uint64_t frame, RenderStats& stats)
{
    // Both early returns come before any GL state is touched.
    if (list.quads.empty()) {
        return;
    }
    GlProgram* program = programs.Get(EProgramKind::UI);
    if (program == nullptr) {
        return;
    }
    glViewport(0, 0, size.x, size.y);
    // Without depth testing or depth writes, list order alone decides what ends up on top.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_BLEND);
    // Keep destination alpha at 1 so captured frames stay opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program->id);
    glUniform2f(program->uniforms.screenSize, static_cast<float>(size.x), static_cast<float>(size.y));

    Batch(list);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(), GL_STREAM_DRAW);
    glBindVertexArray(_vao);

    for (const Run& run : _runs) {
        for (int k = 0; k < run.pictureCount; ++k) {
            // The cache binds (and uploads) on the active unit, so each picture is fetched on
            // the unit it is drawn from.
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(k));
            // A null picture still needs a texture on its unit, because its quads carry that slot
            // number.
            const UiImage* image = run.pictures[static_cast<std::size_t>(k)];
            const GLuint texture
                = image != nullptr ? textures.Get(*image, EFilterMode::BILINEAR, EWrapMode::CLAMP, frame, stats) : textures.White();
            glBindTexture(GL_TEXTURE_2D, texture);
        }
        const UiQuad& first = list.quads[run.first];
        if (Clipped(first)) {
            // Rounds outward so partly covered border pixels are kept: 10.4 to 20.2 becomes 10 to
            // 21, a width of 11. glScissor counts y from the bottom of the window, and the clip
            // values are passed on unflipped.
            const int x0 = static_cast<int>(std::floor(first.clipMin.x));
            const int y0 = static_cast<int>(std::floor(first.clipMin.y));
            const int x1 = static_cast<int>(std::ceil(first.clipMax.x));
            const int y1 = static_cast<int>(std::ceil(first.clipMax.y));
            glEnable(GL_SCISSOR_TEST);
            glScissor(x0, y0, x1 - x0, y1 - y0);
        } else {
            // The scissor from an earlier run would otherwise still apply.
            glDisable(GL_SCISSOR_TEST);
        }
        // A run with `first` 4 and `end` 7 covers three quads: it starts at vertex 24 and draws
        // 18.
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first * 6), static_cast<GLsizei>((run.end - run.first) * 6));
        ++stats.drawCalls;
        stats.triangles += static_cast<int>((run.end - run.first) * 2);
    }
    // Texture unit 0, the scissor test and the depth test are put back, but blending stays on
    // while depth writes and culling stay off. Later passes must set those themselves.
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
}

} // namespace Quillmont::Engine::Gl
