#pragma once

#include "game/levels/game/IGameAnalyticsEvents.h"

namespace Quillmont::PulpBlitz::Game {

/// The analytics the game reports to when none are installed: every event is dropped.
class NullGameAnalyticsEvents final : public IGameAnalyticsEvents {
public:
    /// One shared instance; it holds nothing.
    static NullGameAnalyticsEvents& Shared()
    {
        static NullGameAnalyticsEvents instance;
        return instance;
    }

    void game_location_set(const ILocationData* /*location*/) override {}
    void game_location_start(const ILocationData* /*location*/) override {}
    void game_location_complete(const ILocationData* /*location*/, int /*locationTime*/) override {}
    void game_level_set(const ILevelData* /*level*/) override {}
    void game_level_start(const ILevelData* /*level*/) override {}
    void game_level_complete(const ILevelData* /*level*/, int /*levelTime*/, int /*continues*/) override {}
    void game_level_failed(const ILevelData* /*level*/, int /*levelTime*/, float /*progress*/,
        EGameFailedReason /*reason*/, int /*continues*/) override
    {
    }
    void game_level_restart(const ILevelData* /*level*/, int /*levelTime*/, float /*progress*/, int /*continues*/) override {}
    void game_level_stage_set(const ILevelStageData* /*stage*/) override {}
    void game_level_stage_start(const ILevelStageData* /*stage*/) override {}
    void game_level_stage_complete(const ILevelStageData* /*stage*/, int /*stageTime*/) override {}
    void game_level_stage_failed(const ILevelStageData* /*stage*/, EGameFailedReason /*reason*/, int /*stageTime*/,
        float /*progress*/) override
    {
    }
};

} // namespace Quillmont::PulpBlitz::Game
