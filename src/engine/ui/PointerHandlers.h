#pragma once

#include "engine/ui/PointerEventData.h"

namespace Quillmont::Engine {

// Components implement these to hear the pointer. The event system picks the topmost raycast
// target under the pointer and walks up from its object to the nearest object with an active
// and enabled component implementing the interface; every such component on that object is
// called. Release and drags go to the objects picked at the press, never to others, and only
// while they stay enabled. Main thread, after pending Starts.

/// The pointer went down over this object (or a child without its own handler).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

/// The pointer that went down over this object was released, wherever it is now.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

/// Press and release both over this object, without a drag that another object took.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

/// The pressed pointer moved past the drag threshold.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

/// Each movement while dragging; `delta` is the movement in pixels.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

/// The dragging pointer was released.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

} // namespace Quillmont::Engine
