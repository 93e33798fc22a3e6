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
    return q.clipMax.x > q.clipMin.x && q.clipMax.y > q.clipMin.y;
}

bool SameClip(const UiQuad& a, const UiQuad& b)
{
    return Clipped(a) == Clipped(b) && (!Clipped(a) || (a.clipMin == b.clipMin && a.clipMax == b.clipMax));
}

} // namespace

GlOverlayPass::GlOverlayPass()
{
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_buffer);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(Attribute::Position);
    glVertexAttribPointer(Attribute::Position, 2, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(Attribute::Uv);
    glVertexAttribPointer(Attribute::Uv, 2, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(Attribute::Color);
    glVertexAttribPointer(Attribute::Color, 4, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(Vertex, color)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

GlOverlayPass::~GlOverlayPass()
{
    glDeleteVertexArrays(1, &_vao);
    glDeleteBuffers(1, &_buffer);
}

void GlOverlayPass::Draw(const UiDrawList& list, glm::ivec2 size, GlProgramCache& programs, GlTextureCache& textures,
    std::uint64_t frame, RenderStats& stats)
{
    if (list.quads.empty()) {
        return;
    }
    GlProgram* program = programs.Get(EProgramKind::UI);
    if (program == nullptr) {
        return;
    }
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_BLEND);
    // Keep destination alpha at 1 so captured frames stay opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program->id);
    glUniform2f(program->uniforms.screenSize, static_cast<float>(size.x), static_cast<float>(size.y));

    _vertices.clear();
    for (const UiQuad& q : list.quads) {
        const Vertex corners[4] = {{{q.min.x, q.min.y}, {q.uvMin.x, q.uvMin.y}, q.color},
            {{q.max.x, q.min.y}, {q.uvMax.x, q.uvMin.y}, q.color}, {{q.max.x, q.max.y}, {q.uvMax.x, q.uvMax.y}, q.color},
            {{q.min.x, q.max.y}, {q.uvMin.x, q.uvMax.y}, q.color}};
        for (int k : {0, 1, 2, 0, 2, 3}) {
            _vertices.push_back(corners[k]);
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(), GL_STREAM_DRAW);
    glBindVertexArray(_vao);

    const std::size_t count = list.quads.size();
    for (std::size_t i = 0; i < count;) {
        const UiQuad& first = list.quads[i];
        std::size_t end = i + 1;
        while (end < count && list.quads[end].image == first.image && SameClip(list.quads[end], first)) {
            ++end;
        }
        const GLuint texture = first.image != nullptr
            ? textures.Get(*first.image, EFilterMode::BILINEAR, EWrapMode::CLAMP, frame, stats)
            : textures.White();
        glBindTexture(GL_TEXTURE_2D, texture);
        if (Clipped(first)) {
            const int x0 = static_cast<int>(std::floor(first.clipMin.x));
            const int y0 = static_cast<int>(std::floor(first.clipMin.y));
            const int x1 = static_cast<int>(std::ceil(first.clipMax.x));
            const int y1 = static_cast<int>(std::ceil(first.clipMax.y));
            glEnable(GL_SCISSOR_TEST);
            glScissor(x0, y0, x1 - x0, y1 - y0);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(i * 6), static_cast<GLsizei>((end - i) * 6));
        ++stats.drawCalls;
        stats.triangles += static_cast<int>((end - i) * 2);
        i = end;
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
}

} // namespace Quillmont::Engine::Gl
