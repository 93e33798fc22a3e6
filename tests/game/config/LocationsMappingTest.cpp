// Mapping the player's ever-growing level index onto a location and a level in it.
#include "ConfigFixture.h"

#include "game/levels/config/LevelConfig.h"

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

using Engine::Testing::EngineFixture;
using Engine::Testing::LogCapture;

class LocationsMappingTest : public EngineFixture {};

/// The walk the mapping stands for, one location at a time, with the stamps it leaves.
struct Walk {
    int locationIndex = -1;
    int levelIndex = -1;
    std::vector<int> stamps; // per location position: the last unwrapped index it was given
};
// Steps through the repeating list, taking each location's level count off the index until it
// drops below zero; the last location recorded before that is the answer. With counts 3, 1, 2 and
// index 7 the remainder runs 7, 4, 3, 1, so the walk ends in location 3 at level 1 and leaves the
// stamps 3, 1, 2. The counts need a positive total, or an index of zero or more has no end to
// reach.
Walk WalkTo(const std::vector<int>& levelCounts, int levelIndex, std::vector<int> stamps)
{
    Walk walk;
    // Stamps come in from the previous walk because a short walk leaves later locations untouched:
    // index 0 stamps location 0 alone.
    walk.stamps = std::move(stamps);
    const int count = static_cast<int>(levelCounts.size());
    for (int remaining = levelIndex, k = -1; remaining >= 0;) {
        ++k;
        walk.stamps[static_cast<std::size_t>(k % count)] = k;
        walk.locationIndex = k;
        walk.levelIndex = remaining;
        remaining -= levelCounts[static_cast<std::size_t>(k % count)];
    }
    return walk;
}

TEST_F(LocationsMappingTest, LevelIndexesMapOntoLocationsAndRepeatTheListAfterItsEnd)
{
    auto locations = MakeLocations({10, 8, 12});
    struct Case {
        int levelIndex;
        int locationIndex;
        int levelInLocation;
    };
    // One pass is 10 + 8 + 12 = 30 levels over 3 locations. For 30 * 1000 + 25, a thousand passes
    // lead to location 3000, and 25 - 10 - 8 = 7 puts the level two locations further on, in 3002.
    const Case cases[] = {
        {0, 0, 0},         // first level of the first location
        {9, 0, 9},         // its last level
        {10, 1, 0},        // first of the second
        {17, 1, 7},        // last of the second
        {18, 2, 0},
        {29, 2, 11},       // the last level of the list
        {30, 3, 0},        // the list again, its first location stamped 3
        {59, 5, 11},
        {60, 6, 0},
        {30 * 1000 + 25, 3002, 7},
        {2'000'000'015, 200'000'001, 5}, // 66'666'667 passes, then 5 levels into the first location
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelIndex);
        EXPECT_EQ(locations->CalculateLocationIndexes(c.levelIndex), std::pair(c.locationIndex, c.levelInLocation));
        ILocationConfig* location = locations->GetLocationConfigByLevelIndex(c.levelIndex);
        ASSERT_NE(location, nullptr);
        // Later passes reuse the same three objects, so location 3 is the object at position 0
        // carrying a new stamp.
        EXPECT_EQ(location, locations->GetLocationConfigs()[static_cast<std::size_t>(c.locationIndex % 3)].get());
        EXPECT_EQ(location->GetLocationIndex(), c.locationIndex);
        EXPECT_TRUE(location->HasLevelConfig(c.levelInLocation));
        // The iteration is the number of whole passes done before this location, for example 5 / 3
        // = 1.
        EXPECT_EQ(locations->GetIterationIndex(c.locationIndex), c.locationIndex / 3);
    }
}

TEST_F(LocationsMappingTest, SkippingWholePassesGivesWhatTheWalkGivesStampsIncluded)
{
    const std::vector<int> counts{3, 1, 2};
    auto locations = MakeLocations(counts);
    // Locations that no lookup has reached yet are expected to report 0, so the walk starts from
    // zeros.
    std::vector<int> stamps(counts.size(), 0);
    for (int levelIndex = 0; levelIndex < 40; ++levelIndex) {
        SCOPED_TRACE(levelIndex);
        const Walk walk = WalkTo(counts, levelIndex, stamps);
        stamps = walk.stamps;
        // The calculation writes the stamps itself: no location is fetched by level index before
        // they are compared.
        EXPECT_EQ(locations->CalculateLocationIndexes(levelIndex), std::pair(walk.locationIndex, walk.levelIndex));
        for (std::size_t i = 0; i < counts.size(); ++i) {
            EXPECT_EQ(locations->GetLocationConfigs()[i]->GetLocationIndex(), walk.stamps[i]) << "location " << i;
        }
    }
}

