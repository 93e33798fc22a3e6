#pragma once

#include "core/singletons/ContainerSingleton.h"
#include "game/levels/config/EGameType.h"

#include <cstdint>

namespace Quillmont::PulpBlitz::Game {

class ILevelData;
class ILevelStageData;
class ILocationData;

/// The player's persistent progress: the next level to play per game type, how often each
/// level and location was completed, and running totals of started and completed levels and
/// stages. Holds no state of its own; every value is read from and written to the preference
/// store on demand, so a fresh controller sees what an earlier run saved.
///
/// Counters taking a `const ILevelData*` count per game type of the given level, or the total
/// when it is null. `autoSave` writes the store to disk right after the change. An absent value
/// (or one stored with another type) reads as 0. Counters stop at the largest 32-bit value
/// instead of wrapping to a negative count.
///
/// Created by the game scene's container; reachable through `Instance()` while it lives.
/// Main thread only.
class GameProgressController : public Tools::ContainerSingleton<GameProgressController> {
public:
    /// Adds one completion to the location, then saves once if `autoSave`.
    virtual void SetLocationAsComplete(const ILocationData& location, bool autoSave);
    [[nodiscard]] virtual int GetLocationCompletedCount(const ILocationData& location) const;
    virtual void SetLocationCompletedCount(const ILocationData& location, int value, bool autoSave);
    virtual void IncLocationCompletedCount(const ILocationData& location, bool autoSave);

    /// Stores the level's index plus one as the next level of its game type (always from the
    /// level just completed, never from the previous stored value) and adds one completion to
    /// the level, then saves once if `autoSave`.
    virtual void SetLevelAsComplete(const ILevelData& level, bool autoSave);
    /// The zero-based index of the next level of `gameType`; 0 on a fresh install. A negative
    /// stored index (a damaged save) reads as 0, the first level.
    [[nodiscard]] virtual int GetCurrentLevelIndex(EGameType gameType) const;
    virtual void SetCurrentLevelIndex(EGameType gameType, int value, bool autoSave);
    /// Completions of the level, keyed by its name: two levels with one name share a counter.
    [[nodiscard]] virtual int GetLevelCompletedCount(const ILevelData& level) const;
    virtual void SetLevelCompletedCount(const ILevelData& level, int value, bool autoSave);
    virtual void IncLevelCompletedCount(const ILevelData& level, bool autoSave);

    [[nodiscard]] virtual int GetStartedLevels(const ILevelData* level) const;
    virtual void SetStartedLevels(const ILevelData* level, int value, bool autoSave);
    virtual void IncStartedLevels(const ILevelData* level, bool autoSave);

    [[nodiscard]] virtual int GetCompletedLevels(const ILevelData* level) const;
    virtual void SetCompletedLevels(const ILevelData* level, int value, bool autoSave);
    virtual void IncCompletedLevels(const ILevelData* level, bool autoSave);

    /// The stage counters depend only on the level's game type; `stage` is not read.
    [[nodiscard]] virtual int GetStartedLevelStages(const ILevelData* level, const ILevelStageData* stage) const;
    virtual void SetStartedLevelStages(const ILevelData* level, const ILevelStageData* stage, int value,
        bool autoSave);
    virtual void IncStartedLevelStages(const ILevelData* level, const ILevelStageData* stage, bool autoSave);

    [[nodiscard]] virtual int GetCompletedLevelStages(const ILevelData* level, const ILevelStageData* stage) const;
    virtual void SetCompletedLevelStages(const ILevelData* level, const ILevelStageData* stage, int value,
        bool autoSave);
    virtual void IncCompletedLevelStages(const ILevelData* level, const ILevelStageData* stage, bool autoSave);

    /// `value + 1`, staying at the largest 32-bit value rather than overflowing.
    [[nodiscard]] static std::int32_t SaturatingIncrement(std::int32_t value);
};

} // namespace Quillmont::PulpBlitz::Game
