/*
 * Runs the level loop by reacting to events: the late start loads the current level, a completed
 * stage loads the next one, and a completed level saves progress, moves the index on and shows the
 * complete screen, whose button loads the next level. A death either offers one continuation with
 * game time stopped or fails the stage. Loads pass through the information screen and a scene
 * routine. They share `_isLoading`, which refuses a second level load, and
 * `_loadLevelItemRequest`, which makes callbacks of superseded requests drop out. Whatever stops
 * game time has to release it again before play resumes.
 */
#include "game/levels/game/GameController.h"

#include "core/frame/FrameLoopController.h"
#include "core/log/LogManager.h"
#include "core/routines/RoutinesController.h"
#include "core/time/TimeScaleController.h"
#include "engine/di/Container.h"
#include "engine/routine/Scheduler.h"
#include "engine/time/Time.h"
#include "game/characters/player/IPlayerCharacterController.h"
#include "game/levels/config/ELevelType.h"
#include "game/levels/config/IGameConfigs.h"
#include "game/levels/config/ILevelConfig.h"
#include "game/levels/config/ILocationConfig.h"
#include "game/levels/config/ILocationsConfigs.h"
#include "game/levels/controller/LevelsController.h"
#include "services/ads/IAdsConditionsController.h"
#include "services/ads/IAdsController.h"
#include "services/app_rating/AppRatingConditionsController.h"
#include "game/levels/game/IGameAnalyticsEvents.h"
#include "game/levels/game/IGameSlowMoController.h"
#include "game/levels/game/ILevelCompleteScreen.h"
#include "game/levels/game/ILevelFailedScreen.h"
#include "game/levels/game/ILevelInfoScreen.h"
#include "game/levels/game/IMessagePopup.h"
#include "game/levels/game/MessageTexts.h"
#include "game/levels/items/ILevelItem.h"
#include "game/levels/progress/GameProgressController.h"
#include "game/levels/stages/ILevelStageItem.h"
#include "services/settings/EVibrationType.h"
#include "services/settings/VibrationController.h"

#include <cmath>
#include <string>

