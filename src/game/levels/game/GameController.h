#pragma once

#include "engine/di/InterfaceList.h"
#include "engine/di/Lifecycle.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"
#include "game/levels/EGameFailedReason.h"
#include "services/ads/EAdPlacement.h"
#include "services/ads/EAdType.h"
#include "game/levels/game/IGameLevelRestarter.h"
#include "game/levels/game/NullGameAnalyticsEvents.h"

#include <functional>
#include <string_view>

namespace Quillmont::Tools {
class FrameLoopController;
class RoutinesController;
class TimeScaleController;
} // namespace Quillmont::Tools

namespace Quillmont::PulpBlitz::Game {

class GameProgressController;
class ICharacterController;
class IDamageableItem;
class IAdsConditionsController;
class IAdsController;
class AppRatingConditionsController;
class IGameConfigs;
class IGameSlowMoController;
class ILevelCompleteScreen;
class ILevelConfig;
class ILevelFailedScreen;
class ILevelInfoScreen;
class ILevelItem;
class ILevelStageItem;
class ILocationConfig;
class ILocationsConfigs;
class IMessagePopup;
class IPlayerCharacterController;
class LevelsController;

/// The game scene's level loop. It covers the screen with the level information screen, has
/// the levels controller load the current level after `LevelsChangeDelay`, uncovers it, and
/// then follows what the level reports: it counts progress, loads the next stage as soon as a
/// stage is complete, saves a completed level and shows the level-complete screen, offers one
/// continuation per level after a death outside boss fights (game time stopped while the offer
/// is open), fails the level otherwise, restarts it on request and loads the next level when
/// the player continues from the level-complete screen. It never starts a level or a stage
/// itself: the player character does, on the first tap and on arriving at each stage.
///
/// A level asset that cannot be played (missing, broken, without stages) is logged with its
/// path, the message pop-up says "Something went wrong", and the loop moves on to the next
/// level index without saving progress for the broken one. When every level of the location
/// list has failed in a row, the information screen stays up and nothing is retried.
///
/// Placed in the game scene, bound by its scene installer (also as the `IGameLevelRestarter`
/// of the in-game restart button) and injected with everything it uses. Ads, the rate-us
/// prompt, slow motion and analytics are optional: when the container has none of them bound
/// their calls are skipped (analytics go to `NullGameAnalyticsEvents`). Main thread only.
class GameController : public Engine::Component,
                       public IGameLevelRestarter,
                       public Engine::Di::IInitializable,
                       public Engine::Di::IDisposable {
public:
    using Interfaces = Engine::Di::InterfaceList<IGameLevelRestarter>;
    /// Receives the level shown by a load or restart, or nullptr when it could not be shown.
    using LevelItemCallback = std::function<void(ILevelItem*)>;

    /// A level or stage load is under way: from `LoadLevelItem` until the new level is shown,
    /// and from a stage load request until that stage is shown.
    [[nodiscard]] bool IsLoading() const { return _isLoading; }
    /// Continuations used in the current level instance.
    [[nodiscard]] int GetUsingRebornsCount() const { return _usingRebornsCount; }
    /// This controller holds one of the time-scale controller's stops.
    [[nodiscard]] bool IsStopTimeScale() const { return _isStopTimeScale; }

    // Composition.
    /// Resolves every collaborator (the optional ones with `TryGet`) and runs the injection
    /// methods in their wiring order.
    void Inject(Engine::Di::Resolver& resolver) override;
    /// Unsubscribes, stops the pending loads and releases a held time-scale stop.
    void Dispose() override;
    /// Starts the level loop at the dispatcher's late start.
    virtual void Initialize(Tools::FrameLoopController& frameLoopController);
    /// Follows the location, level configuration, level instance and load-failure events.
    virtual void Initialize(LevelsController& levelsController);
    /// Follows the player's death.
    virtual void Initialize(IPlayerCharacterController& playerCharacterController);
    /// Follows the continue button.
    virtual void Initialize(ILevelCompleteScreen& levelCompleteScreen);
    /// Follows the restart and continuation answers.
    virtual void Initialize(ILevelFailedScreen& levelFailedScreen);
    /// Listens to the ads controller's loaded ads, when there is one.
    void Initialize() override;
    void OnDestroy() override;

    // Handlers.
    virtual void OnLateStart();
    /// Loads the next stage (`loadLevelStage`) or, when none is left, the next level
    /// (`loadLevelItem`); true when a load began.
    virtual bool CheckNextStep(bool loadLevelItem, bool loadLevelStage);
    virtual void OnLevelRestart();
    virtual void OnLevelCompleteButtonClick();
    /// The failed screen's answer to the continuation offer.
    virtual void OnLevelContinue(EGameFailedReason reason, bool success);
    virtual void OnPlayerCharacterDied(IDamageableItem& item);
    /// A hostage died: like the player's death it fails or offers a continuation, and it is
    /// ignored once its stage is cleared or failed, or the level is over or not started.
    virtual void OnHostageCharacterDied(ILevelItem& levelItem, ILevelStageItem& stageItem,
        ICharacterController& hostage);
    virtual void OnLocationConfigSet(int locationIndex, ILocationConfig* config);
    /// Nothing calls it; kept for a location start event.
    virtual void OnLocationItemStart(ILocationConfig* config);
    virtual void OnLocationItemComplete(ILocationConfig* config);
    /// Restarts the current level on a fresh instance behind the information screen; false
    /// without a current level. Releases a time stop this controller holds (a restart may come
    /// while the continuation offer is open). When the level is gone by the time the screen is
    /// up, the current level is loaded afresh instead. `force` has no effect.
    bool RestartLevel(bool force) override;
    /// Starts loading the current level behind the information screen; false while a load is
    /// under way.
    virtual bool LoadLevelItem();
    /// Waits `delaySeconds` of game time on a scene routine, then has the levels controller load
    /// the current level and calls `callback` with it.
    virtual void LoadLevelItem(float delaySeconds, LevelItemCallback callback);
    virtual void OnLevelConfigSet(int levelIndex, ILevelConfig* config);
    virtual void OnLevelItemSet(int levelIndex, ILevelItem* levelItem);
    /// The levels controller could not produce a playable level for `levelIndex`.
    virtual void OnLevelItemLoadFailed(int levelIndex, ILevelConfig* config);
    virtual void OnLevelItemStart(ILevelItem& levelItem);
    virtual void OnLevelItemComplete(ILevelItem& levelItem);
    /// Progress, counters and the next level index for a completed level.
    virtual void OnLevelItemComplete(ILevelConfig* config);
    virtual void OnLevelItemFailed(ILevelItem& levelItem, EGameFailedReason reason);
    /// Loads the next level when the current one is complete (or there is none) and
    /// `loadLevelItem` is set; true when it did.
    virtual bool CheckNextLevelItem(bool loadLevelItem);
    virtual void OnLevelStageItemSet(ILevelItem& levelItem, ILevelStageItem* stageItem);
    virtual void OnLevelStageItemStart(ILevelStageItem& stageItem);
    virtual void OnLevelStageItemComplete(ILevelStageItem& stageItem);
    virtual void OnLevelStageItemFailed(ILevelStageItem& stageItem, EGameFailedReason reason);
    /// Loads the level's next stage when its current one is done; true when a load began.
    virtual bool CheckNextLevelStageItem(bool loadLevelStage);
    /// Waits `delaySeconds` of game time (also for 0: the stage loads in a later frame), then
    /// has the level show its next stage.
    virtual void LoadStageItem(ILevelItem& levelItem, float delaySeconds);
    /// The level-complete screen, then the rate-us prompt or an interstitial.
    virtual void PlayLevelItemComplete(ILevelItem& levelItem);
    /// Hook for rewards before the level-complete screen; calls `callback` at once.
    virtual void CheckLevelCompleteRewards(ILevelItem& levelItem, std::function<void()> callback);
    virtual bool CheckAndShowInterstitialAd(EAdPlacement placement);
    virtual bool CheckAndShowInterstitialAd(int levelIndex, EAdPlacement placement);
    virtual bool CheckAndShowBanner(EAdPlacement placement);
    virtual bool CheckAndShowBanner(int levelIndex, EAdPlacement placement);
    virtual void OnAdLoaded(EAdType adType);
    virtual void OnBannerLoaded();
    virtual bool CheckAndShowAppRateScreen(const ILevelConfig& config);
    virtual bool CheckAndShowAppRateScreen();
    virtual bool CheckAndShowAppRateScreen(int levelIndex);
    /// Releases this controller's time-scale stop, if it holds one.
    virtual void PlayTimeScale();
    /// Takes one time-scale stop, unless this controller holds one already.
    virtual void StopTimeScale();

    /// `completed / (stages - 1)`: the share of the fighting stages done, the last stage being
    /// the rescue. 0 for a level of one stage or none.
    [[nodiscard]] static float GetStageProgress(const ILevelItem& levelItem);

protected:
    virtual Engine::Routine LoadLevelItemRoutine(Engine::Ref<GameController> self, float delaySeconds,
        LevelItemCallback callback);
    virtual Engine::Routine LoadStageItemRoutine(Engine::Ref<GameController> self,
        Engine::Ref<ILevelItem> levelItem, float delaySeconds);

    /// The new level is on screen: hide the information screen.
    virtual void OnLevelItemLoaded(ILevelItem* levelItem);
    /// The level's next stage is on screen.
    virtual void OnLevelStageItemLoaded(ILevelStageItem& stageItem);

    [[nodiscard]] LevelsController* GetLevelsController() const;
    [[nodiscard]] IPlayerCharacterController* GetPlayerCharacterController() const;
    [[nodiscard]] bool IsBossFight(const ILevelItem& levelItem) const;
    [[nodiscard]] static int SecondsSince(double localTime);

private:
    void StopLoadRoutines();
    void ShowFailedScreenForContinue(ILevelStageItem& stageItem, EGameFailedReason reason);
    void ShowMessage(std::string_view message) const;
    // What the levels controller holds; none (index 0) once it is gone.
    [[nodiscard]] ILevelItem* CurrentLevelItem() const;
    [[nodiscard]] int CurrentLevelIndex() const;
    [[nodiscard]] ILevelConfig* CurrentLevelConfig() const;
    [[nodiscard]] ILocationConfig* CurrentLocationConfig() const;

    IGameConfigs* _gameConfigs = nullptr;
    ILocationsConfigs* _locationsConfigs = nullptr;
    GameProgressController* _gameProgressController = nullptr;
    Engine::Ref<IPlayerCharacterController> _playerCharacterController;
    Engine::Ref<LevelsController> _levelsController;
    Engine::Ref<ILevelCompleteScreen> _levelCompleteScreen;
    Engine::Ref<ILevelFailedScreen> _levelFailedScreen;
    Engine::Ref<ILevelInfoScreen> _levelInfoScreen;
    Engine::Ref<IMessagePopup> _messagePopupScreen;
    Engine::Ref<Tools::RoutinesController> _routinesController;
    Tools::TimeScaleController* _timeScaleController = nullptr;
    // The slow-motion manager is a scene object that may be freed before this controller.
    Engine::Ref<IGameSlowMoController> _slowMoManager;
    IAdsConditionsController* _adsConditionsController = nullptr;
    IAdsController* _adsController = nullptr;
    AppRatingConditionsController* _appRatingConditionsController = nullptr;
    /// Never null: the null analytics until the container binds real ones.
    IGameAnalyticsEvents* _analytics = &NullGameAnalyticsEvents::Shared();

    bool _isLoading = false;
    /// Local wall-clock seconds (durations are reported in whole seconds, rounded up).
    double _levelStartTime = Engine::Time::LocalNow();
    double _levelStageStartTime = Engine::Time::LocalNow();
    bool _isStopTimeScale = false;
    Engine::Ref<ILevelStageItem> _failedLevelStageItem;
    int _usingRebornsCount = 0;
    Engine::RoutineHandle _loadLevelItemRoutine;
    Engine::RoutineHandle _loadLevelStageRoutine;
    /// Grows with every level load started, so a handle is kept only for the newest one.
    int _loadLevelItemRequest = 0;
    /// Levels that failed to load since the last one that was shown.
    int _failedLevelLoadsCount = 0;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
