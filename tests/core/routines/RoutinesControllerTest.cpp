/*
 * Tests how RoutinesController tracks scene and global routines in two separate lists. Two small
 * coroutines serve as probes: one counts a step per frame without end, the other finishes in its
 * first step. A routine's first step runs inside the start call and later ones in RunFrames, so
 * the counters show exactly when a routine was stopped.
 */
#include "EngineFixture.h"

#include "core/routines/RoutinesController.h"
#include "engine/routine/Scheduler.h"

namespace Quillmont::Tools {
namespace {

// The counter equals the steps taken: 1 right after the start and one more per frame. It is held
// by reference, so it has to outlive the routine.
Engine::Routine Count(int& counter)
{
    for (;;) {
        ++counter;
        co_await Engine::NextFrame();
    }
}

// Has already ended when the start call returns, because it never waits for a frame.
Engine::Routine Once(int& counter)
{
    ++counter;
    co_return;
}

class RoutinesControllerTest : public Engine::Testing::EngineFixture {};

TEST_F(RoutinesControllerTest, StopByHandleAndUnknownHandle)
{
    RoutinesController& routines = RoutinesController::Instance();
    int a = 0;
    int b = 0;
    const Engine::RoutineHandle first = routines.StartSceneRoutine(Count(a));
    routines.StartSceneRoutine(Count(b));
    EXPECT_EQ(a, 1) << "the first step runs inside the start";
    EXPECT_TRUE(routines.StopSceneRoutine(first));
    // The first stop used up the handle, so stopping it again reports false and does nothing.
    EXPECT_FALSE(routines.StopSceneRoutine(first));
    EXPECT_FALSE(routines.StopGlobalRoutine(Engine::RoutineHandle{12345}));
    RunFrames(2);
    EXPECT_EQ(a, 1);
    // One step at the start and two from the frames; stopping the first routine did not touch this
    // one.
    EXPECT_EQ(b, 3);
}

TEST_F(RoutinesControllerTest, StopRoutinesSkipsEndedOnesAndClearsTheList)
{
    RoutinesController& routines = RoutinesController::Instance();
    int ended = 0;
    int running = 0;
    const Engine::RoutineHandle done = routines.StartSceneRoutine(Once(ended));
    routines.StartSceneRoutine(Count(running));
    EXPECT_FALSE(Engine::Scheduler::Current().IsRunning(done));
    routines.StopSceneRoutines();
    RunFrames(2);
    EXPECT_EQ(running, 1);
    // The routine had ended by itself, so its handle must not be found after the stop.
    EXPECT_FALSE(routines.StopSceneRoutine(done)) << "the list was cleared";
}

TEST_F(RoutinesControllerTest, EndedRoutinesLeaveTheListsSoALongSceneDoesNotGrow)
{
    // The game scene lives for the whole run and starts routines for every level and stage.
    RoutinesController& routines = RoutinesController::Instance();
    int running = 0;
    int ended = 0;
    routines.StartSceneRoutine(Count(running));
    routines.StartGlobalRoutine(Count(running));
    // The 1000 rounds start one short routine in both lists, 2000 in all. Without removal of ended
    // ones, the lists would grow to 1001 entries each.
    for (int i = 0; i < 1000; ++i) {
        routines.StartSceneRoutine(Once(ended));
        routines.StartGlobalRoutine(Once(ended));
        RunFrames(1);
    }
    EXPECT_EQ(ended, 2000);
    // Leaves room for the endless routine and one ended routine that has not been removed yet.
    EXPECT_LE(routines.SceneRoutinesCount(), 2u);
    EXPECT_LE(routines.GlobalRoutinesCount(), 2u);
    // Removing ended entries must not lose the endless ones: had one dropped out of its list, the
    // stop would miss it and the count would still rise.
    const int before = running;
    routines.StopSceneRoutines();
    routines.StopGlobalRoutines();
    RunFrames(1);
    EXPECT_EQ(running, before) << "the routines still running were kept and stopped";
}

TEST_F(RoutinesControllerTest, SceneLoadInReplaceModeStopsOnlySceneRoutines)
{
    RoutinesController& routines = RoutinesController::Instance();
    int scene = 0;
    int global = 0;
    routines.StartSceneRoutine(Count(scene));
    routines.StartGlobalRoutine(Count(global));
    Engine::Scene& added = GetWorld().CreateScene(5, "Extra");
    // An additive load leaves scene routines running, so the count goes from 1 to 2 in the next
    // frame.
    routines.OnSceneLoaded(added, Engine::ELoadSceneMode::ADDITIVE);
    RunFrames(1);
    EXPECT_EQ(scene, 2);
    // A single load replaces the scene and stops its routine at 2, while the global one goes on to
    // 3.
    routines.OnSceneLoaded(added, Engine::ELoadSceneMode::SINGLE);
    RunFrames(1);
    EXPECT_EQ(scene, 2);
    EXPECT_EQ(global, 3);
}

} // namespace
} // namespace Quillmont::Tools
