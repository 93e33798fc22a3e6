/*
 * Turns pointer events into press, drag and click calls on UI components, following one pointer at
 * a time. `Press` raycasts the UI and picks separate targets for press, click and drag, each the
 * nearest suitable object from the hit upwards. `Move` and `Release` work on those stored targets,
 * so a drag continues when the pointer leaves its object. All handler calls go through `Execute`,
 * which drops dead components and refreshes the camera in the shared event data first.
 */
#include "engine/ui/EventSystem.h"

#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IRaycastFilter.h"
#include "engine/ui/PointerHandlers.h"

#include <algorithm>

namespace Quillmont::Engine {

namespace {

bool IsLive(const Component& component)
{
    return component.IsActiveAndEnabled() && !component.Owner().IsDestroyPending();
}

// Filters on the graphic's object and its ancestors up to its canvas may refuse the point.
bool PassesFilters(const Graphic& graphic, const Canvas& canvas, Vec2 pixel, Camera* camera)
{
    // Filters on the canvas's own object still count, as the loop stops only after checking them.
    for (const SceneObject* node = &graphic.Owner(); node != nullptr; node = node->Parent()) {
        for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
            Component& component = node->GetComponentAt(i);
            if (auto* filter = dynamic_cast<IRaycastFilter*>(&component); filter != nullptr && IsLive(component)) {
                if (!filter->IsRaycastLocationValid(pixel, camera)) {
                    return false;
                }
            }
        }
        if (node == &canvas.Owner()) {
            break;
        }
    }
    return true;
}

} // namespace

template <class Handler>
SceneObject* EventSystem::FindHandler(SceneObject* start)
{
    for (SceneObject* node = start; node != nullptr; node = node->Parent()) {
        for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
            Component& component = node->GetComponentAt(i);
            // A disabled handler does not end the search; an ancestor with a live one can still
            // take the event.
            if (dynamic_cast<Handler*>(&component) != nullptr && IsLive(component)) {
                return node;
            }
        }
    }
    return nullptr;
}

template <class... Handlers>
EventSystem::Target EventSystem::MakeTarget(SceneObject* object)
{
    Target target;
    if (object == nullptr) {
        return target;
    }
    target.object = object;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        Component& component = object->GetComponentAt(i);
        // A component matching several of the handler types is stored once; `Execute` later picks
        // those that implement the type it calls.
        if (((dynamic_cast<Handlers*>(&component) != nullptr) || ...) && IsLive(component)) {
            target.handlers.emplace_back(&component);
        }
    }
    return target;
}

// Removal lasts for the rest of the press: a component disabled now and enabled again before the
// release gets no further calls. `target.object` is left as it was.
void EventSystem::PruneTarget(Target& target)
{
    std::erase_if(target.handlers, [](const Ref<Component>& handler) {
        const Component* component = handler.Get();
        return component == nullptr || !IsLive(*component);
    });
}

template <class Handler, class Call>
void EventSystem::Execute(Target& target, Call&& call)
{
    PruneTarget(target);
    RefreshCamera();
    // Handlers may change the scene (or this press), so they run from a copy and each is
    // checked again right before its call.
    const std::vector<Ref<Component>> handlers = target.handlers;
    for (const Ref<Component>& handler : handlers) {
        Component* component = handler.Get();
        if (component == nullptr || !IsLive(*component)) {
            continue;
        }
        if (auto* typed = dynamic_cast<Handler*>(component)) {
            call(*typed);
        }
    }
}

void EventSystem::RefreshCamera()
{
    // Looked up anew because the event data holds a plain pointer, while the canvas or its camera
    // may have gone since the press.
    const Canvas* canvas = _pressCanvas.Get();
    _data.pressEventCamera = canvas != nullptr ? canvas->WorldCamera() : nullptr;
}

void EventSystem::Prune()
{
    PruneTarget(_press);
    PruneTarget(_click);
    PruneTarget(_drag);
}

void EventSystem::Process(const std::vector<PointerEvent>& events)
{
    // Runs even when there are no events, so a held press does not keep components that died
    // between calls.
    Prune();
    // Copied: a handler may feed the input (a synthetic release) while this runs.
    const std::vector<PointerEvent> pending = events;
    for (const PointerEvent& event : pending) {
        switch (event.action) {
        case EPointerAction::DOWN: Press(event.pixel); break;
        case EPointerAction::MOVE: Move(event.pixel); break;
        case EPointerAction::UP: Release(event.pixel); break;
        }
    }
}

// Walks the elements from last to first, so the topmost comes first. With `top` set it stops at
// the first hit; otherwise `all` must not be null and receives every hit. A graphic that fails a
// test does not block the ones beneath it.
void EventSystem::Collect(std::vector<UiElement>& elements, std::vector<Hit>* all, Vec2 pixel, std::optional<Hit>* top) const
{
    UiTree::ApplyLayout();
    UiTree::Collect(elements);
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const UiElement& element = *it;
        if (!element.graphic->RaycastTarget() || !element.blocksRaycasts) {
            continue;
        }
        if (element.clip && !element.clip->Contains(pixel)) {
            continue;
        }
        if (!element.graphic->HitTest(element.geometry, pixel)) {
            continue;
        }
        Camera* camera = element.canvas->WorldCamera();
        if (!PassesFilters(*element.graphic, *element.canvas, pixel, camera)) {
            continue;
        }
        Hit hit{Ref<SceneObject>(&element.graphic->Owner()), Ref<Canvas>(element.canvas), camera};
        if (top != nullptr) {
            *top = hit;
            return;
        }
        all->push_back(hit);
    }
}

