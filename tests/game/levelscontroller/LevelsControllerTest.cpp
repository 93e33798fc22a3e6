/*
 * Runs the levels controller over small test content and checks how it selects, instantiates,
 * shows, restarts and steps through levels. A typical test composes with a stored level index,
 * starts a load, runs frames until the callback answers and compares `events` with the expected
 * order: location, level, item, shown. The location entry appears on a first load or a change of
 * location, and a restart yields only the last two. Scenery arrives on its own schedule, so
 * `LevelEvents` leaves it out and the tests wait for it separately.
 */
#include "LevelsControllerFixture.h"

#include "game/levels/config/ILocationConfig.h"
#include "game/levels/stages/ILevelStageItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

using Strings = std::vector<std::string>;

class LevelsControllerTest : public LevelsControllerFixture {};

TEST_F(LevelsControllerTest, FirstLoadSelectsAtOnceThenSetsAndShowsTheLevelAndItsFirstStage)
{
    Compose();
    EXPECT_EQ(levels->GetCurrentLocationConfig(), nullptr) << "injection selects nothing yet";

    // Both variables start with the value that would fail the checks below, so the test also fails
    // if `onLevelItemSet` is never raised.
    ILevelConfig* configAtItemSet = nullptr;
    bool stageCurrentAtItemSet = true;
    levels->onLevelItemSet.Add([&](int, ILevelItem* item) {
        configAtItemSet = item->GetLevelConfig();
        stageCurrentAtItemSet = item->GetCurrentStageItem() != nullptr;
    });

    bool called = false;
    ILevelItem* shown = nullptr;
    // `LoadAndWait` would run frames before returning. Calling the controller directly lets the
    // next check see what happened inside the call alone.
    levels->LoadCurrentLevelItem([&](ILevelItem* item) {
        called = true;
        shown = item;
        events.push_back("shown:" + ObjectName(item));
    });
    // No previous level: the selection runs inside the call, without waiting for a frame.
    EXPECT_EQ(events, (Strings{"location:0:Orchard", "level:0:Orchard 1"}));

    ASSERT_TRUE(RunUntil([&] { return called; }));
    EXPECT_EQ(LevelEvents(), (Strings{"location:0:Orchard", "level:0:Orchard 1", "item:0:Orchard_Level_01",
                                 "shown:Orchard_Level_01"}));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown, levels->GetCurrentLevelItem());
    EXPECT_EQ(configAtItemSet, levels->GetCurrentLevelConfig()) << "configured before onLevelItemSet";
    EXPECT_FALSE(stageCurrentAtItemSet) << "the first stage is shown after onLevelItemSet";
    ASSERT_NE(shown->GetCurrentStageItem(), nullptr);
    EXPECT_EQ(shown->GetCurrentStageItem(), shown->GetLevelStageItem(0));
    EXPECT_FALSE(shown->IsRestarted());

    Engine::SceneObject* levelObject = levels->GetCurrentLevelObject();
    ASSERT_NE(levelObject, nullptr);
    EXPECT_EQ(levelObject->Parent(), root);
    EXPECT_TRUE(levelObject->ActiveInHierarchy());

    // All four indices are zero for the very first level, so this cannot tell them apart; the test
    // of stored indices does that with larger values.
    ILevelConfig* config = levels->GetCurrentLevelConfig();
    EXPECT_EQ(config->GetLevelIndex(), 0);
    EXPECT_EQ(config->GetLocationIndex(), 0);
    EXPECT_EQ(config->GetLocationLevelIndex(), 0);
    EXPECT_EQ(config->GetIterationIndex(), 0);

    // The level's callback does not wait for the scenery, so the scenery needs a wait of its own
    // before its name and parent can be read.
    ASSERT_TRUE(RunUntil([&] { return levels->GetCurrentLocationItem() != nullptr; }));
    EXPECT_EQ(ObjectName(levels->GetCurrentLocationItem()), "OrchardScenery");
    // The item interface is cast across to `Component` to reach the scene object that carries it.
    EXPECT_EQ(dynamic_cast<Engine::Component*>(levels->GetCurrentLocationItem())->Owner().Parent(), root);
}

