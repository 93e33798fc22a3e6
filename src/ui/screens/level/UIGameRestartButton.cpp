/*
 * Ties a scene object's visibility to the level's active state, and a button click to a level
 * restart. Injection supplies the controllers and Awake attaches the click. A level event hides
 * the object and adds a listener on the new item, whose active event then shows or hides it. The
 * button's interactable flag acts as a lock, taken on a click and released by a refused restart or
 * the next activation.
 */
#include "ui/screens/level/UIGameRestartButton.h"

#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/levels/controller/LevelsController.h"
#include "game/levels/items/ILevelItem.h"
#include "services/settings/EVibrationType.h"
#include "services/settings/VibrationController.h"
#include "game/levels/game/IGameLevelRestarter.h"

namespace Quillmont::PulpBlitz::Game {

void UIGameRestartButton::Inject(Engine::Di::Resolver& resolver)
{
    Component::Inject(resolver);
    Initialize(resolver.Get<LevelsController>());
    // Optional, unlike the levels controller above: a null result is stored and tested at the
    // click.
    Initialize(resolver.TryGet<IGameLevelRestarter>());
}

void UIGameRestartButton::Initialize(LevelsController& levelsController)
{
    _subscriptions.Subscribe(levelsController.onLevelItemSet, this, &UIGameRestartButton::OnLevelItemSet);
}

void UIGameRestartButton::Initialize(IGameLevelRestarter* gameController)
{
    _gameController = gameController;
}

void UIGameRestartButton::Awake()
{
    if (Engine::Button* button = _restartButton.Get()) {
        _subscriptions.Subscribe(button->onClick, this, &UIGameRestartButton::OnRestartButtonClick);
    }
}

bool UIGameRestartButton::IsActive() const
{
    return GetSceneObject().ActiveSelf();
}

void UIGameRestartButton::Visit(Engine::Archive& archive)
{
    Component::Visit(archive);
    archive.Field("sceneObject", _sceneObject);
    archive.Field("restartButton", _restartButton);
}

void UIGameRestartButton::OnLevelItemSet(int /*levelIndex*/, ILevelItem* levelItem)
{
    // Hidden first, so a null item leaves the object hidden and a new one stays out of sight until
    // it reports itself active.
    GetSceneObject().SetActive(false);
    if (levelItem != nullptr) {
        _subscriptions.Subscribe(levelItem->onActive, this, &UIGameRestartButton::OnLevelItemActive);
    }
}

void UIGameRestartButton::OnLevelItemActive(ILevelItem& /*levelItem*/, bool value)
{
    if (value) {
        // Releases the lock an accepted restart left behind, before the object becomes visible
        // again.
        SetButtonState(true);
    }
    GetSceneObject().SetActive(value);
}

void UIGameRestartButton::OnRestartButtonClick()
{
    // Must precede the restart call: if level events arrive during it, OnLevelItemActive may
    // already unlock the button, and locking afterwards would undo that. For the same reason the
    // accepted path returns without touching the state.
    SetButtonState(false);
    if (IGameLevelRestarter* restarter = _gameController.Get(); restarter != nullptr && restarter->RestartLevel(false)) {
        VibrationController::TryPlay(EVibrationType::LightImpact);
        return;
    }
    SetButtonState(true);
}

Engine::SceneObject& UIGameRestartButton::GetSceneObject() const
{
    // Resolved on each call, so the fallback also covers a referenced object that has since been
    // destroyed.
    Engine::SceneObject* object = _sceneObject.Get();
    return object != nullptr ? *object : Owner();
}

void UIGameRestartButton::SetButtonState(bool value)
{
    if (Engine::Button* button = _restartButton.Get()) {
        button->SetInteractable(value);
    }
}

} // namespace Quillmont::PulpBlitz::Game