std::optional<EventSystem::Hit> EventSystem::RaycastTopmost(Vec2 pixel) const
{
    std::vector<UiElement> elements;
    std::optional<Hit> top;
    Collect(elements, nullptr, pixel, &top);
    return top;
}

std::vector<EventSystem::Hit> EventSystem::RaycastAll(Vec2 pixel) const
{
    std::vector<UiElement> elements;
    std::vector<Hit> all;
    Collect(elements, &all, pixel, nullptr);
    return all;
}

void EventSystem::Press(Vec2 pixel)
{
    if (_pressed) {
        // A press while one is followed means its release was lost; finish that one first.
        Release(_last);
    }
    // Done after any lost press is finished, so it sees whatever changes those handlers made.
    const std::optional<Hit> hit = RaycastTopmost(pixel);
    SceneObject* hitObject = hit ? hit->object.Get() : nullptr;

    _pressed = true;
    _dragging = false;
    _last = pixel;
    _data = PointerEventData{};
    _data.position = pixel;
    _data.pressPosition = pixel;
    _data.eligibleForClick = true;
    _data.pointerCurrentRaycast = hitObject;
    _data.pointerPressRaycast = hitObject;
    // Remembered for the whole press, so the press camera comes from this canvas even when the
    // pointer moves over another.
    _pressCanvas = hit ? hit->canvas : Ref<Canvas>();
    const Time* time = Time::TryCurrent();
    _data.pressTime = time != nullptr ? time->UnscaledTime() : 0.0;

    SceneObject* pressObject = FindHandler<IPointerDownHandler>(hitObject);
    // With no down handler above the hit, the click handler's object counts as pressed. `Move`
    // compares it with the drag object, so a click-only item inside a draggable list loses its
    // click once the list is dragged.
    if (pressObject == nullptr) {
        pressObject = FindHandler<IPointerClickHandler>(hitObject);
    }
    _press = MakeTarget<IPointerDownHandler, IPointerUpHandler>(pressObject);
    _click = MakeTarget<IPointerClickHandler>(FindHandler<IPointerClickHandler>(hitObject));
    // Only `IDragHandler` decides which object is dragged; begin and end handlers are then taken
    // from that same object.
    _drag = MakeTarget<IBeginDragHandler, IDragHandler, IEndDragHandler>(FindHandler<IDragHandler>(hitObject));
    _data.pointerPress = _press.object;
    _data.pointerDrag = _drag.object;

    // Comes last, so the handler sees complete event data and all three targets are already
    // chosen.
    Execute<IPointerDownHandler>(_press, [&](IPointerDownHandler& h) { h.OnPointerDown(_data); });
}

void EventSystem::Move(Vec2 pixel)
{
    // Without a press only the position is remembered; no handler is told about hovering.
    if (!_pressed) {
        _last = pixel;
        return;
    }
    _data.delta = pixel - _last;
    _data.position = pixel;
    _last = pixel;
    PruneTarget(_drag);
    if (_drag.handlers.empty()) {
        return;
    }
    // Measured from the press position, not from the last move. With a threshold of 10 and a press
    // at (0, 0), a move to (6, 0) is too short, and the next to (6, 8) starts the drag at distance
    // 10. Once started, moving back does not end it.
    if (!_dragging && glm::length(pixel - _data.pressPosition) >= _dragThreshold) {
        _dragging = true;
        _data.dragging = true;
        Execute<IBeginDragHandler>(_drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(_data); });
        // When one object is both pressed and dragged, it keeps its press and can still be clicked
        // on release.
        if (_press.object != _drag.object) {
            // The drag takes the pointer: the pressed object is released now, without a click.
            Execute<IPointerUpHandler>(_press, [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
            // Emptied so that `Release` does not send a second pointer-up.
            _press = Target{};
            _data.pointerPress = nullptr;
            _data.eligibleForClick = false;
        }
    }
    // The move that begins a drag also delivers its first `OnDrag`.
    if (_dragging) {
        Execute<IDragHandler>(_drag, [&](IDragHandler& h) { h.OnDrag(_data); });
    }
}

void EventSystem::Release(Vec2 pixel)
{
    if (!_pressed) {
        return;
    }
    // Catches up with the final position first, which may even start a drag and so cancel the
    // click.
    if (pixel != _last) {
        Move(pixel);
    }
    // Cleared before the handlers run, so a release made from inside one returns at once instead
    // of repeating the calls.
    _pressed = false;
    _data.position = pixel;
    _data.delta = Vec2(0.0f);
    const std::optional<Hit> hit = RaycastTopmost(pixel);
    SceneObject* hitObject = hit ? hit->object.Get() : nullptr;
    _data.pointerCurrentRaycast = hitObject;

    Execute<IPointerUpHandler>(_press, [&](IPointerUpHandler& h) { h.OnPointerUp(_data); });
    SceneObject* clickObject = FindHandler<IPointerClickHandler>(hitObject);
    // Compares the objects that handle the click, not the graphics hit: pressing a button's label
    // and releasing on its icon still clicks, while releasing over another button does not.
    if (_data.eligibleForClick && clickObject != nullptr && Ref<SceneObject>(clickObject) == _click.object) {
        Execute<IPointerClickHandler>(_click, [&](IPointerClickHandler& h) { h.OnPointerClick(_data); });
    }
    if (_dragging) {
        Execute<IEndDragHandler>(_drag, [&](IEndDragHandler& h) { h.OnEndDrag(_data); });
    }
    _dragging = false;
    // Targets and canvas are dropped only after the last call, since `Execute` needs both;
    // handlers therefore see up, click and end of drag in that order.
    _press = Target{};
    _click = Target{};
    _drag = Target{};
    _pressCanvas.Reset();
}

} // namespace Quillmont::Engine