namespace Quillmont::PulpBlitz::Game {
namespace {


using LevelComplete = void (GameController::*)(ILevelItem&);

} // namespace

// Composition ------------------------------------------------------------------------------

void GameController::Inject(Engine::Di::Resolver& resolver)
{
    // Plain pointers are stored before the `Initialize` overloads below subscribe, so a handler
    // raised early finds them filled. Dependencies taken with `TryGet` may be absent, and the
    // methods that use them test for null first.
    _gameConfigs = &resolver.Get<IGameConfigs>();
    _locationsConfigs = &resolver.Get<ILocationsConfigs>();
    _gameProgressController = &resolver.Get<GameProgressController>();
    _levelInfoScreen = &resolver.Get<ILevelInfoScreen>();
    _messagePopupScreen = resolver.TryGet<IMessagePopup>();
    _routinesController = &resolver.Get<Tools::RoutinesController>();
    _timeScaleController = &resolver.Get<Tools::TimeScaleController>();
    _slowMoManager = resolver.TryGet<IGameSlowMoController>();
    _adsConditionsController = resolver.TryGet<IAdsConditionsController>();
    _adsController = resolver.TryGet<IAdsController>();
    _appRatingConditionsController = resolver.TryGet<AppRatingConditionsController>();
    // The field keeps its earlier value when nothing is registered. The handlers call through
    // `_analytics` without a null test, so null must not be stored here.
    if (IGameAnalyticsEvents* analytics = resolver.TryGet<IGameAnalyticsEvents>()) {
        _analytics = analytics;
    }
    Initialize(resolver.Get<Tools::FrameLoopController>());
    Initialize(resolver.Get<LevelsController>());
    Initialize(resolver.Get<IPlayerCharacterController>());
    Initialize(resolver.Get<ILevelCompleteScreen>());
    Initialize(resolver.Get<ILevelFailedScreen>());
}

void GameController::Initialize(Tools::FrameLoopController& frameLoopController)
{
    _subscriptions.Subscribe(frameLoopController.onLateStart, this, &GameController::OnLateStart);
}

void GameController::Initialize(LevelsController& levelsController)
{
    _levelsController = &levelsController;
    // For one load these arrive in the order location, level configuration, level instance. The
    // failure event comes before the load's own callback receives nullptr, and
    // `OnLevelItemLoadFailed` relies on that order.
    _subscriptions.Subscribe(levelsController.onLocationConfigSet, this, &GameController::OnLocationConfigSet);
    _subscriptions.Subscribe(levelsController.onLevelConfigSet, this, &GameController::OnLevelConfigSet);
    _subscriptions.Subscribe(levelsController.onLevelItemSet, this, &GameController::OnLevelItemSet);
    _subscriptions.Subscribe(levelsController.onLevelItemLoadFailed, this, &GameController::OnLevelItemLoadFailed);
}

void GameController::Initialize(IPlayerCharacterController& playerCharacterController)
{
    _playerCharacterController = &playerCharacterController;
    _subscriptions.Subscribe(playerCharacterController.onDead, this, &GameController::OnPlayerCharacterDied);
}

void GameController::Initialize(ILevelCompleteScreen& levelCompleteScreen)
{
    _levelCompleteScreen = &levelCompleteScreen;
    _subscriptions.Subscribe(levelCompleteScreen.onContinueButtonClick, this, &GameController::OnLevelCompleteButtonClick);
}

void GameController::Initialize(ILevelFailedScreen& levelFailedScreen)
{
    _levelFailedScreen = &levelFailedScreen;
    _subscriptions.Subscribe(levelFailedScreen.onRestart, this, &GameController::OnLevelRestart);
    _subscriptions.Subscribe(levelFailedScreen.onContinue, this, &GameController::OnLevelContinue);
}

void GameController::Initialize()
{
    if (_adsController != nullptr) {
        _subscriptions.Subscribe(_adsController->onAdLoaded, this, &GameController::OnAdLoaded);
    }
}

// Subscriptions go first, so no event can start a new load while the routines are being stopped.
// If `OnDestroy` follows, it finds empty handles and a cleared stop flag, so time is not played
// twice.
void GameController::Dispose()
{
    _subscriptions.Clear();
    StopLoadRoutines();
    PlayTimeScale();
}

void GameController::OnDestroy()
{
    // A scene torn down without its context (tests, a failed composition) still must not leave
    // a routine pointing here or game time stopped.
    StopLoadRoutines();
    PlayTimeScale();
}

LevelsController* GameController::GetLevelsController() const
{
    return _levelsController.Get();
}

IPlayerCharacterController* GameController::GetPlayerCharacterController() const
{
    return _playerCharacterController.Get();
}

ILevelItem* GameController::CurrentLevelItem() const
{
    const LevelsController* levels = _levelsController.Get();
    return levels != nullptr ? levels->GetCurrentLevelItem() : nullptr;
}

// Gives 0 when the levels controller is gone, which a caller cannot tell from the real level 0.
int GameController::CurrentLevelIndex() const
{
    const LevelsController* levels = _levelsController.Get();
    return levels != nullptr ? levels->GetCurrentLevelIndex() : 0;
}

ILevelConfig* GameController::CurrentLevelConfig() const
{
    const LevelsController* levels = _levelsController.Get();
    return levels != nullptr ? levels->GetCurrentLevelConfig() : nullptr;
}

ILocationConfig* GameController::CurrentLocationConfig() const
{
    const LevelsController* levels = _levelsController.Get();
    return levels != nullptr ? levels->GetCurrentLocationConfig() : nullptr;
}

// Handlers ---------------------------------------------------------------------------------

void GameController::OnLateStart()
{
    // The result is ignored: false would mean that a load is already running.
    LoadLevelItem();
}

void GameController::OnLocationConfigSet(int /*locationIndex*/, ILocationConfig* config)
{
    _analytics->game_location_set(config);
}

void GameController::OnLocationItemStart(ILocationConfig* config)
{
    _analytics->game_location_start(config);
}

void GameController::OnLocationItemComplete(ILocationConfig* config)
{
    _analytics->game_location_complete(config, 0);
}

void GameController::OnLevelConfigSet(int /*levelIndex*/, ILevelConfig* config)
{
    _analytics->game_level_set(config);
    // The levels controller stores the new index before raising this event, so the banner rule is
    // checked against the level just selected.
    CheckAndShowBanner(EAdPlacement::B_DEFAULT);
}

void GameController::OnLevelItemSet(int /*levelIndex*/, ILevelItem* levelItem)
{
    // Restarts also arrive here with a fresh instance, so both a new level and a restarted one get
    // their continuation back and count time from zero.
    _usingRebornsCount = 0;
    _levelStartTime = Engine::Time::LocalNow();
    if (levelItem == nullptr) {
        return;
    }
    // The instance is announced before it and its first stage are shown. Subscribing now is what
    // lets the first stage be caught by `OnLevelStageItemSet`.
    _subscriptions.Subscribe(levelItem->onStart, this, &GameController::OnLevelItemStart);
    _subscriptions.Subscribe(levelItem->onLevelStageSet, this, &GameController::OnLevelStageItemSet);
    // `OnLevelItemComplete` is overloaded for an item and for a configuration, so the cast picks
    // the item form; without it the member pointer would be ambiguous.
    _subscriptions.Subscribe(levelItem->onComplete, this, static_cast<LevelComplete>(&GameController::OnLevelItemComplete));
    _subscriptions.Subscribe(levelItem->onFailed, this, &GameController::OnLevelItemFailed);
    _subscriptions.Subscribe(levelItem->onHostageDead, this, &GameController::OnHostageCharacterDied);
}

void GameController::OnLevelItemStart(ILevelItem& levelItem)
{
    ILevelConfig* config = levelItem.GetLevelConfig();
    // One save for the pair: the store ends up as two saving calls would leave it.
    _gameProgressController->IncStartedLevels(config, false);
    // This call carries the save for both, so it has to stay after the one above; swapped, the
    // configuration's count would be left unsaved here.
    _gameProgressController->IncStartedLevels(nullptr, true);
    _analytics->game_level_start(config);
}

void GameController::OnLevelStageItemSet(ILevelItem& /*levelItem*/, ILevelStageItem* stageItem)
{
    _analytics->game_level_stage_set(stageItem);
    if (stageItem == nullptr) {
        return;
    }
    // Stage events are joined when the stage becomes current. Its completion drives the loop
    // through `CheckNextStep`, while its failure is just reported, because the level raises its
    // own `onFailed`.
    _subscriptions.Subscribe(stageItem->onStart, this, &GameController::OnLevelStageItemStart);
    _subscriptions.Subscribe(stageItem->onComplete, this, &GameController::OnLevelStageItemComplete);
    _subscriptions.Subscribe(stageItem->onFailed, this, &GameController::OnLevelStageItemFailed);
}

void GameController::OnLevelStageItemStart(ILevelStageItem& stageItem)
{
    _levelStageStartTime = Engine::Time::LocalNow();
    _gameProgressController->IncStartedLevelStages(stageItem.GetLevelConfig(), &stageItem, false);
    _gameProgressController->IncStartedLevelStages(nullptr, nullptr, true);
    _analytics->game_level_stage_start(&stageItem);
}

void GameController::OnLevelStageItemComplete(ILevelStageItem& stageItem)
{
    _gameProgressController->IncCompletedLevelStages(stageItem.GetLevelConfig(), &stageItem, false);
    _gameProgressController->IncCompletedLevelStages(nullptr, nullptr, true);
    _analytics->game_level_stage_complete(&stageItem, SecondsSince(_levelStageStartTime));
    // May load a stage but not replace an existing level: with `loadLevelItem` false,
    // `CheckNextLevelItem` refuses while there is a level. After the last stage the player moves
    // on with the complete screen's button.
    CheckNextStep(false, true);
}

void GameController::OnLevelStageItemFailed(ILevelStageItem& stageItem, EGameFailedReason reason)
{
    _analytics->game_level_stage_failed(&stageItem, reason, SecondsSince(_levelStageStartTime), 0.0f);
}

void GameController::OnLevelCompleteButtonClick()
{
    // The opposite pair of flags: the stage check then returns false in every case, and the next
    // level loads if the current one is complete or missing. The index was already moved on when
    // the level was completed.
    CheckNextStep(true, false);
}

void GameController::OnLevelRestart()
{
    Tools::LogManager::Loggger().Debug("GameController -> OnLevelRestart");
    // `RestartLevel` releases time too, but only after its early return for a missing level; doing
    // it here covers that case.
    PlayTimeScale();
    RestartLevel(false);
}

bool GameController::CheckNextStep(bool loadLevelItem, bool loadLevelStage)
{
    // The stage check comes first and short-circuits, so a level load is not considered once a
    // stage load has begun.
    return CheckNextLevelStageItem(loadLevelStage) || CheckNextLevelItem(loadLevelItem);
}

// An existing level is replaced only when it is complete and `loadLevelItem` is true; with no
// level at all, one is loaded whatever the flag says. True means a load was asked for, and
// `LoadLevelItem` may still refuse it while another runs.
bool GameController::CheckNextLevelItem(bool loadLevelItem)
{
    const ILevelItem* level = CurrentLevelItem();
    if (level != nullptr && (!level->IsComplete() || !loadLevelItem)) {
        return false;
    }
    LoadLevelItem();
    return true;
}

// Death and continuation -------------------------------------------------------------------

void GameController::OnPlayerCharacterDied(IDamageableItem& /*item*/)
{
    Tools::LogManager::Loggger().Debug("GameController -> OnPlayerCharacterDied");
    ILevelItem* level = CurrentLevelItem();
    // A death counts only in a level and stage that are switched on and undecided. For example, a
    // player dying after `LoadLevelItem` has switched the old level off changes nothing.
    if (level == nullptr || !level->IsActive() || level->IsComplete() || level->IsFailed()) {
        return;
    }
    ILevelStageItem* stage = level->GetCurrentStageItem();
    if (stage == nullptr || !stage->IsActive() || stage->IsComplete() || stage->IsFailed()) {
        return;
    }
    // One continuation per level instance, and none in a boss fight. With a count of 0 the first
    // death brings the offer; once accepted the count is 1, and the next death fails the stage
    // directly.
    if (_usingRebornsCount <= 0 && !IsBossFight(*level)) {
        ShowFailedScreenForContinue(*stage, EGameFailedReason::PLAYER_DIED);
    } else {
        stage->SetAsFailed(EGameFailedReason::PLAYER_DIED);
    }
}

void GameController::OnHostageCharacterDied(ILevelItem& levelItem, ILevelStageItem& stageItem,
    ICharacterController& /*hostage*/)
{
    Tools::LogManager::Loggger().Debug("LevelItem -> OnHostageDied");
    // As for the player's death: a hostage lost after its stage was cleared, or once the
    // level is won or lost, changes nothing, and the player is never left switched off.
    if (!levelItem.IsActive() || levelItem.IsComplete() || levelItem.IsFailed()) {
        return;
    }
    if (stageItem.IsComplete() || stageItem.IsFailed()) {
        return;
    }
    // The same rule as for the player's death, on the same counter: a continuation spent on the
    // player leaves none for a hostage in this level, and the other way round.
    if (_usingRebornsCount > 0 || IsBossFight(levelItem)) {
        stageItem.SetAsFailed(EGameFailedReason::HOSTAGE_DIED);
    } else {
        ShowFailedScreenForContinue(stageItem, EGameFailedReason::HOSTAGE_DIED);
    }
}

void GameController::ShowFailedScreenForContinue(ILevelStageItem& stageItem, EGameFailedReason reason)
{
    if (IPlayerCharacterController* player = _playerCharacterController.Get()) {
        player->SetActive(false, false);
    }
    StopTimeScale();
    // Must be stored, with time already stopped, before the screen is shown. The screen may answer
    // from inside `DoShow`, and `OnLevelContinue` then needs both the stage to fail and a stop to
    // release.
    _failedLevelStageItem = &stageItem;
    // Without a rewarded ad the screen answers `onContinue(reason, false)` before it appears,
    // which releases the stop again and fails the stage.
    if (ILevelFailedScreen* screen = _levelFailedScreen.Get()) {
        screen->DoShow(reason, true, true, nullptr);
    }
}

void GameController::OnLevelContinue(EGameFailedReason reason, bool success)
{
    Tools::LogManager::Loggger().Debug("GameController -> OnLevelContinue");
    // Released before any of the returns below, so that no outcome of the offer leaves the game
    // frozen.
    PlayTimeScale();
    // A restart may have destroyed the stage, or something else may have decided it, while the
    // offer was open; the answer then has nothing left to act on.
    ILevelStageItem* stage = _failedLevelStageItem.Get();
    if (stage == nullptr || stage->IsComplete() || stage->IsFailed()) {
        return;
    }
    if (!success) {
        stage->SetAsFailed(reason);
        return;
    }
    // Counted only for an accepted offer. The level instance stays the same, so `OnLevelItemSet`
    // does not reset the count before the next death.
    _usingRebornsCount += 1;
    IPlayerCharacterController* player = _playerCharacterController.Get();
    switch (reason) {
    // Both outcomes undo the switching off done in `ShowFailedScreenForContinue`. After a lost
    // hostage the player is alive and is just switched on again, whereas a dead player has to be
    // reborn.
    case EGameFailedReason::HOSTAGE_DIED:
        if (player != nullptr) {
            player->SetActive(true, false);
        }
        stage->RebornHostages();
        break;
    case EGameFailedReason::PLAYER_DIED:
        if (player != nullptr) {
            player->Reborn();
        }
        stage->KillAllEnemies();
        break;
    case EGameFailedReason::NONE:
        break;
    }
}

void GameController::OnLevelItemFailed(ILevelItem& levelItem, EGameFailedReason reason)
{
    _analytics->game_level_failed(levelItem.GetLevelConfig(), SecondsSince(_levelStartTime),
        GetStageProgress(levelItem), reason, _usingRebornsCount);
    VibrationController::TryPlay(EVibrationType::Failure);
    if (ILevelFailedScreen* screen = _levelFailedScreen.Get()) {
        // The second argument is false here and true in `ShowFailedScreenForContinue`: the stage
        // has already been decided, and this is the final result rather than an offer.
        screen->DoShow(reason, false, true, nullptr);
    }
    // A failure does not move the index, so the ad rule sees the failed level itself, unlike after
    // a completion.
    CheckAndShowInterstitialAd(EAdPlacement::I_LEVEL_FAILED);
}

// Completion -------------------------------------------------------------------------------

void GameController::OnLevelItemComplete(ILevelItem& levelItem)
{
    // Progress is saved and the index moved before anything is shown, so a run that ends on the
    // complete screen resumes at the next level.
    OnLevelItemComplete(levelItem.GetLevelConfig());
    // The rescue runs even when the level was won before its last stage was reached.
    if (ILevelStageItem* last = levelItem.GetLastLevelStageItem(); last != nullptr && !last->IsComplete()) {
        // If this raises the stage's completion event, no load follows as long as the level
        // reports itself complete: both checks behind `CheckNextStep(false, true)` then return
        // false.
        last->SetAsComplete();
    }
    PlayLevelItemComplete(levelItem);
}

void GameController::OnLevelItemComplete(ILevelConfig* config)
{
    // The counters and the next level are written together in one save.
    _gameProgressController->IncCompletedLevels(config, false);
    // Saves here only without a configuration, because `SetLevelAsComplete` is then skipped. With
    // one, that later call does the saving for the whole group.
    _gameProgressController->IncCompletedLevels(nullptr, config == nullptr);
    if (config != nullptr) {
        _gameProgressController->SetLevelAsComplete(*config, true);
    }
    ILocationConfig* location = CurrentLocationConfig();
    // The location counter is saved before the index moves on, so a run stopped here resumes
    // in the next location with the completion counted.
    if (config != nullptr && location != nullptr && !location->HasLevelConfig(config->GetLocationLevelIndex() + 1)) {
        // Reached when the location has no level after this one. In a location with levels 0 to 9,
        // completing 9 asks for 10 and counts the location, while completing 4 finds 5 and does
        // not.
        _gameProgressController->SetLocationAsComplete(*location, true);
        OnLocationItemComplete(location);
    }
    if (LevelsController* levels = _levelsController.Get()) {
        // From here `CurrentLevelIndex` names the next level, while the current configuration
        // stays the completed one until the next load selects another. That is why the report
        // below uses the `config` parameter.
        levels->IncNextLevelIndex();
    }
    _analytics->game_level_complete(config, SecondsSince(_levelStartTime), _usingRebornsCount);
    VibrationController::TryPlay(EVibrationType::MediumImpact);
}

void GameController::PlayLevelItemComplete(ILevelItem& levelItem)
{
    // The callback holds `Ref`s and tests the controller on entry, so it does nothing if it runs
    // after the controller has been destroyed.
    const Engine::Ref<GameController> self(this);
    const Engine::Ref<ILevelItem> level(&levelItem);
    CheckLevelCompleteRewards(levelItem, [self, level] {
        GameController* controller = self.Get();
        if (controller == nullptr) {
            return;
        }
        if (ILevelCompleteScreen* screen = controller->_levelCompleteScreen.Get()) {
            screen->DoShow(level.Get(), nullptr);
        }
        // The current index is already the next level's: the prompt and the ad count from it.
        if (!controller->CheckAndShowAppRateScreen()) {
            // The ad is tried only when the rating prompt did not appear, so the two do not come
            // up together over the complete screen.
            controller->CheckAndShowInterstitialAd(EAdPlacement::I_LEVEL_COMPLETE);
        }
    });
}

void GameController::CheckLevelCompleteRewards(ILevelItem& /*levelItem*/, std::function<void()> callback)
{
    // Calls back at once, so the complete screen opens within the completion event. Code put in
    // front of this must still call back exactly once, or the player gets no complete screen. The
    // test matters because calling an empty `std::function` throws.
    if (callback) {
        callback();
    }
}

// Loading levels ---------------------------------------------------------------------------

bool GameController::LoadLevelItem()
{
    // The flag stays set until the level has been shown, the load has failed, or a restart has
    // replaced it. A second press of the continue button meanwhile changes nothing.
    if (_isLoading) {
        return false;
    }
    StopLoadRoutines();
    _isLoading = true;
    const float delay = _gameConfigs->LevelsChangeDelay();
    const int levelIndex = CurrentLevelIndex();
    // Null on the first load: the levels controller knows the stored index by then, but selects a
    // configuration only inside `LoadCurrentLevelItem`.
    ILevelConfig* config = CurrentLevelConfig();
    if (ILevelItem* level = CurrentLevelItem()) {
        // The old instance stays until the levels controller destroys it; switched off, it no
        // longer counts deaths while the information screen is coming up.
        level->SetActive(false, false);
    }
    // Numbers this load so that late results can be recognised. If load 3 is still under way when
    // a restart takes number 4, the callback of load 3 finds 3 against 4 and is dropped.
    const int request = ++_loadLevelItemRequest;
    const Engine::Ref<GameController> self(this);
    auto loaded = [self, request](ILevelItem* level) {
        GameController* controller = self.Get();
        if (controller != nullptr && request == controller->_loadLevelItemRequest) {
            controller->OnLevelItemLoaded(level);
        }
    };
    if (ILevelInfoScreen* screen = _levelInfoScreen.Get()) {
        // Loading begins from the screen's callback, so the screen is up before the old level is
        // taken away. `OnLevelItemLoaded` hides it again.
        screen->DoShow(levelIndex, config, true, [self, delay, loaded] {
            if (GameController* controller = self.Get()) {
                controller->LoadLevelItem(delay, loaded);
            }
        });
    }
    return true;
}

void GameController::LoadLevelItem(float delaySeconds, LevelItemCallback callback)
{
    Tools::RoutinesController* routines = _routinesController.Get();
    if (routines == nullptr) {
        return;
    }
    // Remembered because a routine without a delay may run to its end inside `StartSceneRoutine`.
    // If load 5 fails there and starts load 6, the handle of 6 is already stored and 5 must not
    // overwrite it.
    const int request = _loadLevelItemRequest;
    const Engine::RoutineHandle handle =
        routines->StartSceneRoutine(LoadLevelItemRoutine(Engine::Ref<GameController>(this), delaySeconds,
            std::move(callback)));
    // A load that failed at once may have started the next one already; keep only its handle.
    if (request == _loadLevelItemRequest) {
        _loadLevelItemRoutine = handle;
    }
}

Engine::Routine GameController::LoadLevelItemRoutine(Engine::Ref<GameController> self, float delaySeconds,
    LevelItemCallback callback)
{
    // The routine works through `self`, a copy kept in the coroutine frame, because the controller
    // may be destroyed during the wait. That is also why the pointer is fetched after the wait and
    // not before.
    if (delaySeconds > 0.0f) {
        co_await Engine::Seconds(delaySeconds);
    }
    GameController* controller = self.Get();
    LevelsController* levels = controller != nullptr ? controller->_levelsController.Get() : nullptr;
    if (levels != nullptr) {
        levels->LoadCurrentLevelItem(std::move(callback));
    }
}

void GameController::OnLevelItemLoaded(ILevelItem* levelItem)
{
    _loadLevelItemRoutine = {};
    // A level that could not be shown was handled by `OnLevelItemLoadFailed` already.
    if (levelItem == nullptr) {
        // Reached when the failure started no further load, as after the last permitted attempt;
        // otherwise the request number has changed and the callback was dropped earlier.
        return;
    }
    // The count is of failures in a row, so one level that loads gives the next broken one a full
    // set of attempts again.
    _failedLevelLoadsCount = 0;
    // The new level is left switched off while the information screen is still in front of it.
    levelItem->SetActive(false, false);
    _isLoading = false;
    if (ILevelInfoScreen* screen = _levelInfoScreen.Get()) {
        screen->DoHide(true, nullptr);
    }
}

void GameController::OnLevelItemLoadFailed(int levelIndex, ILevelConfig* config)
{
    const std::string path = config != nullptr ? config->GetAssetPath() : std::string();
    Tools::LogManager::Loggger().Error("GameController -> OnLevelItemLoadFailed -> levelIndex = {0} -> path = '{1}'", levelIndex, path);
    StopLoadRoutines();
    // Opens the gate for the `LoadLevelItem` call at the end, which would otherwise return false
    // and end the chain of attempts.
    _isLoading = false;
    ++_failedLevelLoadsCount;
    ShowMessage(MessageTexts::SomethingWentWrong);
    // One attempt per level of the list: once all have failed in a row there is nothing left
    // to try, and trying again would only spin.
    const int levelsCount = _locationsConfigs != nullptr ? _locationsConfigs->GetLevelsCount() : 0;
    // With 3 levels, failures 1 and 2 each move on to the next level and failure 3 stops. Without
    // a location list the count is 0, so the first failure stops. The limit also ends the attempts
    // when the index can grow no further.
    if (_failedLevelLoadsCount >= levelsCount) {
        Tools::LogManager::Loggger().Error("GameController -> OnLevelItemLoadFailed -> none of the {0} levels could be loaded", levelsCount);
        return;
    }
    if (LevelsController* levels = _levelsController.Get()) {
        levels->IncNextLevelIndex();
    }
    // Takes a new request number, so the nullptr callback that follows for the failed load is
    // ignored and cannot disturb this one.
    LoadLevelItem();
}

bool GameController::RestartLevel(bool /*force*/)
{
    ILevelItem* level = CurrentLevelItem();
    if (level == nullptr) {
        return false;
    }
    // Read before the level is switched off below; after that the test would fail and the restart
    // would go unreported.
    if (level->IsActive()) {
        _analytics->game_level_restart(level->GetLevelConfig(), SecondsSince(_levelStartTime), GetStageProgress(*level),
            _usingRebornsCount);
    }
    StopLoadRoutines();
    // A restart from the top bar may come while the continuation offer holds game time; the
    // fresh level must not start frozen.
    PlayTimeScale();
    level->SetActive(false, false);
    if (IPlayerCharacterController* player = _playerCharacterController.Get()) {
        player->SetActive(false, false);
    }
    // Supersedes a level load in flight as well as an earlier restart; the number is tested both
    // when the screen is up and when the fresh instance arrives.
    const int request = ++_loadLevelItemRequest;
    const Engine::Ref<GameController> self(this);
    if (ILevelInfoScreen* screen = _levelInfoScreen.Get()) {
        screen->DoShow(CurrentLevelIndex(), CurrentLevelConfig(), true, [self, request] {
            GameController* controller = self.Get();
            LevelsController* owner = controller != nullptr ? controller->_levelsController.Get() : nullptr;
            if (owner == nullptr || request != controller->_loadLevelItemRequest) {
                return;
            }
            const bool restarting = owner->RestartLevelItem([self, request](ILevelItem* restarted) {
                GameController* restarter = self.Get();
                // A null level needs no handling here, because the levels controller has already
                // raised its failure event and `OnLevelItemLoadFailed` has chosen what comes next.
                if (restarter == nullptr || request != restarter->_loadLevelItemRequest || restarted == nullptr) {
                    return;
                }
                restarted->SetActive(false, false);
                // The restart superseded any level or stage load still in flight, and those
                // will never report back.
                restarter->_isLoading = false;
                if (ILevelInfoScreen* info = restarter->_levelInfoScreen.Get()) {
                    info->DoHide(true, nullptr);
                }
            });
            // Without a level left to restart nothing would ever lift the information screen:
            // the current level is loaded afresh instead. (Without a cached template the levels
            // controller has begun that load itself, and it answers the callback above.)
            if (!restarting && owner->GetCurrentLevelItem() == nullptr) {
                // The flag may still be set by the load this restart superseded, and
                // `LoadLevelItem` would then refuse to start.
                controller->_isLoading = false;
                controller->LoadLevelItem();
            }
        });
    }
    return true;
}

// Loading stages ---------------------------------------------------------------------------

bool GameController::CheckNextLevelStageItem(bool loadLevelStage)
{
    ILevelItem* level = CurrentLevelItem();
    if (level == nullptr || level->IsComplete()) {
        return false;
    }
    const ILevelStageItem* stage = level->GetCurrentStageItem();
    // A stage that is switched on and not complete is still being played and must not be replaced;
    // a complete or switched-off one may be.
    if (stage == nullptr || (!stage->IsComplete() && stage->IsActive())) {
        return false;
    }
    if (level->GetNextAvailableLevelStageItem(nullptr) == nullptr) {
        return false;
    }
    // Tested after the state checks and before any side effect, so the complete screen's button
    // falls through to the level check without starting a stage.
    if (!loadLevelStage) {
        return false;
    }
    // Holds off level loads until `OnLevelStageItemLoaded` or the routine's early exit clears it.
    _isLoading = true;
    LoadStageItem(*level, 0.0f);
    return true;
}

void GameController::LoadStageItem(ILevelItem& levelItem, float delaySeconds)
{
    Tools::RoutinesController* routines = _routinesController.Get();
    if (routines == nullptr) {
        return;
    }
    // Ends an earlier stage load that is still waiting, so that two routines cannot both advance
    // the level. Stopping is attempted only while there is a scheduler, as in `StopLoadRoutines`.
    if (Engine::Scheduler::HasCurrent()) {
        routines->StopSceneRoutine(_loadLevelStageRoutine);
    }
    _loadLevelStageRoutine = routines->StartSceneRoutine(
        LoadStageItemRoutine(Engine::Ref<GameController>(this), Engine::Ref<ILevelItem>(&levelItem), delaySeconds));
}

Engine::Routine GameController::LoadStageItemRoutine(Engine::Ref<GameController> self,
    Engine::Ref<ILevelItem> levelItem, float delaySeconds)
{
    // Also a wait of 0: the stage that just completed finishes its own handling first.
    co_await Engine::Seconds(delaySeconds);
    GameController* controller = self.Get();
    if (controller == nullptr) {
        co_return;
    }
    // Looked up again after the wait, since the level may have been destroyed or its remaining
    // stages used up in the meantime.
    ILevelItem* level = levelItem.Get();
    if (level == nullptr || level->GetNextAvailableLevelStageItem(nullptr) == nullptr) {
        // Nothing is left to show, so nothing would ever report back.
        controller->_loadLevelStageRoutine = {};
        controller->_isLoading = false;
        co_return;
    }
    level->LoadNextStageItem([self](ILevelStageItem& stage) {
        if (GameController* owner = self.Get()) {
            owner->OnLevelStageItemLoaded(stage);
        }
    });
}

void GameController::OnLevelStageItemLoaded(ILevelStageItem& /*stageItem*/)
{
    _loadLevelStageRoutine = {};
    _isLoading = false;
}

void GameController::StopLoadRoutines()
{
    // Stops the waiting routines and forgets their handles, but leaves `_isLoading` to the
    // callers. A template load already handed to the levels controller goes on, and its result is
    // filtered by the request number.
    Tools::RoutinesController* routines = _routinesController.Get();
    if (routines != nullptr && Engine::Scheduler::HasCurrent()) {
        routines->StopSceneRoutine(_loadLevelItemRoutine);
        routines->StopSceneRoutine(_loadLevelStageRoutine);
    }
    _loadLevelItemRoutine = {};
    _loadLevelStageRoutine = {};
}

// Ads and rating ---------------------------------------------------------------------------

bool GameController::CheckAndShowInterstitialAd(EAdPlacement placement)
{
    return CheckAndShowInterstitialAd(CurrentLevelIndex(), placement);
}

bool GameController::CheckAndShowInterstitialAd(int levelIndex, EAdPlacement placement)
{
    // Without ads, their conditions or a finished initialisation nothing is shown, and the caller
    // simply carries on.
    if (_adsController == nullptr || _adsConditionsController == nullptr || !_adsController->IsInitialized()) {
        return false;
    }
    if (!_adsConditionsController->CanShowInterstitialByLevel(levelIndex, placement, true)) {
        return false;
    }
    return _adsController->ShowInterstitial(placement, nullptr);
}

bool GameController::CheckAndShowBanner(EAdPlacement placement)
{
    return CheckAndShowBanner(CurrentLevelIndex(), placement);
}

bool GameController::CheckAndShowBanner(int levelIndex, EAdPlacement placement)
{
    if (_adsController == nullptr || _adsConditionsController == nullptr || !_adsController->IsInitialized()) {
        return false;
    }
    // Decided first because it settles both directions. A showing banner is kept when allowed and
    // hidden when not; a missing one is requested only when allowed.
    const bool allowed = _adsConditionsController->CanShowBannerByLevel(levelIndex, placement, false);
    if (_adsController->IsBannerAdShowing(EAdPlacement::NONE)) {
        if (allowed) {
            return true;
        }
        _adsController->HideBannerAd(placement);
        return false;
    }
    if (!allowed) {
        return false;
    }
    _adsController->ShowBannerAd(placement);
    return true;
}

void GameController::OnAdLoaded(EAdType adType)
{
    if (adType == EAdType::BANNER) {
        OnBannerLoaded();
    }
}

void GameController::OnBannerLoaded()
{
    // A banner that finishes loading after the level was selected gets its check here, while one
    // already on screen is left as it is.
    if (_adsController != nullptr && !_adsController->IsBannerAdShowing(EAdPlacement::NONE)) {
        CheckAndShowBanner(EAdPlacement::B_DEFAULT);
    }
}

bool GameController::CheckAndShowAppRateScreen(const ILevelConfig& config)
{
    // After a completion this differs from the form without arguments: when level 7 has just been
    // completed, its configuration still says 7 while the current index is 8.
    return CheckAndShowAppRateScreen(config.GetLevelIndex());
}

bool GameController::CheckAndShowAppRateScreen()
{
    return CheckAndShowAppRateScreen(CurrentLevelIndex());
}

bool GameController::CheckAndShowAppRateScreen(int levelIndex)
{
    // Without a rating controller this is false, which lets `PlayLevelItemComplete` go on to the
    // ad.
    return _appRatingConditionsController != nullptr && _appRatingConditionsController->ShowIfNeeded(levelIndex);
}

// Time -------------------------------------------------------------------------------------

void GameController::StopTimeScale()
{
    if (IGameSlowMoController* slowMo = _slowMoManager.Get()) {
        slowMo->PauseSlowMo();
    }
    // The flag pairs each stop with one play: two stops in a row reach the time controller once,
    // and one `PlayTimeScale` undoes them. The slow motion pause above is outside this guard and
    // is sent on every call.
    if (!_isStopTimeScale && _timeScaleController != nullptr) {
        _isStopTimeScale = true;
        _timeScaleController->Stop(false);
    }
}

void GameController::PlayTimeScale()
{
    if (IGameSlowMoController* slowMo = _slowMoManager.Get()) {
        slowMo->UnpauseSlowMo();
    }
    // This runs on many paths where nothing was stopped, such as an ordinary restart. The flag
    // keeps it from calling `Play` for a stop this controller did not make.
    if (_isStopTimeScale && _timeScaleController != nullptr) {
        _isStopTimeScale = false;
        _timeScaleController->Play(false);
    }
}

// Helpers ----------------------------------------------------------------------------------

float GameController::GetStageProgress(const ILevelItem& levelItem)
{
    // One stage is left out of the total. With 4 stages and 1 completed the result is 1 / 3, about
    // 0.33; a level with one stage or none gives 0 and avoids dividing by zero.
    const int fightingStages = levelItem.GetStagesCount() - 1;
    if (fightingStages <= 0) {
        return 0.0f;
    }
    return static_cast<float>(levelItem.GetCompletedStagesCount()) / static_cast<float>(fightingStages);
}

bool GameController::IsBossFight(const ILevelItem& levelItem) const
{
    const ILevelConfig* config = levelItem.GetLevelConfig();
    // A level without a configuration counts as an ordinary one, so a death there can still bring
    // the continuation offer.
    return config != nullptr && config->GetLevelType() == ELevelType::BOSS_FIGHT;
}

int GameController::SecondsSince(double localTime)
{
    const double seconds = Engine::Time::LocalNow() - localTime;
    // Part of a second counts as a whole one: 12.1 becomes 13 and 12.0 stays 12. A zero or
    // negative difference gives 0, so reports carry no negative duration.
    return seconds > 0.0 ? static_cast<int>(std::ceil(seconds)) : 0;
}

void GameController::ShowMessage(std::string_view message) const
{
    // The popup is optional; without it the message is dropped and the load handling goes on
    // unchanged.
    if (IMessagePopup* popup = _messagePopupScreen.Get()) {
        popup->DoShow(std::string(message), false, nullptr);
    }
}

} // namespace Quillmont::PulpBlitz::Game
