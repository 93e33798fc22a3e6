/*
 * Keeps the checkmark's enabled state equal to the on/off value by passing each change through one
 * update step, whether it comes from a click, a setter or loading.
 */
#include "engine/ui/Toggle.h"

#include "engine/asset/Archive.h"
namespace Quillmont::Engine {

void Toggle::SetIsOn(bool value)
{
    // Setting the same value again raises no event.
    if (value == _isOn) {
        return;
    }
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value)
{
    _isOn = value;
    UpdateCheckmark();
}

void Toggle::SetCheckmark(Graphic* graphic)
{
    _checkmark = graphic;
    UpdateCheckmark();
}

void Toggle::OnPointerClick(const PointerEventData& /*eventData*/)
{
    if (IsInteractable()) {
        SetIsOn(!_isOn);
    }
}

void Toggle::UpdateCheckmark()
{
    if (Graphic* checkmark = _checkmark.Get()) {
        checkmark->SetEnabled(_isOn);
    }
}

void Toggle::Visit(Archive& archive)
{
    Selectable::Visit(archive);
    archive.Field("isOn", _isOn);
    archive.Field("checkmark", _checkmark);
    // Reading writes `_isOn` directly, so the checkmark must be brought in line here; no event is
    // raised.
    if (archive.IsReading()) {
        UpdateCheckmark();
    }
}

} // namespace Quillmont::Engine
