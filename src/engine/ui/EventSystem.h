#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiTree.h"

#include <optional>
#include <vector>

namespace Quillmont::Engine {

class Camera;
class Canvas;

/// Turns the pointer's changes into UI events. A press goes to the topmost raycast target
/// under the pointer (bubbling up to the nearest handler); its release, and a drag once the
/// pointer moved `DragThresholdPixels()` from the press, go to the objects chosen at the press;
/// a click needs the release over the same click handler. When a drag starts on another object
/// than the pressed one, the pressed one gets its release then and no click. Handlers that are
/// disabled, deactivated or destroyed while the pointer is down drop out of that press for good:
/// they get nothing more from it, even if enabled again before the release. Owned by the
/// `UiSystem`; main thread only.
class EventSystem {
public:
    /// What the pointer hits at a point.
    struct Hit {
        /// The object whose graphic was hit.
        Ref<SceneObject> object;
        /// The canvas the graphic draws with.
        Ref<Canvas> canvas;
        /// The camera of that canvas; null for overlay canvases. Not owned; valid for the
        /// current call only.
        Camera* camera = nullptr;
    };

    /// Default distance, in pixels, the pointer must move from the press before a drag starts.
    static constexpr float DefaultDragThresholdPixels = 10.0f;

    [[nodiscard]] float DragThresholdPixels() const { return _dragThreshold; }
    void SetDragThresholdPixels(float pixels) { _dragThreshold = pixels; }

    /// Handles the frame's pointer changes in order.
    void Process(const std::vector<PointerEvent>& events);
    /// Drops handlers of the current press that are no longer active and enabled.
    void Prune();

    /// The topmost raycast target at `pixel` (window pixels, bottom-left origin), if any.
    [[nodiscard]] std::optional<Hit> RaycastTopmost(Vec2 pixel) const;
    /// Every raycast target at `pixel`, topmost first.
    [[nodiscard]] std::vector<Hit> RaycastAll(Vec2 pixel) const;

    /// True while a press is being followed.
    [[nodiscard]] bool IsPressed() const { return _pressed; }
    /// True between begin-drag and the release.
    [[nodiscard]] bool IsDragging() const { return _dragging; }

private:
    struct Target {
        Ref<SceneObject> object;
        std::vector<Ref<Component>> handlers;
    };
    template <class Handler>
    static SceneObject* FindHandler(SceneObject* start);
    template <class... Handlers>
    static Target MakeTarget(SceneObject* object);
    template <class Handler, class Call>
    void Execute(Target& target, Call&& call);
    static void PruneTarget(Target& target);
    void Press(Vec2 pixel);
    void Move(Vec2 pixel);
    void Release(Vec2 pixel);
    /// The camera may be gone since the press; handlers only ever see a live one.
    void RefreshCamera();
    void Collect(std::vector<UiElement>& elements, std::vector<Hit>* all, Vec2 pixel, std::optional<Hit>* top) const;

    float _dragThreshold = DefaultDragThresholdPixels;
    bool _pressed = false;
    bool _dragging = false;
    Vec2 _last{0.0f};
    PointerEventData _data;
    Ref<Canvas> _pressCanvas;
    Target _press;
    Target _click;
    Target _drag;
};

} // namespace Quillmont::Engine
