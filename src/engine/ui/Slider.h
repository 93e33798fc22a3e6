#pragma once

#include "engine/object/EnumNames.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Quillmont::Engine {

enum class ESliderDirection : std::uint8_t { LEFT_TO_RIGHT, RIGHT_TO_LEFT, BOTTOM_TO_TOP, TOP_TO_BOTTOM };

template <>
struct EnumTraits<ESliderDirection> {
    static constexpr std::array entries{std::pair{ESliderDirection::LEFT_TO_RIGHT, std::string_view("LEFT_TO_RIGHT")},
        std::pair{ESliderDirection::RIGHT_TO_LEFT, std::string_view("RIGHT_TO_LEFT")},
        std::pair{ESliderDirection::BOTTOM_TO_TOP, std::string_view("BOTTOM_TO_TOP")},
        std::pair{ESliderDirection::TOP_TO_BOTTOM, std::string_view("TOP_TO_BOTTOM")}};
};

/// A value between `minValue` and `maxValue`, always clamped into that range (a value past the
/// maximum reads as the maximum). Shows it by stretching the fill rect's anchors and moving the
/// handle's; the pointer sets it by pressing or dragging along the slider. Main thread only.
class Slider : public Selectable, public IDragHandler {
public:
    [[nodiscard]] float MinValue() const { return _minValue; }
    [[nodiscard]] float MaxValue() const { return _maxValue; }
    /// Changing a bound re-clamps the value (and notifies when that moves it).
    void SetMinValue(float value);
    void SetMaxValue(float value);
    /// Round values to whole numbers.
    [[nodiscard]] bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);

    [[nodiscard]] float Value() const { return _value; }
    /// Clamps (NaN is ignored) and raises `onValueChanged` when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value as 0..1 between the bounds (0 when they are equal).
    [[nodiscard]] float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    [[nodiscard]] ESliderDirection Direction() const { return _direction; }
    void SetDirection(ESliderDirection direction);
    void SetFillRect(RectTransform* rect);
    void SetHandleRect(RectTransform* rect);

    /// Raised with the new value.
    Event<float> onValueChanged;

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void Visit(Archive& archive) override;

private:
    void Set(float value, bool notify);
    [[nodiscard]] float Clamp(float value) const;
    void UpdateVisuals();
    void SetFromPointer(Vec2 screenPoint);

    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    ESliderDirection _direction = ESliderDirection::LEFT_TO_RIGHT;
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
};

} // namespace Quillmont::Engine
