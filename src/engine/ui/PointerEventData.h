#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Quillmont::Engine {

class Camera;

/// What a pointer handler is told. Positions are window pixels with the origin at the
/// bottom-left. Valid during the handler call only; keep copies of the values, not the data.
struct PointerEventData {
    /// Where the pointer is now.
    Vec2 position{0.0f};
    /// Movement since the previous pointer event (zero on press).
    Vec2 delta{0.0f};
    /// Where the press began.
    Vec2 pressPosition{0.0f};
    /// True between begin-drag and end-drag.
    bool dragging = false;
    /// Whether a release here would still count as a click.
    bool eligibleForClick = false;
    /// The object whose graphic is under the pointer now (absent over nothing).
    Ref<SceneObject> pointerCurrentRaycast;
    /// The object whose graphic was hit by the press.
    Ref<SceneObject> pointerPressRaycast;
    /// The object handling the press, and the one handling the drag.
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> pointerDrag;
    /// Camera of the pressed graphic's canvas; null for overlay canvases. Not owned.
    Camera* pressEventCamera = nullptr;
    /// Unscaled seconds of the press.
    double pressTime = 0.0;
};

} // namespace Quillmont::Engine
