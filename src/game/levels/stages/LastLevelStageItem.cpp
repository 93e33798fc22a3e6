/*
 * Adds the hostages' run to the car to the normal completion of a stage. Completion passes the
 * level's hostage ids and the start and finish points to the escape controller. Its events come
 * back here to set the car's animation triggers, and the last one is passed on through
 * `onHostagesComplete`.
 */
#include "game/levels/stages/LastLevelStageItem.h"

#include "engine/animation/Animator.h"
#include "engine/asset/Archive.h"
#include "engine/asset/ComponentValidation.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/hostages/ILevelStageHostagesEscapeController.h"
#include "game/levels/items/ILevelItem.h"

namespace Quillmont::PulpBlitz::Game {

void LastLevelStageItem::Visit(Engine::Archive& archive)
{
    LevelStageItem::Visit(archive);
    archive.Field("hostagesExitController", _hostagesExitController);
    archive.Field("moveStartPoints", _moveStartPoints);
    archive.Field("moveFinishPoints", _moveFinishPoints);
    archive.Field("carAnimator", _carAnimator);
    archive.Field("carPickTrigger", _carPickTrigger);
    archive.Field("carCloseDoorsTrigger", _carCloseDoorsTrigger);
}

void LastLevelStageItem::Validate(Engine::ComponentValidation& validation) const
{
    LevelStageItem::Validate(validation);
    // CreateHostages() reads the points only with an escape controller, so without one empty lists
    // are accepted.
    if (!_hostagesExitController) {
        return;
    }
    if (_moveStartPoints.empty()) {
        validation.Error("/moveStartPoints", "the hostages' escape needs at least one start point");
    }
    if (_moveFinishPoints.empty()) {
        validation.Error("/moveFinishPoints", "the hostages' escape needs at least one finish point");
    }
}

void LastLevelStageItem::Initialize()
{
    // Must come before the base call, which ends by raising `onInitialize`: a listener that
    // subscribes to `onHostagesComplete` from there keeps its subscription.
    onHostagesComplete.Clear();
    LevelStageItem::Initialize();
    if (ILevelStageHostagesEscapeController* escape = _hostagesExitController.Get()) {
        _subscriptions.Subscribe(escape->onHostageComplete, this, &LastLevelStageItem::OnHostageComeDestination);
        _subscriptions.Subscribe(escape->onHostagesComplete, this, &LastLevelStageItem::OnHostagesComeDestination);
    }
}

void LastLevelStageItem::Restart(bool full)
{
    // A full restart raises `onRestart` inside this call, before the flag below is reset. The base
    // Initialize() also arrives here, through Restart(false).
    LevelStageItem::Restart(full);
    _isAction = false;
}

void LastLevelStageItem::OnComplete()
{
    // Listeners of `onComplete` run inside this call, so they finish before the escape begins.
    LevelStageItem::OnComplete();
    CreateHostages();
}

void LastLevelStageItem::CreateHostages()
{
    ILevelStageHostagesEscapeController* escape = _hostagesExitController.Get();
    if (escape == nullptr) {
        return;
    }
    // Set before the controller is called, so IsAction() is already true if it reports back during
    // these calls.
    _isAction = true;
    std::vector<ECharacterId> ids;
    // Without a level the ids stay empty, and the controller is still called with the empty list.
    if (const ILevelItem* level = GetLevelItem()) {
        level->GetHostagesIds(ids);
    }
    escape->CreateHostages(ids, _moveStartPoints, _moveFinishPoints);
    escape->PlayHostages();
}

void LastLevelStageItem::OnHostageComeDestination()
{
    FireCarTrigger(_carPickTrigger);
}

void LastLevelStageItem::OnHostagesComeDestination()
{
    FireCarTrigger(_carCloseDoorsTrigger);
    onHostagesComplete.Invoke();
}

void LastLevelStageItem::FireCarTrigger(const std::string& trigger) const
{
    // The animator and each trigger name are optional content; when either is missing the car
    // simply plays nothing.
    if (Engine::Animator* car = _carAnimator.Get(); car != nullptr && !trigger.empty()) {
        car->SetTrigger(trigger);
    }
}

} // namespace Quillmont::PulpBlitz::Game
