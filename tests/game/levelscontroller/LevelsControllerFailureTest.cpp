/*
 * Drives the levels controller through loads that cannot succeed and checks what it logs, which
 * events it raises, what stays in the scene and that the callback still answers with null.
 * `Compose` picks the configuration and the stored level, `LoadAndWait` runs the load, and
 * `events` holds the resulting sequence. A test that loads twice clears `events` in between, so
 * each comparison covers one load. Refused requests are different: they return false and leave the
 * callback uncalled.
 */
#include "LevelsControllerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

using Strings = std::vector<std::string>;

class LevelsControllerFailureTest : public LevelsControllerFixture {};

// Each level of the broken list fails in its own way; the load must say so, name the path,
// leave no instance behind and answer, instead of leaving the game on its information screen.
TEST_F(LevelsControllerFailureTest, ABrokenLevelIsLoggedWithItsPathAndReportedAsFailed)
{
    struct Case {
        int levelIndex;
        std::string name;
        std::string logged;
        // True when the load fails only after `onLevelItemSet`. An item event then comes before
        // the failure, and the instance stays in the scene, so the check for leftovers is skipped.
        bool itemWasSet;
    };
    const Case cases[] = {
        {0, "Missing", "LevelsController -> LoadCurrentLevelItem -> level asset not loaded -> path = Levels/Broken/Missing",
            false},
        {1, "Empty", "LevelsController -> LoadCurrentLevelItem -> the level has no asset path -> path = ''", false},
        {2, "No item",
            "LevelsController -> InstanceLoadedLevelItem -> no LevelItem at the level root -> path = Levels/Broken/NoLevelItem",
            false},
        {3, "No stages", "LevelsController -> ShowLevelItem -> the level has no stage to show", true},
        {4, "Not JSON", "LevelsController -> LoadCurrentLevelItem -> level asset not loaded -> path = Levels/Broken/NotJson",
            false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps the count of one from including messages of earlier
        // cases.
        Engine::Testing::LogCapture log;
        Compose("Configs/BrokenLocationsConfigs", c.levelIndex);
        const std::string index = std::to_string(c.levelIndex);

        EXPECT_EQ(LoadAndWait(), nullptr);
        EXPECT_EQ(log.Count(c.logged), 1) << c.logged;
        // For index 3 the full list is "location:0:Workshop", "level:3:No stages",
        // "item:3:NoStages", "failed:3:No stages", "shown:". The level name comes from the
        // configuration and the item name from the scene object; the last entry has no name
        // because the callback received null.
        Strings expected{"location:0:Workshop", "level:" + index + ":" + c.name};
        if (c.itemWasSet) {
            expected.push_back("item:" + index + ":NoStages");
        }
        expected.push_back("failed:" + index + ":" + c.name);
        expected.push_back("shown:");
        EXPECT_EQ(LevelEvents(), expected);
        // The location has no scenery either: logged when its load answers, and play goes on.
        EXPECT_TRUE(RunUntil([&] {
            return log.Contains("LevelsController -> LoadLocationItem -> scenery asset not loaded -> path = Locations/Nowhere");
        }));
        RunFrames(2);
        if (!c.itemWasSet) {
            EXPECT_TRUE(LevelObjects().empty()) << "no level instance is left behind";
        }

        // The parent of `root` is the object carrying the controller, so both go before the next
        // case composes a new pair. The frame lets the destruction happen.
        GetWorld().Destroy(*root->Parent());
        RunFrames(1);
        events.clear();
    }
}

TEST_F(LevelsControllerFailureTest, AfterAFailedLevelTheNextOneLoadsAndReplacesIt)
{
    Compose("Configs/BrokenLocationsConfigs", 3);
    EXPECT_EQ(LoadAndWait(), nullptr);
    const Engine::Ref<Engine::SceneObject> broken(levels->GetCurrentLevelObject());
    ASSERT_TRUE(broken.IsValid()) << "the stage-less level was set before it failed to show";

    // Two steps lead from index 3 past the unreadable level at 4 to index 5.
    levels->IncNextLevelIndex();
    levels->IncNextLevelIndex();
    events.clear();
    ILevelItem* fine = LoadAndWait();
    ASSERT_NE(fine, nullptr);
    EXPECT_EQ(LevelEvents(), (Strings{"level:5:Fine", "item:5:Harbor_Level_01", "shown:Harbor_Level_01"}));
    EXPECT_FALSE(broken.IsValid());
    EXPECT_EQ(LevelObjects(), (Strings{"Harbor_Level_01"}));
}

TEST_F(LevelsControllerFailureTest, RestartAfterAFailedLoadReportsTheFailureAgain)
{
    Compose("Configs/BrokenLocationsConfigs", 3);
    EXPECT_EQ(LoadAndWait(), nullptr);
    events.clear();
    EXPECT_EQ(LoadAndWait(true), nullptr);
    // A restart keeps the selection, so there is no location or level event, but the new instance
    // fails for lack of stages just as the first did.
    EXPECT_EQ(LevelEvents(), (Strings{"item:3:NoStages", "failed:3:No stages", "shown:"}));
    EXPECT_EQ(LevelObjects(), (Strings{"NoStages"}));
}

TEST_F(LevelsControllerFailureTest, EmptyPathsMakeThePrimitivesRefuseWithoutCallingBack)
{
    Compose();
    bool called = false;
    // `called` is checked only at the end, after frames have run for the valid request, so a late
    // callback would be noticed too.
    EXPECT_FALSE(levels->LoadResourcesAssetTemplate<Engine::Template>("", [&](std::shared_ptr<Engine::Template>) {
        called = true;
    }));
    EXPECT_FALSE(levels->LoadItemTemplate<Engine::Template>(nullptr, [&](std::shared_ptr<Engine::Template>) {
        called = true;
    }));
    std::shared_ptr<Engine::Template> loaded;
    bool answered = false;
    EXPECT_TRUE(levels->LoadResourcesAssetTemplate<Engine::Template>("Levels/Harbor/Level_02.json",
        [&](std::shared_ptr<Engine::Template> asset) {
            answered = true;
            loaded = std::move(asset);
        }));
    EXPECT_FALSE(answered) << "never inside the request";
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    EXPECT_NE(loaded, nullptr) << "the extension is stripped";
    EXPECT_FALSE(called);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
