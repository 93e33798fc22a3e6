#pragma once

#include "engine/math/Math.h"
#include "engine/render/CapturedFrame.h"
#include "engine/render/DrawItem.h"

#include <span>

namespace Quillmont::Engine {

struct UiDrawList;

/// The graphics back end under the `Renderer`: a GPU device, or the null device of headless
/// runs. The renderer culls and sorts; the device only draws what it is handed, in order, and
/// keeps its own copies of meshes and textures. One frame is `BeginFrame`, any number of
/// `DrawView`, at most one `DrawOverlay`, then `EndFrame`. Main thread only.
class IRenderDevice {
public:
    virtual ~IRenderDevice() = default;

    /// True for the headless device: nothing is drawn, and the renderer skips its frame.
    [[nodiscard]] virtual bool IsNull() const = 0;
    /// Size of the drawing surface in pixels (the window's drawable size).
    [[nodiscard]] virtual glm::ivec2 DrawableSize() const = 0;

    /// Starts a frame into the window, or into an offscreen image of the same size that
    /// `EndFrame` reads back.
    virtual void BeginFrame(bool offscreen) = 0;
    /// Clears the view's rectangle as it asks, draws its sky, then `items` in order.
    /// `vertices` holds the dynamic geometry the items refer to.
    virtual void DrawView(const RenderView& view, std::span<const DrawItem> items, std::span<const DynamicVertex> vertices) = 0;
    /// Draws the UI quads over the whole surface, alpha blended, in list order.
    virtual void DrawOverlay(const UiDrawList& list) = 0;
    /// Ends the frame: an offscreen frame is read into `capture`; a window frame is shown.
    virtual void EndFrame(CapturedFrame* capture) = 0;

    [[nodiscard]] virtual const RenderStats& Stats() const = 0;
};

} // namespace Quillmont::Engine
