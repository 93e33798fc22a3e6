/*
 * Stands in for a graphics device by copying each view's state, draw items and vertices into
 * public fields. A frame begins by clearing what the previous one left, then views and overlay
 * quads accumulate, so tests read the results after the frame has ended.
 */
#pragma once

#include "engine/render/IRenderDevice.h"
#include "engine/ui/UiDrawList.h"

#include <vector>

namespace Quillmont::Engine::Testing {

/// A device that draws nothing but keeps what the renderer handed it, so tests can check
/// culling, ordering and fallbacks without a GPU.
class RecordingRenderDevice final : public IRenderDevice {
public:
    // Owns its copies, because the spans passed to DrawView don't own the data they show.
    struct View {
        RenderView view;
        std::vector<DrawItem> items;
        std::vector<DynamicVertex> vertices;
    };

    explicit RecordingRenderDevice(glm::ivec2 size = {400, 800})
        : _size(size)
    {
    }

    [[nodiscard]] bool IsNull() const override { return false; }
    [[nodiscard]] glm::ivec2 DrawableSize() const override { return _size; }
    void BeginFrame(bool offscreen) override
    {
        // Clearing here and not in EndFrame keeps the last frame readable. References into views
        // go stale at the next frame.
        views.clear();
        overlayQuads = 0;
        lastFrameOffscreen = offscreen;
        ++frames;
    }
    void DrawView(const RenderView& view, std::span<const DrawItem> items, std::span<const DynamicVertex> vertices) override
    {
        views.push_back({view, {items.begin(), items.end()}, {vertices.begin(), vertices.end()}});
    }
    void DrawOverlay(const UiDrawList& list) override { overlayQuads += static_cast<int>(list.quads.size()); }
    void EndFrame(CapturedFrame* capture) override
    {
        if (capture != nullptr) {
            capture->width = _size.x;
            capture->height = _size.y;
            // Four zero bytes per pixel: 400 × 800 × 4 = 1,280,000 at the default size.
            capture->rgba.assign(static_cast<std::size_t>(_size.x * _size.y * 4), 0);
        }
    }
    [[nodiscard]] const RenderStats& Stats() const override { return _stats; }

    std::vector<View> views;
    int overlayQuads = 0;
    int frames = 0;
    bool lastFrameOffscreen = false;

private:
    glm::ivec2 _size;
    RenderStats _stats;
};

} // namespace Quillmont::Engine::Testing
