/*
 * Drives TimeScaleController through stops and plays and reads the resulting time scale, stop
 * count and physics steps. Stops nest: the first saves the scale, and the play that brings the
 * count back to zero restores it. Default values are captured in the constructor, and one
 * controller at a time is the registered instance.
 */
#include "EngineFixture.h"

#include "core/time/TimeScaleController.h"

namespace Quillmont::Tools {
namespace {

class TimeScaleControllerTest : public Engine::Testing::EngineFixture {};

TEST_F(TimeScaleControllerTest, NestedStopsNeedAsManyPlaysAndRestoreTheScaleOfTheFirstStop)
{
    TimeScaleController controller;
    controller.SetTimeScale(0.5f);
    controller.Stop();
    EXPECT_EQ(controller.GetTimeScale(), 0.0f);
    // Slow motion may change the scale while time is stopped.
    controller.SetTimeScale(0.25f);
    // The first stop saved 0.5; this one must not save 0.25 over it, or the last Play would
    // restore the wrong scale.
    controller.Stop();
    controller.Play();
    EXPECT_EQ(controller.GetStopCount(), 1);
    EXPECT_EQ(controller.GetTimeScale(), 0.25f) << "still stopped: the scale is left alone";
    controller.Play();
    EXPECT_EQ(controller.GetStopCount(), 0);
    EXPECT_EQ(controller.GetTimeScale(), 0.5f);
}

TEST_F(TimeScaleControllerTest, PlayWithoutStopKeepsCountAtZeroAndRestoresSavedScale)
{
    TimeScaleController controller;
    controller.SetTimeScale(0.3f);
    controller.Play();
    EXPECT_EQ(controller.GetStopCount(), 0);
    EXPECT_EQ(controller.GetTimeScale(), 1.0f) << "no stop yet: the scale saved at construction";
}

TEST_F(TimeScaleControllerTest, CapturesDefaultsAtConstructionAndStoppedTimeHaltsPhysicsSteps)
{
    // Set before the controller is built, because the constructor reads the defaults.
    GetTime().SetFixedDeltaTime(0.01f);
    TimeScaleController controller;
    EXPECT_EQ(controller.GetDefaultFixedDeltaTime(), 0.01f);
    EXPECT_EQ(controller.GetDefaultTimeScale(), 1.0f);
    controller.Stop();
    RunFrames(3);
    EXPECT_EQ(GetRuntime().GetLoop().LastStepCount(), 0);
    EXPECT_EQ(GetTime().DeltaTime(), 0.0f);
    controller.Play();
    // A frame of 1/60 s is longer than the 0.01 s step, so the last frame holds at least one step.
    RunFrames(3);
    EXPECT_GT(GetRuntime().GetLoop().LastStepCount(), 0);
}

TEST_F(TimeScaleControllerTest, SecondControllerStaysUnregistered)
{
    TimeScaleController first;
    TimeScaleController second;
    EXPECT_EQ(TimeScaleController::Instance(), &first);
    first.LateDispose();
    EXPECT_FALSE(TimeScaleController::HasInstance());
    // Disposing the first controller does not hand its place to the second, which has to be
    // initialized again to register.
    second.Initialize();
    EXPECT_EQ(TimeScaleController::Instance(), &second);
}

} // namespace
} // namespace Quillmont::Tools
