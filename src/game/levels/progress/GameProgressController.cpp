/*
 * Reads and writes progress counters straight through the preference store; nothing is cached
 * here, so a getter reflects the store at the time of the call. Keys carry a postfix: the location
 * or level name for their own completion counts, the game type for the current level index and for
 * the started and completed totals. Increments read the counter, add one without wrapping and
 * write it back. SetLocationAsComplete and SetLevelAsComplete write with autoSave off and save
 * once at the end if asked.
 */
#include "game/levels/progress/GameProgressController.h"

#include "core/prefs/PlayerPrefsController.h"
#include "engine/object/EnumNames.h"
#include "game/levels/config/ILevelData.h"
#include "game/levels/config/ILocationData.h"

#include <limits>
#include <string>

namespace Quillmont::PulpBlitz::Game {

namespace {

using Tools::EPlayerPrefsKey;
using Prefs = Tools::PlayerPrefsController;

// Per-type counters are keyed by the game type's name; without a level the bare key holds the
// total over all types.
std::string TypePostfix(const ILevelData* level)
{
    // The postfix selects exactly one counter: an increment for a level changes its type's counter
    // and leaves the bare-key one alone, so a caller that wants both counted must call again with
    // nullptr.
    return level != nullptr ? Engine::EnumNameOrNumber(level->GetGameType()) : std::string();
}

int Read(EPlayerPrefsKey key, const std::string& postfix)
{
    // An absent counter reads as 0, so its first increment writes 1.
    return Prefs::GetInt(key, postfix, 0);
}

void Write(EPlayerPrefsKey key, const std::string& postfix, int value, bool autoSave)
{
    Prefs::SetInt(key, postfix, value, autoSave);
}

void Increment(EPlayerPrefsKey key, const std::string& postfix, bool autoSave)
{
    Write(key, postfix, GameProgressController::SaturatingIncrement(Read(key, postfix)), autoSave);
}

} // namespace

std::int32_t GameProgressController::SaturatingIncrement(std::int32_t value)
{
    // Compared before adding, because signed overflow is undefined in C++: 41 becomes 42, while
    // 2147483647 stays as it is.
    return value == std::numeric_limits<std::int32_t>::max() ? value : value + 1;
}

void GameProgressController::SetLocationAsComplete(const ILocationData& location, bool autoSave)
{
    IncLocationCompletedCount(location, false);
    if (autoSave) {
        Prefs::Save();
    }
}

int GameProgressController::GetLocationCompletedCount(const ILocationData& location) const
{
    return Read(EPlayerPrefsKey::game_location_completed, location.GetName());
}

void GameProgressController::SetLocationCompletedCount(const ILocationData& location, int value, bool autoSave)
{
    Write(EPlayerPrefsKey::game_location_completed, location.GetName(), value, autoSave);
}

void GameProgressController::IncLocationCompletedCount(const ILocationData& location, bool autoSave)
{
    SetLocationCompletedCount(location, SaturatingIncrement(GetLocationCompletedCount(location)), autoSave);
}

void GameProgressController::SetLevelAsComplete(const ILevelData& level, bool autoSave)
{
    // The new index comes from the completed level, not from the stored index: completing the
    // level with index 3 stores 4, whatever was stored before.
    SetCurrentLevelIndex(level.GetGameType(), SaturatingIncrement(level.GetLevelIndex()), false);
    IncLevelCompletedCount(level, false);
    // One save after both writes covers the index and the count together. With autoSave off,
    // saving is left to the caller.
    if (autoSave) {
        Prefs::Save();
    }
}

int GameProgressController::GetCurrentLevelIndex(EGameType gameType) const
{
    const int stored = Read(EPlayerPrefsKey::player_level_current, Engine::EnumNameOrNumber(gameType));
    // A negative stored value reads as 0, so callers need no sign check. The upper end is not
    // limited here; comparing it with the number of levels is left to the caller.
    return stored < 0 ? 0 : stored;
}

void GameProgressController::SetCurrentLevelIndex(EGameType gameType, int value, bool autoSave)
{
    // Stored as given, even when negative; the correction is made on reading, in
    // GetCurrentLevelIndex.
    Write(EPlayerPrefsKey::player_level_current, Engine::EnumNameOrNumber(gameType), value, autoSave);
}

int GameProgressController::GetLevelCompletedCount(const ILevelData& level) const
{
    // Keyed by the level's name, so this counts completions of one level, while GetCompletedLevels
    // counts by game type. A level given another name starts again from 0.
    return Read(EPlayerPrefsKey::game_level_completed, level.GetName());
}

void GameProgressController::SetLevelCompletedCount(const ILevelData& level, int value, bool autoSave)
{
    Write(EPlayerPrefsKey::game_level_completed, level.GetName(), value, autoSave);
}

void GameProgressController::IncLevelCompletedCount(const ILevelData& level, bool autoSave)
{
    SetLevelCompletedCount(level, SaturatingIncrement(GetLevelCompletedCount(level)), autoSave);
}

int GameProgressController::GetStartedLevels(const ILevelData* level) const
{
    return Read(EPlayerPrefsKey::game_levels_started, TypePostfix(level));
}

void GameProgressController::SetStartedLevels(const ILevelData* level, int value, bool autoSave)
{
    Write(EPlayerPrefsKey::game_levels_started, TypePostfix(level), value, autoSave);
}

void GameProgressController::IncStartedLevels(const ILevelData* level, bool autoSave)
{
    Increment(EPlayerPrefsKey::game_levels_started, TypePostfix(level), autoSave);
}

int GameProgressController::GetCompletedLevels(const ILevelData* level) const
{
    return Read(EPlayerPrefsKey::game_levels_completed, TypePostfix(level));
}

void GameProgressController::SetCompletedLevels(const ILevelData* level, int value, bool autoSave)
{
    Write(EPlayerPrefsKey::game_levels_completed, TypePostfix(level), value, autoSave);
}

void GameProgressController::IncCompletedLevels(const ILevelData* level, bool autoSave)
{
    // Separate from SetLevelAsComplete, which does not touch this counter; whoever reports a
    // completed level must call both to keep the two in step.
    Increment(EPlayerPrefsKey::game_levels_completed, TypePostfix(level), autoSave);
}

int GameProgressController::GetStartedLevelStages(const ILevelData* level, const ILevelStageData* /*stage*/) const
{
    // The stage takes no part in the key: stages of all levels of one game type share a single
    // counter, and passing a different stage gives the same result.
    return Read(EPlayerPrefsKey::game_level_stages_started, TypePostfix(level));
}

void GameProgressController::SetStartedLevelStages(const ILevelData* level, const ILevelStageData* /*stage*/,
    int value, bool autoSave)
{
    Write(EPlayerPrefsKey::game_level_stages_started, TypePostfix(level), value, autoSave);
}

void GameProgressController::IncStartedLevelStages(const ILevelData* level, const ILevelStageData* /*stage*/,
    bool autoSave)
{
    Increment(EPlayerPrefsKey::game_level_stages_started, TypePostfix(level), autoSave);
}

int GameProgressController::GetCompletedLevelStages(const ILevelData* level, const ILevelStageData* /*stage*/) const
{
    return Read(EPlayerPrefsKey::game_level_stages_completed, TypePostfix(level));
}

void GameProgressController::SetCompletedLevelStages(const ILevelData* level, const ILevelStageData* /*stage*/,
    int value, bool autoSave)
{
    Write(EPlayerPrefsKey::game_level_stages_completed, TypePostfix(level), value, autoSave);
}

void GameProgressController::IncCompletedLevelStages(const ILevelData* level, const ILevelStageData* /*stage*/,
    bool autoSave)
{
    // Completing two different stages in levels of the same type takes this one counter from 5 to
    // 7.
    Increment(EPlayerPrefsKey::game_level_stages_completed, TypePostfix(level), autoSave);
}

} // namespace Quillmont::PulpBlitz::Game
