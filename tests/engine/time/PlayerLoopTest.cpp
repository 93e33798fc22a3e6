/*
 * Tests how real frame time turns into physics steps and scaled time under slow motion, long
 * stalls and a full stop. Each test first runs a frame or more to get past the one without elapsed
 * time, then changes the clock or time settings and measures only what follows.
 */
#include "EngineFixture.h"

#include "engine/scene/SceneObject.h"

namespace Quillmont::Engine {
namespace {

class StepCounter : public Component {
public:
    void FixedUpdate() override { ++steps; }
    int steps = 0;
};

class PlayerLoopTest : public Testing::EngineFixture {};

TEST_F(PlayerLoopTest, SlowMotionWithAProportionalStepKeepsFiftyRealStepsPerSecond)
{
    auto& counter = GetWorld().CreateObject("Counter").AddComponent<StepCounter>();
    RunFrames(1);
    counter.steps = 0;
    GetTime().SetTimeScale(0.25f);
    // Sixty frames are one real second, or 0.25 s of scaled time. Divided into steps of 0.005 s
    // that gives 50, with one either way for rounding at the edges.
    GetTime().SetFixedDeltaTime(0.02f * 0.25f);
    RunFrames(60);
    EXPECT_NEAR(counter.steps, 50, 1);
}

TEST_F(PlayerLoopTest, LongFramesAreClampedAndStepsCapped)
{
    auto& counter = GetWorld().CreateObject("Counter").AddComponent<StepCounter>();
    RunFrames(1);
    counter.steps = 0;
    GetClock().SetFrameSeconds(5.0);
    RunFrames(1); // the clock jumps at the end of this frame
    // Discards steps from the frame before the jump, leaving only those of the long frame.
    counter.steps = 0;
    RunFrames(1);
    EXPECT_FLOAT_EQ(GetTime().UnscaledDeltaTime(), Time::MaximumDeltaTime());
    EXPECT_LE(counter.steps, PlayerLoop::MaxStepsPerFrame);
}

TEST_F(PlayerLoopTest, TimeScaleZeroStopsStepsAndScaledTimeButNotUnscaled)
{
    RunFrames(2);
    GetTime().SetTimeScale(0.0f);
    const double before = GetTime().FrameTime();
    const double unscaledBefore = GetTime().UnscaledTime();
    RunFrames(10);
    EXPECT_EQ(GetTime().FrameTime(), before);
    EXPECT_EQ(GetRuntime().GetLoop().LastStepCount(), 0);
    EXPECT_NEAR(GetTime().UnscaledTime() - unscaledBefore, 10.0 / 60.0, 1e-4);
}

} // namespace
} // namespace Quillmont::Engine
