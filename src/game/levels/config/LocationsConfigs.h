#pragma once

#include "engine/asset/Asset.h"
#include "engine/di/InterfaceList.h"
#include "engine/di/Lifecycle.h"
#include "game/levels/config/ConfigArchive.h"
#include "game/levels/config/ILocationsConfigs.h"
#include "game/levels/config/LocationConfig.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Quillmont::PulpBlitz::Game {

/// The locations in play order (written inline in "configs") and the mapping of the player's
/// ever-growing level index onto a location and a level in it: the list repeats after its last
/// level, and the unwrapped location index keeps counting the repetitions. The list must hold
/// at least one level: reading reports an empty list, one without levels, and ids or names
/// used twice; with no level to map to, the lookups log an error and answer none. The
/// initialise callback numbers the locations and their levels. Shared for the run.
class LocationsConfigs : public Engine::Asset, public ILocationsConfigs, public Engine::Di::IInitializable {
public:
    using Interfaces = Engine::Di::InterfaceList<ILocationsConfigs>;

    LocationsConfigs();
    ~LocationsConfigs() override;

    /// Numbers the locations by position (each then numbers its levels).
    void Initialize() override;

    [[nodiscard]] int GetItemsCount() const override { return static_cast<int>(_configs.size()); }
    /// (unwrapped location index, level index in it) for `levelIndex` >= 0; (-1, -1), logged,
    /// when it cannot be mapped (a negative index, no level in the list).
    [[nodiscard]] std::pair<int, int> CalculateLocationIndexes(int levelIndex) override;
    /// The location `levelIndex` falls in, stamped with its unwrapped index; null, logged, when
    /// it cannot be mapped.
    [[nodiscard]] ILocationConfig* GetLocationConfigByLevelIndex(int levelIndex) override;
    /// The location at `locationIndex` (modulo the count when past the end), stamped with
    /// `locationIndex`; null, logged, for a negative index or an empty list.
    [[nodiscard]] ILocationConfig* GetLocationConfig(int locationIndex) override;
    [[nodiscard]] int GetIterationIndex(int locationIndex) const override;
    [[nodiscard]] int GetLevelsCount() const override;

    /// The locations in play order (for tools and tests).
    [[nodiscard]] const std::vector<std::unique_ptr<LocationConfig>>& GetLocationConfigs() const { return _configs; }

    void Visit(Engine::Archive& archive) override;
    /// Every location's scenery and level assets exist and are object templates.
    void Validate(Engine::AssetValidation& validation) const override;

private:
    struct Mapping {
        LocationConfig* location = nullptr;
        int locationIndex = -1;
        int levelIndex = -1;
    };
    [[nodiscard]] std::optional<Mapping> Map(int levelIndex, const char* operation);
    /// `GetLocationConfig` with the concrete type.
    LocationConfig* LocationAt(int locationIndex);
    void ReportListProblems(Engine::Archive& archive) const;

    std::vector<std::unique_ptr<LocationConfig>> _configs;
};

template <>
struct InlineConfigTraits<LocationConfig> {
    static constexpr std::string_view TypeName = "LocationConfig";
    static constexpr std::string_view ListName = "location configurations";
};

} // namespace Quillmont::PulpBlitz::Game