TEST_F(LevelsControllerTest, TheStoredIndexMapsOntoLocationsThatRepeatWithAGrowingIndex)
{
    // The level index runs on through the whole game, and the location index keeps growing each
    // time the list repeats. Stored index 12 is two full passes of five plus 2: iteration 2, third
    // level of Orchard (index 2), and location index 2 * 2 + 0 = 4. Stored index 4 is past
    // Orchard's three levels, so it is Harbor's level 4 - 3 = 1.
    struct Case {
        int stored;
        int locationIndex;
        std::string location;
        std::string level;
        int levelInLocation;
        int iteration;
    };
    // Orchard has three levels, Harbor two: five per pass over the list.
    const Case cases[] = {
        {0, 0, "Orchard", "Orchard 1", 0, 0},
        {2, 0, "Orchard", "Orchard 3", 2, 0},
        {4, 1, "Harbor", "Harbor 2", 1, 0},
        {5, 2, "Orchard", "Orchard 1", 0, 1},
        {12, 4, "Orchard", "Orchard 3", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stored level index " + std::to_string(c.stored));
        Compose("Configs/LocationsConfigs", c.stored);
        // These three indices are right before any load, while the configurations are only checked
        // after one.
        EXPECT_EQ(levels->GetCurrentLevelIndex(), c.stored);
        EXPECT_EQ(levels->GetCurrentLocationIndex(), c.locationIndex);
        EXPECT_EQ(levels->GetCurrentLevelLocationIndex(), c.levelInLocation);

        ASSERT_NE(LoadAndWait(), nullptr);
        // A newly composed controller has no location selected, so its first load has to begin
        // with the location event, whatever the stored index.
        EXPECT_EQ(LevelEvents().front(), "location:" + std::to_string(c.locationIndex) + ":" + c.location);
        ILevelConfig* config = levels->GetCurrentLevelConfig();
        EXPECT_EQ(config->GetName(), c.level);
        EXPECT_EQ(config->GetLevelIndex(), c.stored);
        EXPECT_EQ(config->GetLocationIndex(), c.locationIndex);
        EXPECT_EQ(config->GetLocationLevelIndex(), c.levelInLocation);
        EXPECT_EQ(config->GetIterationIndex(), c.iteration);
        EXPECT_EQ(levels->GetCurrentLocationConfig()->GetLocationIndex(), c.locationIndex);

        // Each case starts from a fresh scene of its own.
        GetWorld().Destroy(*root->Parent());
        // The frame carries out the destruction before the next `Compose` creates another host.
        RunFrames(1);
        events.clear();
    }
}

TEST_F(LevelsControllerTest, CompletingLevelsChangesTheLocationOnlyPastItsLastLevel)
{
    Compose();
    ASSERT_NE(LoadAndWait(), nullptr);
    // Each step below begins by dereferencing the current scenery, so the first one must have
    // arrived before the loop starts.
    ASSERT_TRUE(RunUntil([&] { return levels->GetCurrentLocationItem() != nullptr; }));
    EXPECT_EQ(physics->Gravity(), Engine::Vec3(0.0f, -9.81f, 0.0f));

    // What one advance must lead to. The list of events starts with a location entry only where
    // the step crosses into another location.
    struct Step {
        Strings events;
        std::string scenery;
        Engine::Vec3 gravity;
        int iteration;
    };
    const Engine::Vec3 orchard(0.0f, -9.81f, 0.0f);
    const Engine::Vec3 harbor(0.0f, -4.5f, 0.5f);
    const Step steps[] = {
        {{"level:1:Orchard 2", "item:1:Orchard_Level_02", "shown:Orchard_Level_02"}, "OrchardScenery", orchard, 0},
        {{"level:2:Orchard 3", "item:2:Orchard_Level_03", "shown:Orchard_Level_03"}, "OrchardScenery", orchard, 0},
        {{"location:1:Harbor", "level:3:Harbor 1", "item:3:Harbor_Level_01", "shown:Harbor_Level_01"}, "HarborScenery",
            harbor, 0},
        {{"level:4:Harbor 2", "item:4:Harbor_Level_02", "shown:Harbor_Level_02"}, "HarborScenery", harbor, 0},
        // Past the last level of the last location: the first level again, one pass later.
        {{"location:2:Orchard", "level:5:Orchard 1", "item:5:Orchard_Level_01", "shown:Orchard_Level_01"},
            "OrchardScenery", orchard, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.events.front());
        // The reference does not keep the object alive; it becomes invalid once the object is
        // destroyed, which is how the replacement is detected later.
        const Engine::Ref<Engine::SceneObject> previousLevel(levels->GetCurrentLevelObject());
        bool oldSceneryAliveAtEvent = false;
        // The scenery on screen before the step; on a change of location it must outlive the
        // frame of the change by exactly one.
        Engine::Ref<Engine::SceneObject> sceneryBefore(
            &dynamic_cast<Engine::Component*>(levels->GetCurrentLocationItem())->Owner());
        // Stays at -1 while the location is unchanged, so it also decides which set of scenery
        // checks applies at the end of the step.
        int changeFrame = -1;
        // The handler captures variables of this loop pass by reference. Its token is kept so that
        // it can be removed before they go out of scope, and ahead of the fatal check that could
        // leave the test early.
        const Engine::EventToken watch = levels->onLocationConfigSet.Add([&](int, ILocationConfig*) {
            oldSceneryAliveAtEvent = sceneryBefore.IsValid();
            changeFrame = static_cast<int>(GetTime().FrameCount());
        });

        events.clear();
        levels->IncNextLevelIndex();
        bool called = false;
        // The frames are run by the loop below instead of `LoadAndWait`, because the scenery has
        // to be examined after individual frames.
        levels->LoadCurrentLevelItem([&](ILevelItem* item) {
            called = true;
            events.push_back("shown:" + ObjectName(item));
        });
        bool sceneryGoneOneFrameLater = true;
        for (int frame = 0; frame < 240 && !called; ++frame) {
            // Sampled before the frame runs, so the branch below is entered just once, for the
            // frame in which the location changed.
            const bool changedBefore = changeFrame >= 0;
            RunFrames(1);
            // The flag takes two answers in turn: first whether the old scenery was still alive at
            // the end of this frame, then whether it was gone after one more. It ends true only if
            // both hold.
            if (!changedBefore && changeFrame >= 0) {
                // The location changed during this frame: its old scenery is still there...
                sceneryGoneOneFrameLater = sceneryBefore.IsValid();
                RunFrames(1);
                // ...and destroyed during the next one.
                sceneryGoneOneFrameLater = sceneryGoneOneFrameLater && !sceneryBefore.IsValid();
            }
        }
        levels->onLocationConfigSet.Remove(watch);
        ASSERT_TRUE(called);
        // Waits for the new scenery after a change, so that its name can be compared and the next
        // step has something to start from. Within a location the scenery is still there and this
        // returns at once.
        ASSERT_TRUE(RunUntil([&] { return levels->GetCurrentLocationItem() != nullptr; }));

        EXPECT_EQ(LevelEvents(), step.events);
        EXPECT_FALSE(previousLevel.IsValid()) << "the previous level is destroyed";
        EXPECT_EQ(LevelObjects().size(), 1u) << "one level instance at a time";
        EXPECT_EQ(ObjectName(levels->GetCurrentLocationItem()), step.scenery);
        // Gravity belongs to the shared physics world, so reading it back shows that the
        // location's setting was applied, and restored on the return to Orchard.
        EXPECT_EQ(physics->Gravity(), step.gravity);
        EXPECT_EQ(levels->GetCurrentLevelConfig()->GetIterationIndex(), step.iteration);
        if (changeFrame >= 0) {
            EXPECT_TRUE(oldSceneryAliveAtEvent);
            EXPECT_TRUE(sceneryGoneOneFrameLater) << "the old scenery is destroyed one frame after the change";
            EXPECT_FALSE(sceneryBefore.IsValid());
        } else {
            EXPECT_TRUE(sceneryBefore.IsValid()) << "the scenery stays within a location";
        }
    }
    // Five advances from level 0 end at level 5, the first of the second pass. Orchard is then the
    // third location entered, hence index 2 and not 0.
    EXPECT_EQ(levels->GetCurrentLocationIndex(), 2);
    // The two iteration indices differ here: the level's has risen to 1 with the second pass,
    // while the location's own is still 0.
    EXPECT_EQ(levels->GetCurrentLocationConfig()->GetIterationIndex(), 0) << "the location was never completed";
}

TEST_F(LevelsControllerTest, RestartMakesAFreshInstanceOfTheCachedTemplateWithoutReselecting)
{
    Compose("Configs/LocationsConfigs", 1);
    ILevelItem* first = LoadAndWait();
    ASSERT_NE(first, nullptr);
    ILevelConfig* config = levels->GetCurrentLevelConfig();
    // Taken as a copy, so the comparison after the restart is against the earlier value and not
    // against whatever the controller holds by then.
    const ItemTemplate cached = levels->GetCurrentLevelItemTemplate();
    ASSERT_TRUE(cached.IsSet());
    const Engine::Ref<Engine::SceneObject> firstObject(levels->GetCurrentLevelObject());
    // Completing a stage gives the first instance some progress. The count of zero after the
    // restart then shows that none of it was carried over.
    first->GetCurrentStageItem()->SetAsComplete();

    events.clear();
    ILevelItem* restarted = LoadAndWait(true);
    ASSERT_NE(restarted, nullptr);
    // Neither a location nor a level event: the selection is left alone and only the instance is
    // made again.
    EXPECT_EQ(LevelEvents(), (Strings{"item:1:Orchard_Level_02", "shown:Orchard_Level_02"}));
    EXPECT_FALSE(firstObject.IsValid()) << "the old instance is destroyed";
    EXPECT_EQ(levels->GetCurrentLevelIndex(), 1);
    EXPECT_EQ(levels->GetCurrentLevelConfig(), config);
    EXPECT_EQ(levels->GetCurrentLevelItemTemplate(), cached);
    EXPECT_TRUE(restarted->IsRestarted()) << "restarted in full";
    EXPECT_EQ(restarted->GetCompletedStagesCount(), 0);
    EXPECT_EQ(restarted->GetCurrentStageItem(), restarted->GetLevelStageItem(0));
    EXPECT_EQ(LevelObjects(), (Strings{"Orchard_Level_02"}));
}

TEST_F(LevelsControllerTest, RestartWithoutALevelIsRefused)
{
    Compose();
    bool called = false;
    EXPECT_FALSE(levels->RestartLevelItem([&](ILevelItem*) { called = true; }));
    // The refusal is already known from the return value; the extra frames would expose a callback
    // that came late.
    RunFrames(5);
    EXPECT_FALSE(called);
    EXPECT_TRUE(events.empty());
}

TEST_F(LevelsControllerTest, AnotherLoadBeforeTheFirstArrivedLeavesOneLevelAndOneAnswer)
{
    Compose();
    int firstAnswers = 0;
    // No frame runs between this load and the next, so the second request arrives while the first
    // is still unanswered.
    levels->LoadCurrentLevelItem([&](ILevelItem*) { ++firstAnswers; });
    ILevelItem* level = LoadAndWait();
    ASSERT_NE(level, nullptr);
    // Ten more frames give the replaced load time to answer or to leave a second level behind, if
    // it were going to.
    RunFrames(10);
    EXPECT_EQ(firstAnswers, 0) << "a superseded load never answers";
    EXPECT_EQ(LevelObjects(), (Strings{"Orchard_Level_01"}));
    EXPECT_EQ(level, levels->GetCurrentLevelItem());
}

TEST_F(LevelsControllerTest, ShowingOrHidingNoLevelReportsFalse)
{
    Compose();
    bool shownResult = true;
    // The callback type is spelled out to choose the overload. A pointer converts to bool, so a
    // bare lambda taking a bool could fit both.
    levels->ShowLevelItem(nullptr, LevelsController::ShownCallback([&](bool shown) { shownResult = shown; }));
    EXPECT_FALSE(shownResult);
    // Any non-null pointer will do as the starting value, and it is never dereferenced. Null
    // afterwards proves that the callback ran and passed null.
    ILevelItem* reported = reinterpret_cast<ILevelItem*>(this);
    levels->ShowLevelItem(nullptr, LevelsController::LevelItemCallback([&](ILevelItem* item) { reported = item; }));
    EXPECT_EQ(reported, nullptr);
    bool hidden = false;
    // With no current level this call returns false and leaves the callback alone, whereas
    // `HideLevelItem` below answers its callback even for null.
    EXPECT_FALSE(levels->HideCurrentLevelItem([&] { hidden = true; }));
    EXPECT_FALSE(hidden);
    bool unloaded = false;
    levels->HideLevelItem(nullptr, nullptr, [&] { unloaded = true; });
    EXPECT_TRUE(unloaded) << "nothing to hide answers at once";
}

TEST_F(LevelsControllerTest, DeveloperStepsBackLoadTheRealPreviousLevelAndStopAtTheFirst)
{
    // Orchard holds three levels and Harbor two; level 3 is Harbor's first.
    Compose("Configs/LocationsConfigs", 3);
    ASSERT_NE(LoadAndWait(), nullptr);
    ASSERT_EQ(LevelObjects(), (Strings{"Harbor_Level_01"}));
    // The expected position after stepping back `steps` times and then loading once.
    struct Step {
        const char* what;
        int steps;
        Strings level; // the level object loaded after the steps back
        const char* config;
        int levelIndex;
        int levelLocationIndex;
        int locationIndex;
    };
    // From level 3 the walk goes to 2, then to 1. The last row takes four steps from 1, of which
    // the first reaches 0 and the other three must leave it there.
    const Step walk[] = {
        {"back across the boundary: Orchard's last level", 1, {"Orchard_Level_03"}, "Orchard 3", 2, 2, 0},
        {"back inside Orchard", 1, {"Orchard_Level_02"}, "Orchard 2", 1, 1, 0},
        {"more steps than levels stop at the first", 4, {"Orchard_Level_01"}, "Orchard 1", 0, 0, 0},
    };
    for (const Step& step : walk) {
        SCOPED_TRACE(step.what);
        events.clear();
        for (int i = 0; i < step.steps; ++i) {
            // The steps are taken one after another without a load in between, so only the level
            // finally reached is loaded.
            levels->DecNextLevelIndex();
        }
        ASSERT_NE(LoadAndWait(), nullptr);
        EXPECT_EQ(LevelObjects(), step.level);
        ASSERT_NE(levels->GetCurrentLevelConfig(), nullptr);
        EXPECT_EQ(levels->GetCurrentLevelConfig()->GetName(), step.config);
        EXPECT_EQ(levels->GetCurrentLevelIndex(), step.levelIndex);
        EXPECT_EQ(levels->GetCurrentLevelLocationIndex(), step.levelLocationIndex);
        EXPECT_EQ(levels->GetCurrentLocationIndex(), step.locationIndex);
        EXPECT_EQ(levels->GetCurrentLocationConfig()->GetName(), "Orchard");
    }
}

TEST_F(LevelsControllerTest, AStepBackAcrossTheBoundarySelectsTheEarlierLocationAndItsScenery)
{
    Compose("Configs/LocationsConfigs", 3);
    ASSERT_NE(LoadAndWait(), nullptr);
    // Drops the events of loading Harbor, so the comparison below covers the step back alone.
    events.clear();
    levels->DecNextLevelIndex();
    ASSERT_NE(LoadAndWait(), nullptr);
    // Stepping back raises the same sequence as moving forward. Level 2 is Orchard's third, so the
    // location returns to index 0 instead of growing.
    EXPECT_EQ(LevelEvents(),
        (Strings{"location:0:Orchard", "level:2:Orchard 3", "item:2:Orchard_Level_03", "shown:Orchard_Level_03"}));
    // Reads `events` directly, since `LevelEvents` filters out scenery. The entry carries both
    // index and name, so a Harbor arrival would not be counted, and asking for exactly one also
    // rules out a repeated arrival up to that point.
    ASSERT_TRUE(RunUntil([&] { return std::ranges::count(events, std::string("locationItem:0:OrchardScenery")) == 1; }))
        << "the Orchard scenery replaces the Harbor one";
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
