#pragma once

#include "engine/object/LifeRef.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/scene/Component.h"
#include "ui/topbar/IUITopBarSettingsButton.h"

namespace Quillmont::Engine {
class Button;
class SceneObject;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

class IGameLevelRestarter;
class ILevelItem;
class LevelsController;

/// The top bar's in-game restart button. It is visible only while the current level is
/// switched on, and a tap asks the game controller to restart the level; a refused restart
/// (no current level) leaves the button as it was, without haptics.
///
/// Content fields: sceneObject (the object shown and hidden; its own object when left out),
/// restartButton. The levels and game controllers come from the container (a scene without a
/// game controller refuses every restart). Main thread only.
class UIGameRestartButton : public Engine::Component, public IUITopBarSettingsButton {
public:
    /// Injection: the levels controller and the game controller.
    void Inject(Engine::Di::Resolver& resolver) override;
    /// Follows the levels controller's level events.
    void Initialize(LevelsController& levelsController);
    /// Who restarts the level; null for nobody. Held by handle (it is an `Object` or a
    /// `Lifetime`): once it is destroyed the button restarts nothing.
    void Initialize(IGameLevelRestarter* gameController);

    /// Attaches the click.
    void Awake() override;

    /// The button exists on every device.
    [[nodiscard]] bool IsSupport() const override { return true; }
    /// Whether its scene object is active.
    [[nodiscard]] bool IsActive() const override;

    void Visit(Engine::Archive& archive) override;

protected:
    virtual void OnLevelItemSet(int levelIndex, ILevelItem* levelItem);
    virtual void OnLevelItemActive(ILevelItem& levelItem, bool value);
    virtual void OnRestartButtonClick();

private:
    [[nodiscard]] Engine::SceneObject& GetSceneObject() const;
    void SetButtonState(bool value);

    Engine::Ref<Engine::SceneObject> _sceneObject;
    Engine::Ref<Engine::Button> _restartButton;
    Engine::LifeRef<IGameLevelRestarter> _gameController;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
