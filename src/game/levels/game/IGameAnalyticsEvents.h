#pragma once

#include "game/levels/EGameFailedReason.h"

namespace Quillmont::PulpBlitz::Game {

class ILevelData;
class ILevelStageData;
class ILocationData;

/// The game's analytics events as the game controller reports them. This is the hook the game
/// analytics controller binds itself by once analytics are installed; until then nothing is
/// bound and the game controller skips every call. Times are whole seconds, rounded up;
/// `progress` is the share of the level's fighting stages completed (0 … 1); `continues` is the
/// number of continuations used in the level instance. Data pointers are valid for the call
/// only and may be null (no configuration selected). Main thread only.
class IGameAnalyticsEvents {
public:
    virtual ~IGameAnalyticsEvents() = default;

    virtual void game_location_set(const ILocationData* location) = 0;
    virtual void game_location_start(const ILocationData* location) = 0;
    virtual void game_location_complete(const ILocationData* location, int locationTime) = 0;
    virtual void game_level_set(const ILevelData* level) = 0;
    virtual void game_level_start(const ILevelData* level) = 0;
    virtual void game_level_complete(const ILevelData* level, int levelTime, int continues) = 0;
    virtual void game_level_failed(const ILevelData* level, int levelTime, float progress, EGameFailedReason reason,
        int continues) = 0;
    virtual void game_level_restart(const ILevelData* level, int levelTime, float progress, int continues) = 0;
    virtual void game_level_stage_set(const ILevelStageData* stage) = 0;
    virtual void game_level_stage_start(const ILevelStageData* stage) = 0;
    virtual void game_level_stage_complete(const ILevelStageData* stage, int stageTime) = 0;
    virtual void game_level_stage_failed(const ILevelStageData* stage, EGameFailedReason reason, int stageTime,
        float progress) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
