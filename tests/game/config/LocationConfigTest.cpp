// One location and its levels: lookups, numbering, defaults, and the developer scene's variant.
#include "ConfigFixture.h"

#include "game/levels/config/DevLocationConfig.h"
#include "game/levels/config/GameConfigs.h"
#include "game/levels/config/LevelConfig.h"
#include "game/levels/config/LocationConfig.h"

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

using Engine::Testing::EngineFixture;

class LocationConfigTest : public EngineFixture {};

// "B" brings its own id 7, out of line with its place 1, so a test can tell a designer's id from a
// given one.
constexpr const char* ThreeLevels = R"({"name": "Garden", "configs": [
    {"name": "A", "assetPath": "Levels/A"}, {"name": "B", "assetPath": "Levels/B", "id": 7}, {"name": "C", "assetPath": ""}]})";

TEST_F(LocationConfigTest, LevelLookupsAnswerExactlyTheIndexesBelowTheCountAndStampTheLocation)
{
    auto location = ReadConfig<LocationConfig>(ThreeLevels);
    location->SetLocationIndex(4);
    // Covers both edges: -1 just below the range, 2 the last valid index and 3 the first one past
    // the end.
    for (const int index : {-1, 0, 2, 3, 100}) {
        SCOPED_TRACE(index);
        const bool inside = index >= 0 && index < 3;
        EXPECT_EQ(location->HasLevelConfig(index), inside);
        ILevelConfig* level = location->GetLevelConfig(index);
        EXPECT_EQ(level != nullptr, inside);
        if (level != nullptr) {
            // GetLevelConfig() writes the location's index and the asked-for index into the level
            // as it hands it out, so both are right after a lookup.
            EXPECT_EQ(level->GetLocationIndex(), 4);
            EXPECT_EQ(level->GetLocationLevelIndex(), index);
        }
    }
}

TEST_F(LocationConfigTest, NumberingHappensOnceAndKeepsTheDesignersIds)
{
    auto location = ReadConfig<LocationConfig>(ThreeLevels);
    // Setting the location's id also numbers its levels by place. "A" gets 0, "B" keeps 7, and "C"
    // gets 2 from its place instead of counting on from 7.
    location->SetId(2);
    const auto& levels = location->GetLevelConfigs();
    EXPECT_EQ(location->GetId(), 2);
    EXPECT_EQ(levels[0]->GetId(), 0);
    EXPECT_EQ(levels[1]->GetId(), 7);
    EXPECT_EQ(levels[2]->GetId(), 2);

    // A second numbering (the list seen in another order) changes nothing.
    location->SetId(5);
    levels[0]->SetId(9);
    EXPECT_EQ(location->GetId(), 2);
    EXPECT_EQ(levels[0]->GetId(), 0);
}

TEST_F(LocationConfigTest, TheLocationsListNumbersItsLocationsAndTheirLevelsWhenInitialised)
{
    // MakeLocations() calls Initialize(), which does the numbering. Level ids start from 0 in each
    // location, so they are unique only within it.
    auto locations = MakeLocations({2, 1});
    const auto& list = locations->GetLocationConfigs();
    EXPECT_EQ(list[0]->GetId(), 0);
    EXPECT_EQ(list[1]->GetId(), 1);
    EXPECT_EQ(list[1]->GetLevelConfigs()[0]->GetId(), 0);
    EXPECT_EQ(list[0]->GetLevelConfigs()[1]->GetId(), 1);
}

TEST_F(LocationConfigTest, ALevelWithoutAnAssetPathIsNotAvailable)
{
    auto location = ReadConfig<LocationConfig>(ThreeLevels);
    EXPECT_TRUE(location->GetLevelConfig(0)->IsAvailable());
    EXPECT_FALSE(location->GetLevelConfig(2)->IsAvailable());
    EXPECT_FALSE(location->IsAvailable()); // no scenery named
}

TEST_F(LocationConfigTest, UnsetFieldsReadAsTheirDefaults)
{
    auto level = ReadConfig<LevelConfig>(R"({})");
    // An id reads -1 until numbering gives it one; other tests here see it replaced by the place
    // in the list.
    EXPECT_EQ(level->GetId(), -1);
    EXPECT_EQ(level->GetLevelType(), ELevelType::SIMPLE);
    EXPECT_EQ(level->GetGameType(), EGameType::SIMPLE);
    EXPECT_EQ(level->GetBossCharacterId(), ECharacterId::NONE);
    EXPECT_FALSE(level->IsRandomized());

    auto location = ReadConfig<LocationConfig>(R"({})");
    EXPECT_EQ(location->GetId(), -1);
    EXPECT_EQ(location->GetItemsCount(), 0);
    EXPECT_EQ(location->GetFogColor(), (Engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(location->GetGravity(), Engine::Vec3(0.0f, -9.81f, 0.0f));
    EXPECT_FALSE(location->IsFogEnable());
    EXPECT_EQ(location->GetSkyboxLocationConfig(), nullptr);
    EXPECT_FALSE(location->GetIconSprite().IsValid());

    auto game = ReadConfig<GameConfigs>(R"({})");
    EXPECT_FLOAT_EQ(game->LevelsChangeDelay(), 2.0f);
    EXPECT_FLOAT_EQ(game->StagesChangeDelay(), 1.0f);
}

TEST_F(LocationConfigTest, TheDeveloperLocationWrapsAnyIndexAndLeavesTheLevelsFieldsAlone)
{
    auto location = ReadConfig<DevLocationConfig>(ThreeLevels);
    location->SetLocationIndex(6);
    const auto& levels = location->GetLevelConfigs();
    // The index is taken modulo the 3 levels: 4 gives 1, while 3 and 3000 give 0.
    const std::pair<int, int> cases[] = {{0, 0}, {2, 2}, {3, 0}, {4, 1}, {3000, 0}};
    for (const auto& [index, expected] : cases) {
        EXPECT_EQ(location->GetLevelConfig(index), levels[static_cast<std::size_t>(expected)].get()) << index;
    }
    // Wrapping applies upwards only; a negative index still has no level.
    EXPECT_EQ(location->GetLevelConfig(-1), nullptr);
    // This level was handed out for index 4 in the loop, yet its location index keeps its default.
    EXPECT_EQ(levels[1]->GetLocationIndex(), 0); // not stamped with 6
    // With no levels there is nothing to wrap onto, and a remainder by a count of 0 would be
    // undefined, so the empty location has to answer null first.
    EXPECT_EQ(ReadConfig<DevLocationConfig>(R"({})")->GetLevelConfig(0), nullptr);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
