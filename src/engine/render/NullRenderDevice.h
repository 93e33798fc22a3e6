#pragma once

#include "engine/render/IRenderDevice.h"

namespace Quillmont::Engine {

/// The device of headless runs: no window, no GPU, nothing drawn. It reports a nominal
/// surface size so that cameras still map points as the window would.
class NullRenderDevice final : public IRenderDevice {
public:
    /// `size`: the window size a headed run would have (pixels).
    explicit NullRenderDevice(glm::ivec2 size = {450, 975})
        : _size(size)
    {
    }

    void SetDrawableSize(glm::ivec2 size) { _size = size; }

    [[nodiscard]] bool IsNull() const override { return true; }
    [[nodiscard]] glm::ivec2 DrawableSize() const override { return _size; }
    void BeginFrame(bool /*offscreen*/) override {}
    void DrawView(const RenderView&, std::span<const DrawItem>, std::span<const DynamicVertex>) override {}
    void DrawOverlay(const UiDrawList&) override {}
    void EndFrame(CapturedFrame* capture) override
    {
        if (capture != nullptr) {
            *capture = {};
        }
    }
    [[nodiscard]] const RenderStats& Stats() const override { return _stats; }

private:
    glm::ivec2 _size;
    RenderStats _stats;
};

} // namespace Quillmont::Engine
