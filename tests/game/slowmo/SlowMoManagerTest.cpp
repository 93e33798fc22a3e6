/*
 * Checks the slow-motion manager, which drops the engine's time scale to a factor and lets it
 * climb back to the default in real time, with the fixed step kept in proportion. The fixture
 * gives a manager its time-scale controller and records its events, while the tests read scale and
 * step from the engine's clock, the far end of that chain. Starting raises true and a reset while
 * running raises false; a ramp that runs out raises nothing. The later tests cover lifetime: the
 * manager must give normal time back when it goes, and must not touch a controller that has gone
 * before it.
 */
#include "EngineFixture.h"

#include "core/time/TimeScaleController.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/player/ISlowMoManager.h"
#include "game/levels/game/IGameSlowMoController.h"
#include "game/weapons/slowmo/SlowMoManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Quillmont::PulpBlitz::Game {
namespace {

// The real time one RunFrames step is taken to last; the expected climbs and frame counts below
// follow from it.
constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr float Tolerance = 1e-4f;

/// A manager on its own object with a time-scale controller made at the engine's defaults
/// (scale 1, step 0.02 s), recording every `onSlowMoActive`.
class SlowMoManagerTest : public Engine::Testing::EngineFixture {
protected:
    // The controller is a member and so exists before this body runs, which lets it take its
    // defaults before a test changes the time.
    SlowMoManagerTest()
    {
        // One frame so that every following frame has a full 1/60 s of real time.
        RunFrames(1);
        _manager = &GetWorld().CreateObject("SlowMoManager").AddComponent<SlowMoManager>();
        _managerRef = _manager;
        _manager->Initialize(&_timeScale);
        _manager->onSlowMoActive.Add([this](bool value) { events.push_back(value); });
    }
    // The manager goes before the controller it was given, as a scene goes before the
    // application context.
    ~SlowMoManagerTest() override
    {
        // Some tests destroy the manager themselves. The reference then reads as null, where the
        // raw pointer would still hold the old address.
        if (SlowMoManager* manager = _managerRef.Get()) {
            GetWorld().Destroy(manager->Owner());
            // Carries the destruction out now, while _timeScale still exists; members are freed as
            // soon as this body ends.
            GetWorld().FlushDestroys();
        }
    }

    // Not to be used once a test has destroyed the manager.
    SlowMoManager& Manager() { return *_manager; }
    Tools::TimeScaleController& TimeScale() { return _timeScale; }
    [[nodiscard]] float Scale() { return GetTime().TimeScale(); }
    [[nodiscard]] float Step() { return GetTime().FixedDeltaTime(); }

