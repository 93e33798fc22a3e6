#pragma once

#include "engine/di/InterfaceList.h"
#include "game/levels/EGameResult.h"
#include "game/levels/game/IGameAnalyticsEvents.h"
#include "services/analytics/AnalyticsController.h"

namespace Quillmont::PulpBlitz::Game {

class GameProgressController;

/// The game's level and location events, and the current level's data appended to the rating
/// and video-ad events of other controllers. Initialised by the container, so it is the one
/// that starts analytics once the consent gate is open. Main thread only.
class GameAnalyticsController : public AnalyticsController<GameAnalyticsController>, public IGameAnalyticsEvents {
public:
    using Interfaces = Engine::Di::InterfaceList<IGameAnalyticsEvents>;

    void Inject(Engine::Di::Resolver& resolver) override;
    using AnalyticsController::Initialize;
    void Initialize(GameProgressController* gameProgressController);
    /// Also follows the bridge's events to append the level data.
    void Initialize() override;
    void Dispose() override;

    void game_location_set(const ILocationData* location) override;
    void game_location_start(const ILocationData* location) override;
    void game_location_complete(const ILocationData* location, int locationTime) override;
    void game_level_set(const ILevelData* level) override;
    void game_level_start(const ILevelData* level) override;
    void game_level_complete(const ILevelData* level, int levelTime, int continues) override;
    void game_level_failed(const ILevelData* level, int levelTime, float progress, EGameFailedReason reason,
        int continues) override;
    void game_level_restart(const ILevelData* level, int levelTime, float progress, int continues) override;
    void game_level_close(const ILevelData* level, int levelTime, float progress, int continues);
    void game_level_stage_set(const ILevelStageData* stage) override;
    void game_level_stage_start(const ILevelStageData* /*stage*/) override {}
    void game_level_stage_complete(const ILevelStageData* /*stage*/, int /*stageTime*/) override {}
    void game_level_stage_failed(const ILevelStageData* /*stage*/, EGameFailedReason /*reason*/, int /*stageTime*/,
        float /*progress*/) override
    {
    }

    void level_start(const ILevelData* level);
    void level_finish(const ILevelData* level, int levelTime, EGameResult result, float progress, int continues);

    void AddLevelData(IAnalyticsEventData& eventData, const ILevelData* level) const;
    void AddLocationData(IAnalyticsEventData& eventData, const ILocationData* location) const;

private:
    void OnPrepareSendEvent(const AnalyticsEventPtr& eventData);

    GameProgressController* _gameProgressController = nullptr;
    /// The configurations last set; they belong to the game scene, as this controller does.
    const ILocationData* _currentLocationData = nullptr;
    const ILevelData* _currentLevelData = nullptr;
    const ILevelStageData* _currentLevelStageData = nullptr;
    Engine::Subscriptions _bridgeSubscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
