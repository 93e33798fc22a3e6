#pragma once

#include "engine/object/EnumNames.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Quillmont::Engine {

/// How a control shows its state on its target graphic.
enum class ESelectableTransition : std::uint8_t { NONE, COLOR_TINT };

template <>
struct EnumTraits<ESelectableTransition> {
    static constexpr std::array entries{std::pair{ESelectableTransition::NONE, std::string_view("NONE")},
        std::pair{ESelectableTransition::COLOR_TINT, std::string_view("COLOR_TINT")}};
};

/// The base of controls the pointer works (buttons, sliders, toggles). A control reacts only
/// while `IsInteractable()`: its own flag on, and no canvas group above turning interaction
/// off. A control that does not react still catches the pointer, so nothing behind it gets the
/// touch. With a colour-tint transition the target graphic (the object's own graphic unless
/// set) is tinted by state each late update. Main thread only.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    [[nodiscard]] bool IsInteractable() const;
    /// True while the pointer that pressed this control is down.
    [[nodiscard]] bool IsPressed() const { return _pressed; }

    [[nodiscard]] Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }
    [[nodiscard]] ESelectableTransition Transition() const { return _transition; }
    void SetTransition(ESelectableTransition transition) { _transition = transition; }
    void SetNormalColor(Color color) { _normalColor = color; }
    void SetPressedColor(Color color) { _pressedColor = color; }
    void SetDisabledColor(Color color) { _disabledColor = color; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override;
    void Visit(Archive& archive) override;

private:
    void ApplyTint();

    Ref<Graphic> _targetGraphic;
    ESelectableTransition _transition = ESelectableTransition::COLOR_TINT;
    Color _normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color _pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color _disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    bool _interactable = true;
    bool _pressed = false;
};

} // namespace Quillmont::Engine