    std::vector<bool> events;

private:
    Tools::TimeScaleController _timeScale;
    SlowMoManager* _manager = nullptr;
    Engine::Ref<SlowMoManager> _managerRef;
};

TEST_F(SlowMoManagerTest, DropsAtOnceThenClimbsLinearlyInRealTimeWithTheStepInProportion)
{
    EXPECT_FALSE(Manager().Enabled()) << "the ramp is off until slow motion starts";
    Manager().DoSlowMo(0.2f, 1.2f);
    EXPECT_TRUE(Manager().IsActive());
    EXPECT_EQ(events, std::vector<bool>{true});
    EXPECT_FLOAT_EQ(Scale(), 0.2f);
    EXPECT_NEAR(Step(), 0.004f, 1e-6f);

    // 1 default scale per 1.2 s of real time: 0.8 of climb takes 0.96 s, 58 frames (rounded up).
    int frames = 0;
    // The limit of 200 ends the loop if the ramp does not finish.
    while (Manager().IsActive() && frames < 200) {
        const float before = Scale();
        RunFrames(1);
        ++frames;
        // The last frame is left out because its climb is cut short: 57 frames of about 0.0139
        // reach 0.9917, and a full 58th would pass 1.
        if (Manager().IsActive()) {
            EXPECT_NEAR(Scale() - before, FrameSeconds / 1.2f, Tolerance) << "frame " << frames;
        }
        EXPECT_NEAR(Step(), Scale() * 0.02f, 1e-6f) << "frame " << frames;
    }
    EXPECT_EQ(frames, 58);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(Step(), 0.02f);
    EXPECT_FALSE(Manager().Enabled());
    EXPECT_EQ(events, std::vector<bool>{true}) << "running back by itself raises nothing";
}

TEST_F(SlowMoManagerTest, SlowMotionThatHasNothingToRampEndsOnTheFirstFrame)
{
    struct Case {
        const char* name;
        float factor;
        float length;
    };
    // Each of these is active right after the start and raises its event, then ends on the next
    // frame at scale 1. A factor of 1.5 is brought back down to the default.
    const Case cases[] = {
        {"factor 1, the player's default", 1.0f, 4.0f},
        {"length 0", 0.2f, 0.0f},
        {"negative length", 0.2f, -3.0f},
        {"factor above the default", 1.5f, 4.0f},
    };
    for (const Case& c : cases) {
        // The manager is reused from case to case, so the events of the one before have to go.
        events.clear();
        Manager().DoSlowMo(c.factor, c.length);
        EXPECT_TRUE(Manager().IsActive()) << c.name;
        RunFrames(1);
        EXPECT_FALSE(Manager().IsActive()) << c.name;
        EXPECT_FLOAT_EQ(Scale(), 1.0f) << c.name;
        EXPECT_FLOAT_EQ(Step(), 0.02f) << c.name;
        EXPECT_EQ(events, std::vector<bool>{true}) << c.name;
    }
}

TEST_F(SlowMoManagerTest, ResetEndsAtOnceWithAnEventButNotWhenIdle)
{
    Manager().ResetSlowMo();
    EXPECT_TRUE(events.empty()) << "reset while idle";

    Manager().DoSlowMo(0.3f, 4.0f);
    // Three frames at 1/240 each bring the scale to 0.3125, so the reset has to jump the rest of
    // the way.
    RunFrames(3);
    Manager().ResetSlowMo();
    EXPECT_FALSE(Manager().IsActive());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(Step(), 0.02f);
    EXPECT_EQ(events, (std::vector<bool>{true, false}));

    // The ramp is off: a scale someone else sets afterwards is left alone.
    TimeScale().SetTimeScale(0.5f);
    RunFrames(3);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    Manager().ResetSlowMo();
    EXPECT_EQ(events.size(), 2u) << "a second reset is idle";
}

TEST_F(SlowMoManagerTest, PauseFreezesTheRampAndUnpauseResumesFromTheStoredScale)
{
    Manager().DoSlowMo(0.2f, 2.0f);
    // Six frames at 1/120 each: 0.2 climbs to 0.25.
    RunFrames(6);
    const float stored = Manager().GetCurrentTimeScale();
    EXPECT_NEAR(stored, 0.2f + 6.0f * FrameSeconds / 2.0f, Tolerance);

    // As the game controller does around the continuation offer.
    Manager().PauseSlowMo();
    TimeScale().Stop();
    RunFrames(10);
    EXPECT_EQ(Scale(), 0.0f) << "stopped time is not ramped";
    // Someone else changes scale and step while the ramp is paused. Neither value may find its way
    // into the stored scale or the step after resuming.
    TimeScale().SetTimeScale(0.9f);
    TimeScale().SetFixedDeltaTime(0.05f);
    RunFrames(2);
    EXPECT_FLOAT_EQ(Manager().GetCurrentTimeScale(), stored);
    EXPECT_TRUE(Manager().IsActive());

    // Unpausing comes before Play, and the result is read after both. The step is then 0.25 * 0.02
    // = 0.005, not the 0.05 set above.
    Manager().UnpauseSlowMo();
    TimeScale().Play();
    EXPECT_FLOAT_EQ(Scale(), stored) << "the stored scale, not the one set while stopped";
    EXPECT_NEAR(Step(), stored * 0.02f, 1e-6f);
    RunFrames(1);
    EXPECT_NEAR(Scale(), stored + FrameSeconds / 2.0f, Tolerance) << "the ramp goes on from there";
    EXPECT_EQ(events, std::vector<bool>{true});
}

TEST_F(SlowMoManagerTest, UnpauseWhileIdleLeavesTimeAlone)
{
    // Time stopped by someone else has to stay stopped: with no slow motion running there is no
    // stored scale to bring back.
    TimeScale().SetTimeScale(0.0f);
    Manager().UnpauseSlowMo();
    RunFrames(2);
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_FALSE(Manager().Enabled());
}

TEST_F(SlowMoManagerTest, ANewStartWhileRunningStartsOverFromTheNewFactor)
{
    Manager().DoSlowMo(0.5f, 1.0f);
    RunFrames(10);
    // By now the first ramp has climbed to about 0.667. The new start drops to 0.1 instead of
    // going on from there, and raises true again without a false in between.
    Manager().DoSlowMo(0.1f, 4.0f);
    EXPECT_FLOAT_EQ(Scale(), 0.1f);
    RunFrames(1);
    EXPECT_NEAR(Scale(), 0.1f + FrameSeconds / 4.0f, Tolerance) << "at the new length's rate";
    EXPECT_EQ(events, (std::vector<bool>{true, true}));
}

TEST_F(SlowMoManagerTest, TheStepFollowsTheControllersOwnDefaults)
{
    // Set before the controller is made, because the controller takes the engine's step at that
    // moment as its default.
    GetTime().SetFixedDeltaTime(0.01f);
    Tools::TimeScaleController finer;
    Manager().Initialize(&finer);
    Manager().DoSlowMo(0.5f, 1.0f);
    EXPECT_NEAR(Step(), 0.005f, 1e-7f);
    // Well past the 30 frames that a climb of 0.5 takes at 1/60 per frame.
    RunFrames(200);
    EXPECT_FALSE(Manager().IsActive());
    EXPECT_FLOAT_EQ(Step(), 0.01f);
}

TEST_F(SlowMoManagerTest, WithoutATimeScaleControllerNothingHappens)
{
    // A null controller is accepted; a start is then ignored without an event.
    Manager().Initialize(nullptr);
    Manager().DoSlowMo(0.2f, 1.0f);
    EXPECT_FALSE(Manager().IsActive());
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(SlowMoManagerTest, DestroyedDuringSlowMotionLeavesNormalTimeBehind)
{
    Manager().DoSlowMo(0.2f, 4.0f);
    RunFrames(2);
    // Taken before the destruction, so that it can show afterwards that the object is really gone.
    Engine::Ref<SlowMoManager> ref(Manager());
    GetWorld().Destroy(Manager().Owner());
    GetWorld().FlushDestroys();
    EXPECT_FALSE(ref);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(Step(), 0.02f);
    EXPECT_EQ(SlowMoManager::Instance(), nullptr);
}

TEST_F(SlowMoManagerTest, AfterSceneTeardownItNoLongerReachesTheController)
{
    auto controller = std::make_unique<Tools::TimeScaleController>();
    Manager().Initialize(controller.get());
    Manager().DoSlowMo(0.2f, 4.0f);
    // Dispose gives normal time back while the controller still exists, and lets go of it.
    Manager().Dispose();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    // The application context goes before the scene's objects are freed.
    controller.reset();
    // Both this start and the destruction below run with the controller freed, so neither may
    // reach for it.
    Manager().DoSlowMo(0.2f, 4.0f);
    GetWorld().Destroy(Manager().Owner());
    GetWorld().FlushDestroys();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(SlowMoManagerTest, TheContainerOffersItToThePlayerAndTheGameControllerAsTheSceneSingleton)
{
    // The scene's one manager is the container's here.
    GetWorld().Destroy(Manager().Owner());
    // The fixture's manager has to be gone before the container makes its own, since Instance() is
    // expected to return the new one.
    GetWorld().FlushDestroys();
    Engine::Di::Container project("Project", nullptr, nullptr);
    project.BindAll<Tools::TimeScaleController>().FromNew();
    Engine::Scene& scene = GetWorld().CreateScene(2, "Game");
    Engine::SceneObject& root = GetWorld().CreateHeldObject("Context", scene);
    Engine::Di::Container container("Scene", &project, &root);
    container.BindAll<SlowMoManager>().FromNewComponentOnNewObject();
    // The project container is composed before the scene container that has it as parent and takes
    // the time-scale controller from it.
    project.Compose();
    container.Compose(&scene);
    GetWorld().Release(root);

    auto* made = container.TryResolve<SlowMoManager>();
    ASSERT_NE(made, nullptr);
    // Both interfaces have to lead to the same object, or the player and the game controller would
    // work on separate ramps.
    EXPECT_EQ(container.TryResolve<ISlowMoManager>(), made);
    EXPECT_EQ(container.TryResolve<IGameSlowMoController>(), made);
    EXPECT_EQ(SlowMoManager::Instance(), made);
    container.TryResolve<ISlowMoManager>()->DoSlowMo(0.25f, 1.0f);
    EXPECT_FLOAT_EQ(Scale(), 0.25f) << "injected with the application's time-scale controller";
    // Torn down in the reverse order, so the manager goes before the controller it was given.
    container.TearDown();
    project.TearDown();
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game
