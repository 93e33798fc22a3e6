#pragma once

#include "engine/math/Math.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

namespace Quillmont::Engine {
struct RenderStats;
struct UiDrawList;
} // namespace Quillmont::Engine

namespace Quillmont::Engine::Gl {

class GlProgramCache;
class GlTextureCache;

/// Draws the UI's quads over the finished 3D frame: one vertex upload per frame, and one
/// draw per run of quads that share a picture and a clip rectangle (clips as scissor).
/// Needs the GL context current for its whole life.
class GlOverlayPass {
public:
    GlOverlayPass();
    ~GlOverlayPass();
    GlOverlayPass(const GlOverlayPass&) = delete;
    GlOverlayPass& operator=(const GlOverlayPass&) = delete;

    /// Draws `list` over a target of `size` pixels, alpha blended, in list order. Leaves
    /// depth testing on and no program bound that the caller may rely on.
    void Draw(const UiDrawList& list, glm::ivec2 size, GlProgramCache& programs, GlTextureCache& textures,
        std::uint64_t frame, RenderStats& stats);

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    GLuint _vao = 0;
    GLuint _buffer = 0;
    std::vector<Vertex> _vertices;
};

} // namespace Quillmont::Engine::Gl
