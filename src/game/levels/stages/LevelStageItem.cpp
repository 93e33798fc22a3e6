/*
 * Runs one stage of play over its enemy list, hostage list and item controllers. Initialize()
 * prepares these parts and resets the state, SetActive() starts or stops play, and completion or
 * failure stops play and records a result that lasts until the next Restart(). Deaths come up from
 * the lists through subscriptions, and the stage announces its own changes through its events. A
 * missing enemy or hostage list is skipped, so a stage may have neither.
 */
#include "game/levels/stages/LevelStageItem.h"

#include "core/log/LogManager.h"
#include "engine/asset/Archive.h"
#include "engine/asset/ComponentValidation.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/enemies/LevelStageEnemiesController.h"
#include "game/characters/hostages/LevelStageHostagesController.h"
#include "game/levels/items/ILevelItem.h"
#include "game/levels/items/LevelItemEvents.h"
#include "game/levels/items/LevelItemParts.h"
#include "game/levels/items/LevelTutorTargetItem.h"
#include "game/levels/items/zones/LevelStageDeadZone.h"
#include "game/levels/stages/BaseLevelStageInteractiveItemsController.h"

#include <typeinfo>

namespace Quillmont::PulpBlitz::Game {
void LevelStageItem::Visit(Engine::Archive& archive)
{
    // SetIndex() writes the same member, so an index set by the level replaces the value loaded
    // here.
    archive.Field("id", _id);
    archive.Field("sceneObject", _sceneObject);
    archive.Field("interactiveItemsControllers", _interactiveItemsControllers);
    archive.Field("enemiesController", _enemiesController);
    archive.Field("hostagesController", _hostagesController);
    archive.Field("deadZone", _deadZone);
    archive.Field("playerStartPoint", _playerStartPoint);
    archive.Field("playerExitPoint", _playerExitPoint);
    archive.Field("playerJumpToStartPoint", _playerJumpToStartPoint);
    archive.Field("tutorTargetItem", _tutorTargetItem);
}

void LevelStageItem::Validate(Engine::ComponentValidation& validation) const
{
    // The start point is not checked, so GetPlayerStartPoint() can return nullptr even on a valid
    // stage.
    if (!_playerExitPoint) {
        validation.Error("/playerExitPoint", "a stage needs the point the player walks to when it is cleared");
    }
}

const std::string& LevelStageItem::GetName() const
{
    return StageObject().Name();
}

void LevelStageItem::Initialize()
{
    ConvertOverrideItems();
    Tools::LogManager::Loggger().Debug("LevelStageItem -> Initialize");
    // Stands before the parts are set up and before `onInitialize`, so listeners can subscribe to
    // the play events from `onInitialize` and stay subscribed.
    ClearPlayEvents(*this);
    InitializeEnemies();
    InitializeHostages();
    InitializeInteractiveItems();
    // With false only the stage's own state is reset: the parts are not restarted again and
    // `onRestart` is not raised.
    Restart(false);
    onInitialize.Invoke(*this);
}

void LevelStageItem::ConvertOverrideItems()
{
    Tools::LogManager::Loggger().Debug("LevelStageItem -> ConvertOverrideItems");
}

void LevelStageItem::Restart(bool full)
{
    Tools::LogManager::Loggger().Debug("LevelStageItem -> Restart -> full = {0}", full);
    _failedReason = EGameFailedReason::NONE;
    // Written directly instead of through SetActive(), so a restart raises neither `onActive` nor
    // `onStop`. All three fields are reset before the parts restart, and listeners of `onRestart`
    // at the end see a fresh stage that they may start at once.
    _isActive = false;
    _isComplete = false;
    if (full) {
        RestartEnemies(true);
        RestartHostages(true);
        RestartInteractiveItems(true);
        Tools::LogManager::Loggger().Debug("LevelStageItem -> Restart -> {0}", "onRestart");
        onRestart.Invoke(*this);
    }
}

void LevelStageItem::SetActive(bool value, bool force)
{
    // After a restart SetActive(false, false) returns here without events, while SetActive(false,
    // true) goes on, switches the characters and raises the events again.
    if (value == _isActive && !force) {
        return;
    }
    Tools::LogManager::Loggger().Debug("LevelStageItem -> SetActivate -> value = {0}", value);
    // Characters are switched first, then the flag, then the events: listeners find everything in
    // the new state, but during these two calls IsActive() still gives the old value.
    SetActiveEnemies(value, force);
    SetActiveHostages(value, force);
    _isActive = value;
    RaiseActiveEvents(*this, value, "LevelStageItem");
}

LevelStageEnemiesController* LevelStageItem::GetEnemiesController() const
{
    return _enemiesController.Get();
}

LevelStageHostagesController* LevelStageItem::GetHostagesController() const
{
    return _hostagesController.Get();
}

Engine::Transform* LevelStageItem::GetPlayerStartPoint() const
{
    Engine::SceneObject* point = _playerStartPoint.Get();
    return point != nullptr ? &point->GetTransform() : nullptr;
}

Engine::Transform* LevelStageItem::GetPlayerExitPoint() const
{
    Engine::SceneObject* point = _playerExitPoint.Get();
    return point != nullptr ? &point->GetTransform() : nullptr;
}

LevelTutorTargetItem* LevelStageItem::GetTutorTargetItem() const
{
    return _tutorTargetItem.Get();
}

LevelStageDeadZone* LevelStageItem::GetDeadZone() const
{
    return _deadZone.Get();
}

int LevelStageItem::GetEnemiesCount(bool onlyAlive) const
{
    const LevelStageEnemiesController* enemies = _enemiesController.Get();
    return enemies != nullptr ? enemies->GetCharactersCount(onlyAlive) : 0;
}

bool LevelStageItem::GetHostagesIds(std::vector<ECharacterId>& ids) const
{
    const LevelStageHostagesController* hostages = _hostagesController.Get();
    // Without a hostage list `ids` is left as it was, so a caller can gather several stages into
    // one vector.
    return hostages != nullptr && hostages->GetHostagesIds(ids);
}

std::size_t LevelStageItem::GetInteractiveItemsControllersCount() const
{
    return _interactiveItemsControllers.size();
}

ILevelStageInteractiveItemsController* LevelStageItem::GetInteractiveItemsControllerAt(std::size_t index) const
{
    // With three controllers, index 3 gives nullptr. A destroyed controller keeps its slot and
    // also gives nullptr, so the count can be higher than the number of usable controllers.
    return index < _interactiveItemsControllers.size() ? _interactiveItemsControllers[index].Get() : nullptr;
}

void LevelStageItem::SetConfigs(IGameConfigs& gameConfigs, ILevelConfig& levelConfig)
{
    _gameConfigs = &gameConfigs;
    _levelConfig = &levelConfig;
}

void LevelStageItem::SetLevelItem(ILevelItem& levelItem)
{
    _levelItem = Engine::Ref<ILevelItem>(&levelItem);
}

void LevelStageItem::SetIndex(int value)
{
    _id = value;
    // typeid on the object gives its real class, so a LastLevelStageItem with index 4 is named
    // "LastLevelStageItem_4".
    std::string name = Engine::UnqualifiedTypeName(typeid(*this));
    name += '_';
    name += std::to_string(value);
    StageObject().SetName(std::move(name));
}

void LevelStageItem::CheckAllEnemiesDied()
{
    if (LevelStageEnemiesController* enemies = _enemiesController.Get()) {
        enemies->CheckAllDied();
    }
}

bool LevelStageItem::CheckStageComplete()
{
    // A stage without an enemy list counts as cleared.
    if (const LevelStageEnemiesController* enemies = _enemiesController.Get();
        enemies != nullptr && enemies->HasAliveCharacters()) {
        return false;
    }
    SetAsComplete();
    // True means that no enemy is alive, not that this call completed the stage: OnComplete()
    // ignores the request when the stage is inactive, already complete or failed.
    return true;
}

void LevelStageItem::Show(std::function<void()> callback)
{
    SetVisible(true);
    // The callback runs before Show() returns. Calling an empty std::function would throw, hence
    // the test.
    if (callback) {
        callback();
    }
}

void LevelStageItem::Hide(std::function<void()> callback)
{
    // Callers that want the stage gone from view must use SetVisible(false) themselves.
    if (callback) {
        callback();
    }
}

void LevelStageItem::SetVisible(bool value)
{
    // Visibility and play are separate: this leaves IsActive() unchanged and raises no stage
    // event.
    StageObject().SetActive(value);
}

void LevelStageItem::KillAllEnemies()
{
    if (LevelStageEnemiesController* enemies = _enemiesController.Get()) {
        enemies->KillAll();
    }
}

void LevelStageItem::RebornHostages()
{
    if (LevelStageHostagesController* hostages = _hostagesController.Get()) {
        hostages->RebornAll();
    }
}

void LevelStageItem::SetAsComplete()
{
    Tools::LogManager::Loggger().Debug("LevelStageItem -> SetAsComplete");
    // Goes through the virtual OnComplete(), which is where a derived stage adds its own steps, as
    // LastLevelStageItem does.
    OnComplete();
}

void LevelStageItem::OnComplete()
{
    // Completion needs a stage in play, whereas OnFailed() also accepts an inactive one.
    if (!_isActive || _isComplete || IsFailed()) {
        return;
    }
    // Play stops before the result is stored, so listeners of `onStop` still read IsComplete() as
    // false and listeners of `onComplete` read it as true.
    SetActive(false, true);
    Tools::LogManager::Loggger().Debug("LevelStageItem -> OnComplete");
    _isComplete = true;
    onComplete.Invoke(*this);
}

void LevelStageItem::SetAsFailed(EGameFailedReason reason)
{
    Tools::LogManager::Loggger().Debug("LevelStageItem -> SetAsFailed -> reason = {0}", reason);
    OnFailed(reason);
}

void LevelStageItem::OnFailed(EGameFailedReason reason)
{
    // A failure with no reason would leave the stage switched off yet not flagged failed.
    if (_isComplete || IsFailed() || reason == EGameFailedReason::NONE) {
        return;
    }
    // Forced because the stage may be inactive here; without it SetActive() would return early,
    // leaving the characters unswitched and `onStop` unraised.
    SetActive(false, true);
    Tools::LogManager::Loggger().Debug("LevelStageItem -> OnFailed");
    _failedReason = reason;
    onFailed.Invoke(*this, reason);
}

void LevelStageItem::ParseEnemies()
{
    // If nothing is found, the reference already stored is kept; ParseInteractiveItems() instead
    // replaces its whole list, even with an empty one.
    if (auto* enemies = Owner().GetComponentInChildren<LevelStageEnemiesController>(true)) {
        _enemiesController = enemies;
        enemies->ParseInstances();
    }
}

void LevelStageItem::ParseHostages()
{
    if (auto* hostages = Owner().GetComponentInChildren<LevelStageHostagesController>(true)) {
        _hostagesController = hostages;
        hostages->ParseInstances();
    }
}

void LevelStageItem::ParseInteractiveItems()
{
    std::vector<BaseLevelStageInteractiveItemsController*> found;
    Owner().GetComponentsInChildren(found, true);
    // This order decides which controller GetInteractiveItemsController() returns when several
    // match the requested type.
    _interactiveItemsControllers.assign(found.begin(), found.end());
    for (BaseLevelStageInteractiveItemsController* controller : found) {
        controller->ParseInstances();
    }
}

void LevelStageItem::InitializeEnemies()
{
    LevelStageEnemiesController* enemies = _enemiesController.Get();
    if (enemies == nullptr) {
        return;
    }
    // Initialised before subscribing, so that on the first set-up nothing the list raises
    // meanwhile reaches the stage.
    enemies->Initialize();
    _subscriptions.Subscribe(enemies->onCharacterDied, this, &LevelStageItem::OnEnemyCharacterDied);
    _subscriptions.Subscribe(enemies->onAllCharactersDied, this, &LevelStageItem::OnAllEnemiesCharactersDied);
}

void LevelStageItem::RestartEnemies(bool full)
{
    if (LevelStageEnemiesController* enemies = _enemiesController.Get()) {
        enemies->Restart(full);
    }
}

void LevelStageItem::SetActiveEnemies(bool value, bool force)
{
    if (LevelStageEnemiesController* enemies = _enemiesController.Get()) {
        enemies->SetActive(value, force);
    }
}

void LevelStageItem::OnEnemyCharacterDied(IEnemyCharacterController& /*enemy*/) {}

// The last enemy's death does not complete the stage here; it is only passed to the hostages.
// Completion comes from CheckStageComplete() or SetAsComplete().
void LevelStageItem::OnAllEnemiesCharactersDied()
{
    if (LevelStageHostagesController* hostages = _hostagesController.Get()) {
        hostages->OnAllEnemiesCharactersDied();
    }
}

void LevelStageItem::InitializeHostages()
{
    LevelStageHostagesController* hostages = _hostagesController.Get();
    if (hostages == nullptr) {
        return;
    }
    hostages->Initialize();
    _subscriptions.Subscribe(hostages->onCharacterDied, this, &LevelStageItem::OnHostageCharacterDied);
}

void LevelStageItem::RestartHostages(bool full)
{
    if (LevelStageHostagesController* hostages = _hostagesController.Get()) {
        hostages->Restart(full);
    }
}

void LevelStageItem::SetActiveHostages(bool value, bool force)
{
    if (LevelStageHostagesController* hostages = _hostagesController.Get()) {
        hostages->SetActive(value, force);
    }
}

void LevelStageItem::OnHostageCharacterDied(ICharacterController& hostage)
{
    Tools::LogManager::Loggger().Debug("LevelStageItem -> OnHostageDied");
    // A hostage's death does not fail the stage by itself; whoever listens decides and can call
    // SetAsFailed().
    onHostageDead.Invoke(*this, hostage);
}

void LevelStageItem::InitializeInteractiveItems()
{
    InitializeParts(_interactiveItemsControllers);
}

void LevelStageItem::RestartInteractiveItems(bool full)
{
    RestartParts(_interactiveItemsControllers, full);
}

// SetActive() does not come through here, so starting or stopping play leaves the items as they
// are.
void LevelStageItem::SetActiveInteractiveItems(bool value, bool force)
{
    SetActiveParts(_interactiveItemsControllers, value, force);
}

// Naming and visibility act on this object, the owner when `sceneObject` is unset or destroyed.
// The Parse methods search below the owner in either case.
Engine::SceneObject& LevelStageItem::StageObject() const
{
    Engine::SceneObject* object = _sceneObject.Get();
    return object != nullptr ? *object : Owner();
}

} // namespace Quillmont::PulpBlitz::Game
