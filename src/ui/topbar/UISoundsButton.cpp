/*
 * Binds the shared top-bar switch to the sounds setting.
 */
#include "ui/topbar/UISoundsButton.h"

#include "services/settings/SettingsController.h"

namespace Quillmont::PulpBlitz::Game {

bool UISoundsButton::IsEnable() const
{
    const SettingsController* settings = GetSettingsController();
    // Reads as on until Initialize has supplied the controller.
    return settings == nullptr || settings->IsSoundsEnable();
}

void UISoundsButton::SetEnable(bool value)
{
    if (SettingsController* settings = GetSettingsController()) {
        settings->SetSoundsEnable(value, true);
    }
}

void UISoundsButton::Subscribe(SettingsController& settingsController)
{
    // The protected base method must be named through this class, but its pointer has the base's
    // type, so `this` is cast to match.
    _subscriptions.Subscribe(settingsController.onSoundsEnable, static_cast<BaseUITopBarSettingsButton*>(this),
        &UISoundsButton::SetSettingsParamEnable);
}

} // namespace Quillmont::PulpBlitz::Game
