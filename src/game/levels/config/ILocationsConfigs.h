#pragma once

#include <utility>

namespace Quillmont::PulpBlitz::Game {

class ILocationConfig;

/// The ordered list of locations and the mapping of a global level index onto them; the list
/// repeats after its last level.
class ILocationsConfigs {
public:
    virtual ~ILocationsConfigs() = default;
    [[nodiscard]] virtual int GetItemsCount() const = 0;
    /// (unwrapped location index, level index inside that location) for a global level index.
    [[nodiscard]] virtual std::pair<int, int> CalculateLocationIndexes(int levelIndex) = 0;
    [[nodiscard]] virtual ILocationConfig* GetLocationConfigByLevelIndex(int levelIndex) = 0;
    /// The location at `locationIndex` modulo the count, stamped with the unwrapped index.
    [[nodiscard]] virtual ILocationConfig* GetLocationConfig(int locationIndex) = 0;
    /// How many full passes over the location list come before the unwrapped location index
    /// `locationIndex` (`locationIndex` divided by the count): a level's iteration index.
    [[nodiscard]] virtual int GetIterationIndex(int locationIndex) const = 0;
    /// The number of levels in one pass over the location list (every location's levels).
    [[nodiscard]] virtual int GetLevelsCount() const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
