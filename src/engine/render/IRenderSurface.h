#pragma once

#include "engine/math/Math.h"

namespace Quillmont::Engine {

/// Where a GPU device draws: the window's default framebuffer, whose GL context is current.
class IRenderSurface {
public:
    virtual ~IRenderSurface() = default;
    /// Size of the framebuffer in pixels (may differ from window points on high-density screens).
    [[nodiscard]] virtual glm::ivec2 DrawableSize() const = 0;
    /// Shows the finished frame (swaps buffers).
    virtual void Present() = 0;
};

} // namespace Quillmont::Engine
