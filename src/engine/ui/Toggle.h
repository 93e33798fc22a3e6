#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/Selectable.h"

namespace Quillmont::Engine {

/// An on/off control: a click flips `isOn` and raises `onValueChanged`. The checkmark graphic,
/// when set, is enabled exactly while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    [[nodiscard]] bool IsOn() const { return _isOn; }
    /// Raises `onValueChanged` when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    void SetCheckmark(Graphic* graphic);

    /// Raised with the new value.
    Event<bool> onValueChanged;

    void OnPointerClick(const PointerEventData& eventData) override;
    void Visit(Archive& archive) override;

private:
    void UpdateCheckmark();

    Ref<Graphic> _checkmark;
    bool _isOn = false;
};

} // namespace Quillmont::Engine
