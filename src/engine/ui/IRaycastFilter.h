#pragma once

#include "engine/math/Math.h"

namespace Quillmont::Engine {

class Camera;

/// Lets a component narrow where its graphic (or any graphic below it) catches the pointer,
/// e.g. to a circle inside a square image. Asked only after the pointer is inside the rect.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    /// `screenPoint` in window pixels (bottom-left origin); `eventCamera` is the canvas's
    /// camera, null for overlay canvases. Return false to let the pointer pass through.
    [[nodiscard]] virtual bool IsRaycastLocationValid(Vec2 screenPoint, Camera* eventCamera) = 0;
};

} // namespace Quillmont::Engine
