/*
 * Scrolls content vertically by measuring it and the viewport in the content parent's units, then
 * shifting its anchored position within the allowed range. Dragging, gliding, clamping and setting
 * a position all go through `MoveContent`, which limits the shift and raises the change event. A
 * drag builds up `_velocity`, and once it ends `LateUpdate` spends that speed as a glide.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Quillmont::Engine {

RectTransform* ScrollRect::Viewport() const
{
    if (RectTransform* viewport = _viewport.Get()) {
        return viewport;
    }
    return Owner().GetComponent<RectTransform>();
}

// Pixel offsets are taken from the parent's origin and divided by its scale: at scale 2, a
// 600-pixel content is 300 units tall. A zero scale has no inverse, so it fails like missing
// content.
bool ScrollRect::Measure(Span& span) const
{
    RectTransform* content = _content.Get();
    RectTransform* viewport = Viewport();
    if (content == nullptr || viewport == nullptr) {
        return false;
    }
    const SceneObject* parent = content->Owner().Parent();
    const UiGeometry parentGeometry = parent ? RectTransform::GeometryOf(*parent) : UiGeometry{};
    if (parentGeometry.scale.y == 0.0f) {
        return false;
    }
    const float unitsPerPixel = 1.0f / parentGeometry.scale.y;
    const Rect contentPixels = content->PixelRect();
    const Rect viewPixels = viewport->PixelRect();
    span.unitsPerPixel = std::abs(unitsPerPixel);
    span.contentMin = (contentPixels.y - parentGeometry.origin.y) * span.unitsPerPixel;
    span.contentHeight = contentPixels.height * span.unitsPerPixel;
    span.viewMin = (viewPixels.y - parentGeometry.origin.y) * span.unitsPerPixel;
    span.viewHeight = viewPixels.height * span.unitsPerPixel;
    return true;
}

float ScrollRect::VerticalNormalizedPosition() const
{
    Span span;
    if (!Measure(span) || span.Hidden() <= 0.0f) {
        return 1.0f;
    }
    // The share of the hidden height lying below the view: content 300 tall with its bottom at
    // -50, in a view from 0 to 100, gives 50 / 200 = 0.25.
    return (span.viewMin - span.contentMin) / span.Hidden();
}

void ScrollRect::SetVerticalNormalizedPosition(float value)
{
    Span span;
    // NaN would pass through `std::clamp` unchanged and end up in the content's position.
    if (std::isnan(value) || !Measure(span)) {
        return;
    }
    _velocity = 0.0f;
    value = std::clamp(value, 0.0f, 1.0f);
    const float target = span.Hidden() > 0.0f ? span.viewMin - value * span.Hidden()
                                              : span.viewMin + span.viewHeight - span.contentHeight;
    MoveContent(target - span.contentMin);
}

bool ScrollRect::MoveContent(float units)
{
    Span span;
    RectTransform* content = _content.Get();
    if (content == nullptr || !Measure(span)) {
        return false;
    }
    // The content's bottom may go no higher than the viewport's bottom once scrolled to the
    // end, and its top no lower than the viewport's top.
    const float hidden = std::max(span.Hidden(), 0.0f);
    const float lowest = span.viewMin + span.viewHeight - span.contentHeight;
    // With nothing hidden, both limits coincide and pin the content's top to the viewport's top.
    const float highest = lowest + hidden;
    const float wanted = span.contentMin + units;
    const float reached = std::clamp(wanted, lowest, highest);
    if (reached != span.contentMin) {
        Vec2 position = content->AnchoredPosition();
        position.y += reached - span.contentMin;
        content->SetAnchoredPosition(position);
    }
    const float normalized = VerticalNormalizedPosition();
    // A negative `_lastNormalized` means that no position has been recorded yet.
    const bool known = _lastNormalized >= 0.0f;
    if (normalized != _lastNormalized) {
        _lastNormalized = normalized;
        // The first measurement only sets where the view starts.
        if (known) {
            onValueChanged.Invoke(normalized);
        }
    }
    return reached != wanted;
}

void ScrollRect::ClampContent()
{
    // A zero move still applies the limits, and raises the event if a size change altered the
    // normalized position.
    MoveContent(0.0f);
}

void ScrollRect::OnBeginDrag(const PointerEventData& /*eventData*/)
{
    _dragging = true;
    _velocity = 0.0f;
}

void ScrollRect::OnDrag(const PointerEventData& eventData)
{
    Span span;
    if (!Measure(span)) {
        return;
    }
    const float units = eventData.delta.y * span.unitsPerPixel;
    MoveContent(units);
    const Time* time = Time::TryCurrent();
    const float dt = time != nullptr ? time->UnscaledDeltaTime() : 0.0f;
    if (dt > 0.0f) {
        // Smoothed so that one uneven frame does not fling the list.
        _velocity = _velocity * 0.5f + (units / dt) * 0.5f;
    }
}

void ScrollRect::OnEndDrag(const PointerEventData& /*eventData*/)
{
    _dragging = false;
    if (!_inertia) {
        _velocity = 0.0f;
    }
}

void ScrollRect::LateUpdate()
{
    const Time* time = Time::TryCurrent();
    if (_dragging || _velocity == 0.0f || time == nullptr) {
        return;
    }
    const float dt = time->UnscaledDeltaTime();
    if (MoveContent(_velocity * dt)) {
        _velocity = 0.0f;
        return;
    }
    // The power makes the decay independent of frame rate: at 0.135, two half-second steps each
    // keep about 0.367, together 0.135.
    _velocity *= std::pow(_decelerationRate, dt);
    // Decay alone only approaches zero, so a cutoff ends the glide.
    if (std::abs(_velocity) < 1.0f) {
        _velocity = 0.0f;
    }
}

void ScrollRect::OnDisable()
{
    // A drag flag left set would keep `LateUpdate` from gliding.
    _dragging = false;
    _velocity = 0.0f;
}

void ScrollRect::Visit(Archive& archive)
{
    Component::Visit(archive);
    archive.Field("content", _content);
    archive.Field("viewport", _viewport);
    archive.Field("inertia", _inertia);
    archive.Field("decelerationRate", _decelerationRate);
}

} // namespace Quillmont::Engine
