/*
 * Maps an endless level index onto a finite list of locations, and loads and checks that list. The
 * public lookups go through Map or LocationAt, which stamp the returned configuration with its
 * unwrapped index. One object stands for all repetitions of its location, so a stamp holds until
 * the next lookup that touches that entry. Visit fills the list and reports its problems on
 * reading; Initialize then numbers the entries.
 */
#include "game/levels/config/LocationsConfigs.h"

#include "core/log/LogManager.h"
#include "engine/asset/Archive.h"

#include <cstdint>
#include <limits>
#include <map>

namespace Quillmont::PulpBlitz::Game {

LocationsConfigs::LocationsConfigs() = default;
LocationsConfigs::~LocationsConfigs() = default;

void LocationsConfigs::Initialize()
{
    for (std::size_t i = 0; i < _configs.size(); ++i) {
        _configs[i]->SetId(static_cast<int>(i));
    }
}

ILocationConfig* LocationsConfigs::GetLocationConfig(int locationIndex)
{
    return LocationAt(locationIndex);
}

// Past the end the index wraps, but the stamp keeps the full value: with 3 locations, index 7
// returns entry 7 % 3 = 1 stamped 7. Asking for index 1 afterwards returns the same object, now
// stamped 1.
LocationConfig* LocationsConfigs::LocationAt(int locationIndex)
{
    if (_configs.empty() || locationIndex < 0) {
        Tools::LogManager::Loggger().Error("LocationsConfigs -> GetLocationConfig -> locationIndex = {0} -> {1}", locationIndex,
            _configs.empty() ? "there are no locations" : "the index is negative");
        return nullptr;
    }
    const auto count = static_cast<int>(_configs.size());
    LocationConfig& config = *_configs[static_cast<std::size_t>(locationIndex < count ? locationIndex : locationIndex % count)];
    config.SetLocationIndex(locationIndex);
    return &config;
}

int LocationsConfigs::GetLevelsCount() const
{
    int levels = 0;
    for (const auto& location : _configs) {
        levels += location->GetItemsCount();
    }
    return levels;
}

// Counts the full passes before this index: with 3 locations, 7 / 3 = 2. An empty list or a
// negative index gives 0, which also keeps the division from meeting a zero count.
int LocationsConfigs::GetIterationIndex(int locationIndex) const
{
    return _configs.empty() || locationIndex < 0 ? 0 : locationIndex / static_cast<int>(_configs.size());
}

// Finds the location by taking each location's level count off the index until it goes negative.
// With locations of 3 and 2 levels, index 12 has total 5 and passes 2: entries are stamped 2 and
// 3, remaining becomes 2 and k becomes 3. The walk then moves to k = 4, entry 0, and stops, giving
// location 4, level 2.
std::optional<LocationsConfigs::Mapping> LocationsConfigs::Map(int levelIndex, const char* operation)
{
    const auto& log = Tools::LogManager::Loggger();
    if (levelIndex < 0) {
        log.Error("LocationsConfigs -> {0} -> levelIndex = {1} -> the index is negative", operation, levelIndex);
        return std::nullopt;
    }
    std::int64_t total = 0;
    for (const auto& location : _configs) {
        total += location->GetItemsCount();
    }
    if (total == 0) {
        // Walking the list would never end: there is no level to stop at.
        log.Error("LocationsConfigs -> {0} -> levelIndex = {1} -> no location holds a level", operation, levelIndex);
        return std::nullopt;
    }
    const auto count = static_cast<std::int64_t>(_configs.size());
    std::int64_t remaining = levelIndex;
    std::int64_t k = -1;
    // Every full pass over the list maps alike, so those passes are skipped; the locations are
    // still stamped as the walk through them would have left them.
    if (const std::int64_t passes = remaining / total; passes > 0) {
        const std::int64_t lastPassStart = (passes - 1) * count;
        // The final walk ends within one pass after the skipped ones, so each index used stays
        // below lastPassStart + 2 * count. Checking that bound first keeps the casts to int below
        // in range.
        if (lastPassStart + 2 * count > std::numeric_limits<int>::max()) {
            log.Error("LocationsConfigs -> {0} -> levelIndex = {1} -> the location index would overflow", operation, levelIndex);
            return std::nullopt;
        }
        for (std::int64_t j = 0; j < count; ++j) {
            LocationAt(static_cast<int>(lastPassStart + j));
        }
        remaining -= passes * total;
        k = passes * count - 1;
    }
    // A location without levels takes nothing off, so the walk never stops inside one.
    Mapping mapping;
    // Less than one full pass remains here, so the loop ends before the list repeats. The level
    // index is taken before the subtraction, since afterwards remaining is negative for the
    // location that holds the level.
    while (remaining >= 0) {
        ++k;
        mapping.location = LocationAt(static_cast<int>(k));
        mapping.levelIndex = static_cast<int>(remaining);
        remaining -= mapping.location->GetItemsCount();
    }
    mapping.locationIndex = static_cast<int>(k);
    return mapping;
}

std::pair<int, int> LocationsConfigs::CalculateLocationIndexes(int levelIndex)
{
    const std::optional<Mapping> mapping = Map(levelIndex, "CalculateLocationIndexes");
    return mapping ? std::pair{mapping->locationIndex, mapping->levelIndex} : std::pair{-1, -1};
}

ILocationConfig* LocationsConfigs::GetLocationConfigByLevelIndex(int levelIndex)
{
    const std::optional<Mapping> mapping = Map(levelIndex, "GetLocationConfigByLevelIndex");
    return mapping ? mapping->location : nullptr;
}

void LocationsConfigs::Visit(Engine::Archive& archive)
{
    ReportUnknownFields(archive, {"type", "configs"}, "LocationsConfigs");
    std::vector<InlineConfig<LocationConfig>> slots;
    if (!archive.IsReading()) {
        slots = LendInlineConfigs(_configs);
    }
    archive.Field("configs", slots);
    // Reading a node without "configs" leaves the present list alone. Otherwise the list is
    // rebuilt from the slots, which on a non-reading visit were filled from it above.
    if (!archive.IsReading() || archive.Has("configs")) {
        _configs = TakeInlineConfigs(slots);
    }
    if (archive.IsReading()) {
        ReportListProblems(archive);
    }
}

// Adds errors to the archive without stopping at the first problem, except for an empty list,
// where there is nothing more to check. The list itself is not changed.
void LocationsConfigs::ReportListProblems(Engine::Archive& archive) const
{
    const std::string list = archive.Pointer() + "/configs";
    auto report = [&archive](std::string pointer, std::string reason) {
        archive.AddError({archive.File(), std::move(pointer), std::move(reason)});
    };
    if (_configs.empty()) {
        report(archive.Has("configs") ? list : archive.Pointer(), "there are no locations, so no level index can be mapped to a level");
        return;
    }
    int levels = 0;
    std::map<int, std::size_t> firstWithId;
    std::map<std::string, std::size_t, std::less<>> firstWithName;
    // Declared outside the loop, so level names are compared across all locations and not just
    // within one. A failed emplace keeps the first holder, so a third duplicate also points to the
    // first.
    std::map<std::string, std::string, std::less<>> firstWithLevelName;
    for (std::size_t i = 0; i < _configs.size(); ++i) {
        const LocationConfig& location = *_configs[i];
        const std::string entry = list + "/" + std::to_string(i);
        levels += location.GetItemsCount();
        // An entry without an id counts as its position: if entry 0 has id 1 and entry 1 has none,
        // entry 1 is reported as the duplicate.
        const int id = location.GetId() >= 0 ? location.GetId() : static_cast<int>(i);
        if (const auto [first, added] = firstWithId.emplace(id, i); !added) {
            report(location.HasAuthoredId() ? entry + "/id" : entry,
                "location id " + std::to_string(id) + " is already the id of configs/" + std::to_string(first->second)
                    + (location.HasAuthoredId() ? "" : " (an entry without an id is numbered by its position)"));
        }
        // Names key the saved progress: two locations or levels with one name share a count.
        if (const auto [first, added] = firstWithName.emplace(location.GetName(), i); !added) {
            report(entry + "/name",
                "location name '" + location.GetName() + "' is already used by configs/" + std::to_string(first->second)
                    + " (names key the saved progress)");
        }
        const auto& levelConfigs = location.GetLevelConfigs();
        for (std::size_t j = 0; j < levelConfigs.size(); ++j) {
            const std::string levelEntry = "configs/" + std::to_string(i) + "/configs/" + std::to_string(j);
            const std::string& name = levelConfigs[j]->GetName();
            if (const auto [first, added] = firstWithLevelName.emplace(name, levelEntry); !added) {
                report(archive.Pointer() + "/" + levelEntry + "/name",
                    "level name '" + name + "' is already used by " + first->second + " (names key the saved progress)");
            }
        }
    }
    if (levels == 0) {
        report(list, "no location holds a level, so no level index can be mapped to a level");
    }
}

void LocationsConfigs::Validate(Engine::AssetValidation& validation) const
{
    for (const auto& location : _configs) {
        location->ValidateEntry(validation);
    }
}

} // namespace Quillmont::PulpBlitz::Game
