/*
 * Binds the shared top-bar switch to the vibration setting and shows it only where the vibration
 * controller reports support.
 */
#include "ui/topbar/UIVibrationButton.h"

#include "engine/scene/SceneObject.h"
#include "services/settings/SettingsController.h"
#include "services/settings/VibrationController.h"

namespace Quillmont::PulpBlitz::Game {

bool UIVibrationButton::IsSupport() const
{
    const VibrationController* vibration = VibrationController::Instance();
    // Without a controller instance the feature counts as unsupported and the button is hidden.
    return vibration != nullptr && vibration->IsSupport();
}

bool UIVibrationButton::IsEnable() const
{
    const SettingsController* settings = GetSettingsController();
    return settings == nullptr || settings->IsVibrationEnable();
}

void UIVibrationButton::Awake()
{
    // Attached here because this class's CheckAvailable only sets visibility. That lets Start
    // repeat the check without subscribing the tap a second time.
    AttachClick();
    CheckAvailable();
}

void UIVibrationButton::Start()
{
    CheckAvailable();
}

void UIVibrationButton::CheckAvailable()
{
    GetSceneObject().SetActive(IsSupport());
}

void UIVibrationButton::SetEnable(bool value)
{
    // A tap before the controller is supplied changes nothing.
    if (SettingsController* settings = GetSettingsController()) {
        settings->SetVibrationEnable(value, true);
    }
}

void UIVibrationButton::Subscribe(SettingsController& settingsController)
{
    _subscriptions.Subscribe(settingsController.onVibrationEnable, static_cast<BaseUITopBarSettingsButton*>(this),
        &UIVibrationButton::SetSettingsParamEnable);
}

} // namespace Quillmont::PulpBlitz::Game
