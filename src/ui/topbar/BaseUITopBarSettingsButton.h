#pragma once

#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/scene/Component.h"
#include "ui/topbar/IUITopBarSettingsButton.h"

namespace Quillmont::Engine {
class Button;
class SceneObject;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

class SettingsController;

/// A settings switch of the top bar: its on and off looks follow the setting through the
/// settings controller's event, and a tap flips the setting (saved at once) and vibrates.
/// Subclasses name the setting.
///
/// Content fields: sceneObject (its own object when left out), activateButton, activePanel,
/// inactivePanel. The settings controller comes from the container. Main thread only.
class BaseUITopBarSettingsButton : public Engine::Component, public IUITopBarSettingsButton {
public:
    void Inject(Engine::Di::Resolver& resolver) override;
    virtual void Initialize(SettingsController& settingsController);

    /// Checks the device and attaches the tap.
    void Awake() override;

    [[nodiscard]] bool IsActive() const override;
    /// The setting's current value.
    [[nodiscard]] virtual bool IsEnable() const = 0;

    void Visit(Engine::Archive& archive) override;

protected:
    /// Shows the button (and attaches its tap) on a device that has its feature, hides it
    /// otherwise.
    virtual void CheckAvailable();
    virtual void OnActivateButtonClick();
    /// Shows the on look for true, the off look for false.
    virtual void SetSettingsParamEnable(bool value);
    /// Writes `value` to the setting, saving at once.
    virtual void SetEnable(bool value) = 0;
    /// Subscribes `SetSettingsParamEnable` to the setting's event.
    virtual void Subscribe(SettingsController& settingsController) = 0;

    [[nodiscard]] SettingsController* GetSettingsController() const { return _settingsController; }
    [[nodiscard]] Engine::SceneObject& GetSceneObject() const;
    void AttachClick();

    Engine::Subscriptions _subscriptions;

private:
    Engine::Ref<Engine::SceneObject> _sceneObject;
    Engine::Ref<Engine::Button> _activateButton;
    Engine::Ref<Engine::SceneObject> _activePanel;
    Engine::Ref<Engine::SceneObject> _inactivePanel;
    SettingsController* _settingsController = nullptr;
};

} // namespace Quillmont::PulpBlitz::Game
