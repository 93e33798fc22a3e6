#pragma once

#include "engine/math/Math.h"

#include <epoxy/gl.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Quillmont::Engine {
struct RenderStats;
struct UiDrawList;
struct UiImage;
} // namespace Quillmont::Engine

namespace Quillmont::Engine::Gl {

class GlProgramCache;
class GlTextureCache;

/// Draws the UI's quads over the finished 3D frame: one vertex upload per frame, and one
/// draw per run of quads that share a clip rectangle (clips as scissor) and use at most
/// `PicturesPerDraw` different pictures, each bound to its own texture unit, so that panels,
/// icons and text from different atlases still go out together. Needs the GL context current
/// for its whole life.
class GlOverlayPass {
public:
    /// Texture units one UI draw samples from; keep equal to the UI shader's samplers.
    static constexpr int PicturesPerDraw = 4;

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
        /// Which of the draw's pictures to sample (0 .. PicturesPerDraw - 1).
        float slot;
    };
    /// Quads [first, end) drawn with one call.
    struct Run {
        std::size_t first = 0;
        std::size_t end = 0;
        std::array<const UiImage*, PicturesPerDraw> pictures{};
        int pictureCount = 0;
    };

    /// Splits the list into runs and fills `_vertices`.
    void Batch(const UiDrawList& list);

    GLuint _vao = 0;
    GLuint _buffer = 0;
    std::vector<Vertex> _vertices;
    std::vector<Run> _runs;
};

} // namespace Quillmont::Engine::Gl
