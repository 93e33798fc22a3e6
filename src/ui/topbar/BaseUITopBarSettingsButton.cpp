/*
 * Ties one setting to a pair of panels and a tap. Initialize keeps the controller, subscribes to
 * the setting's event and sets the first look, while Awake decides visibility and attaches the
 * tap. A tap only writes the setting; the look then changes when the event calls
 * SetSettingsParamEnable.
 */
#include "ui/topbar/BaseUITopBarSettingsButton.h"

#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "services/settings/EVibrationType.h"
#include "services/settings/SettingsController.h"
#include "services/settings/VibrationController.h"

namespace Quillmont::PulpBlitz::Game {

void BaseUITopBarSettingsButton::Inject(Engine::Di::Resolver& resolver)
{
    Component::Inject(resolver);
    Initialize(resolver.Get<SettingsController>());
}

void BaseUITopBarSettingsButton::Initialize(SettingsController& settingsController)
{
    // Stored first because a subclass's IsEnable, called below, reads the controller through
    // GetSettingsController.
    _settingsController = &settingsController;
    Subscribe(settingsController);
    // Sets the look from the current value at once, without waiting for the setting to change.
    SetSettingsParamEnable(IsEnable());
}

void BaseUITopBarSettingsButton::Awake()
{
    CheckAvailable();
}

bool BaseUITopBarSettingsButton::IsActive() const
{
    return GetSceneObject().ActiveSelf();
}

void BaseUITopBarSettingsButton::Visit(Engine::Archive& archive)
{
    Component::Visit(archive);
    archive.Field("sceneObject", _sceneObject);
    archive.Field("activateButton", _activateButton);
    archive.Field("activePanel", _activePanel);
    archive.Field("inactivePanel", _inactivePanel);
}

void BaseUITopBarSettingsButton::CheckAvailable()
{
    if (!IsSupport()) {
        GetSceneObject().SetActive(false);
        return;
    }
    AttachClick();
    GetSceneObject().SetActive(true);
}

void BaseUITopBarSettingsButton::OnActivateButtonClick()
{
    // With the setting on, this writes false. The write comes before the vibration request, which
    // matters when the setting being flipped is vibration itself.
    SetEnable(!IsEnable());
    VibrationController::TryPlay(EVibrationType::LightImpact);
}

void BaseUITopBarSettingsButton::SetSettingsParamEnable(bool value)
{
    if (Engine::SceneObject* on = _activePanel.Get()) {
        on->SetActive(value);
    }
    if (Engine::SceneObject* off = _inactivePanel.Get()) {
        off->SetActive(!value);
    }
}

// Falls back to the component's owner, so callers get an object even when the content names none.
Engine::SceneObject& BaseUITopBarSettingsButton::GetSceneObject() const
{
    Engine::SceneObject* object = _sceneObject.Get();
    return object != nullptr ? *object : Owner();
}

void BaseUITopBarSettingsButton::AttachClick()
{
    if (Engine::Button* button = _activateButton.Get()) {
        _subscriptions.Subscribe(button->onClick, this, &BaseUITopBarSettingsButton::OnActivateButtonClick);
    }
}

} // namespace Quillmont::PulpBlitz::Game
