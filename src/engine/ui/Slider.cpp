/*
 * Holds a number with two bounds and shows it through the anchors of a fill and a handle. Changes
 * to the bounds, the value or the pointer end in Set, which clamps, stores, redraws and then
 * notifies. The pointer path runs from a screen point through SetFromPointer to
 * SetNormalizedValue. Changes of direction or rects leave the value alone and only redraw.
 */
#include "engine/ui/Slider.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Quillmont::Engine {

void Slider::SetMinValue(float value)
{
    if (!std::isnan(value)) {
        // A bound takes effect at once, so moving both can notify twice. With bounds 0 and 1 and
        // value 0, a minimum of 10 makes the range 1 to 10 and the value 1; a maximum of 20 then
        // makes the value 10.
        _minValue = value;
        Set(_value, true);
    }
}

void Slider::SetMaxValue(float value)
{
    if (!std::isnan(value)) {
        _maxValue = value;
        Set(_value, true);
    }
}

void Slider::SetWholeNumbers(bool value)
{
    _wholeNumbers = value;
    Set(_value, true);
}

void Slider::SetValue(float value)
{
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value)
{
    Set(value, false);
}

float Slider::NormalizedValue() const
{
    if (_maxValue == _minValue) {
        return 0.0f;
    }
    // Swapped bounds work too: minimum 10, maximum 0 and value 2 give -8 / -10 = 0.8.
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized)
{
    if (!std::isnan(normalized)) {
        Set(_minValue + (_maxValue - _minValue) * std::clamp(normalized, 0.0f, 1.0f), true);
    }
}

void Slider::SetDirection(ESliderDirection direction)
{
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect)
{
    _fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect)
{
    _handleRect = rect;
    UpdateVisuals();
}

float Slider::Clamp(float value) const
{
    // Bounds given the wrong way round still describe a range.
    const float low = std::min(_minValue, _maxValue);
    const float high = std::max(_minValue, _maxValue);
    value = std::clamp(value, low, high);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify)
{
    if (std::isnan(value)) {
        return;
    }
    const float clamped = Clamp(value);
    const bool changed = clamped != _value;
    _value = clamped;
    // Redrawn even when the value is the same, because a new bound shifts its normalized position,
    // and before the event so that listeners find the anchors up to date.
    UpdateVisuals();
    if (changed && notify) {
        onValueChanged.Invoke(_value);
    }
}

void Slider::UpdateVisuals()
{
    const bool vertical = _direction == ESliderDirection::BOTTOM_TO_TOP || _direction == ESliderDirection::TOP_TO_BOTTOM;
    const bool reversed = _direction == ESliderDirection::RIGHT_TO_LEFT || _direction == ESliderDirection::TOP_TO_BOTTOM;
    const int axis = vertical ? 1 : 0;
    const float n = NormalizedValue();
    // At n = 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed, and covers the whole of the
    // other axis; the handle keeps its own anchors there.
    if (RectTransform* fill = _fillRect.Get()) {
        Vec2 min(0.0f);
        Vec2 max(1.0f);
        if (reversed) {
            min[axis] = 1.0f - n;
        } else {
            max[axis] = n;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        Vec2 min = handle->AnchorMin();
        Vec2 max = handle->AnchorMax();
        min[axis] = max[axis] = reversed ? 1.0f - n : n;
        handle->SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(Vec2 screenPoint)
{
    // The track is the fill's parent when there is one, else the slider itself.
    const RectTransform* track = nullptr;
    if (RectTransform* fill = _fillRect.Get(); fill != nullptr && fill->Owner().Parent() != nullptr) {
        track = fill->Owner().Parent()->GetComponent<RectTransform>();
    }
    if (track == nullptr) {
        track = Owner().GetComponent<RectTransform>();
    }
    if (track == nullptr) {
        return;
    }
    const UiGeometry geometry = track->Geometry();
    const std::optional<Vec2> local = geometry.ToLocal(screenPoint);
    const bool vertical = _direction == ESliderDirection::BOTTOM_TO_TOP || _direction == ESliderDirection::TOP_TO_BOTTOM;
    const bool reversed = _direction == ESliderDirection::RIGHT_TO_LEFT || _direction == ESliderDirection::TOP_TO_BOTTOM;
    const int axis = vertical ? 1 : 0;
    const float length = geometry.rect.Size()[axis];
    if (!local || length <= 0.0f) {
        return;
    }
    // On a track from -100 to 100, a local 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
    // Points past the ends are clamped by SetNormalizedValue.
    float n = ((*local)[axis] - geometry.rect.Min()[axis]) / length;
    if (reversed) {
        n = 1.0f - n;
    }
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEventData& eventData)
{
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) {
        SetFromPointer(eventData.position);
    }
}

void Slider::OnDrag(const PointerEventData& eventData)
{
    // Checked on each drag event, so a slider turned off in mid-drag stops following the pointer.
    if (IsInteractable()) {
        SetFromPointer(eventData.position);
    }
}

void Slider::Visit(Archive& archive)
{
    Selectable::Visit(archive);
    archive.Field("minValue", _minValue);
    archive.Field("maxValue", _maxValue);
    archive.Field("wholeNumbers", _wholeNumbers);
    archive.Field("direction", _direction);
    archive.Field("fillRect", _fillRect);
    archive.Field("handleRect", _handleRect);
    // The value comes after the bounds and the whole-number flag, since Set clamps against what
    // they hold at that moment. The local copy keeps the raw archived number out of _value, and
    // loading raises no event.
    float value = _value;
    archive.Field("value", value);
    if (archive.IsReading()) {
        // An authored value outside the bounds reads as the nearest bound.
        Set(value, false);
    }
}

} // namespace Quillmont::Engine