TEST_F(LocationsMappingTest, ALocationStampedWithAnIndexStampsItsLevelsWithIt)
{
    auto locations = MakeLocations({10, 8, 12});
    ILocationConfig* first = locations->GetLocationConfigByLevelIndex(30);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetLocationIndex(), 3);
    for (const int i : {0, 9}) {
        ILevelConfig* level = first->GetLevelConfig(i);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->GetLocationIndex(), 3);
        EXPECT_EQ(level->GetLocationLevelIndex(), i);
        // The name keeps the location's position in the list, 0, and does not follow the stamp of
        // 3.
        EXPECT_EQ(level->GetName(), "L0-" + std::to_string(i));
    }
    // The levels controller moves on exactly when the index inside reaches the count.
    EXPECT_TRUE(first->HasLevelConfig(9));
    EXPECT_FALSE(first->HasLevelConfig(10));
    EXPECT_EQ(first->GetLevelConfig(10), nullptr);
}

TEST_F(LocationsMappingTest, ALocationWithoutLevelsIsNeverTheOneALevelIndexLandsIn)
{
    const std::vector<int> counts{3, 0, 2, 0};
    auto locations = MakeLocations(counts);
    EXPECT_EQ(locations->CalculateLocationIndexes(2), std::pair(0, 2));
    // Taking 3 levels off index 3 leaves 0, the empty location 1 is passed over, and level 0 of
    // location 2 is the answer. Empty locations still use up a location index, so the second pass
    // starts at location 4 for level index 5.
    EXPECT_EQ(locations->CalculateLocationIndexes(3), std::pair(2, 0));
    EXPECT_EQ(locations->CalculateLocationIndexes(5), std::pair(4, 0));
    for (int levelIndex = 0; levelIndex < 60; ++levelIndex) {
        const auto [k, i] = locations->CalculateLocationIndexes(levelIndex);
        const int levels = counts[static_cast<std::size_t>(k % 4)];
        EXPECT_GT(levels, 0) << levelIndex;
        EXPECT_LT(i, levels) << levelIndex;
        EXPECT_GE(i, 0) << levelIndex;
    }
}

TEST_F(LocationsMappingTest, AListWithNoLevelToMapToAnswersNoneAndSaysWhy)
{
    struct Case {
        const char* name;
        std::vector<int> counts;
        int levelIndex;
        const char* logged;
    };
    // With counts of zero a pass takes nothing off the index, so the mapping has to give up
    // instead of walking on.
    const Case cases[] = {
        {"no locations", {}, 0, "no location holds a level"},
        {"only empty locations", {0, 0}, 4, "no location holds a level"},
        {"a negative index", {2, 3}, -1, "the index is negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto locations = MakeLocations(c.counts);
        const LogCapture log;
        EXPECT_EQ(locations->CalculateLocationIndexes(c.levelIndex), std::pair(-1, -1));
        EXPECT_EQ(locations->GetLocationConfigByLevelIndex(c.levelIndex), nullptr);
        // Each of the two calls above logs the reason once.
        EXPECT_EQ(log.Count(c.logged), 2);
    }
}

TEST_F(LocationsMappingTest, LocationsByIndexWrapAndNegativeOrEmptyListsGiveNone)
{
    auto locations = MakeLocations({1, 1, 1});
    EXPECT_EQ(locations->GetLocationConfig(1), locations->GetLocationConfigs()[1].get());
    // 7 % 3 = 1 picks the second location, and the lookup stamps it with the unwrapped 7.
    ILocationConfig* wrapped = locations->GetLocationConfig(7);
    EXPECT_EQ(wrapped, locations->GetLocationConfigs()[1].get());
    EXPECT_EQ(wrapped->GetLocationIndex(), 7);

    const LogCapture log;
    EXPECT_EQ(locations->GetLocationConfig(-1), nullptr);
    EXPECT_EQ(MakeLocations({})->GetLocationConfig(0), nullptr);
    // One message comes from the negative index and one from the empty list.
    EXPECT_EQ(log.Count("LocationsConfigs -> GetLocationConfig"), 2);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
