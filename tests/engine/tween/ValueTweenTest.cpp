/*
 * Checks single tweens: the values they write, the callbacks they run and how their handles
 * behave. Most tests tween the fixture's value through FloatTween, log callbacks to calls and let
 * engine frames of 1/60 s move time, so seconds turn into whole frames. Checks halfway through
 * mostly set a linear ease to keep the expected numbers simple. Later tests cover time domains,
 * other value types, destroyed targets, reused slots and the rules for when a tween may start or
 * be changed.
 */
#include "TweenFixture.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Quillmont::Engine {
namespace {

using Testing::TweenFixture;

class ValueTweenTest : public TweenFixture {
protected:
    float value = 0.0f;
    std::vector<std::string> calls;

    // Getter and setter both use the fixture's value, so a test can change it between creation and
    // the first update and see which start the tween picks up.
    Tween FloatTween(float end, float seconds)
    {
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end, seconds);
    }
};

TEST_F(ValueTweenTest, ReachesItsEndValueExactlyWithEveryEase)
{
    // Walks the enum's own table, so an ease added there is tested without a change here. Value
    // and counter start afresh on each pass.
    for (const auto& [ease, name] : EnumTraits<EEase>::entries) {
        value = 0.1f;
        int completions = 0;
        // 0.7 is not a whole number of frames, so the last frame overshoots the end.
        Tween tween = FloatTween(1.2345f, 0.7f).SetEase(ease).OnComplete([&] { ++completions; });
        RunSeconds(0.75);
        // Compared exactly: the end value itself has to be written, as an interpolated result
        // could be off by rounding.
        EXPECT_EQ(value, 1.2345f) << name;
        EXPECT_EQ(completions, 1) << name;
        EXPECT_FALSE(tween.IsActive()) << name;
    }
}

TEST_F(ValueTweenTest, StartValueIsReadAtTheFirstUpdateNotAtCreation)
{
    value = 0.0f;
    Tween tween = FloatTween(10.0f, 1.0f).SetEase(EEase::LINEAR);
    value = 4.0f; // changed after creation, before the first update
    RunSeconds(0.5);
    // Halfway from 4 to 10. Had the start been read at creation, this would be 5.
    EXPECT_NEAR(value, 7.0f, 1e-4f);
    EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-5f);
}

TEST_F(ValueTweenTest, KillWithoutCompletingLeavesTheValueAndRunsNoCallback)
{
    Tween tween = FloatTween(10.0f, 1.0f)
                      .SetEase(EEase::LINEAR)
                      .OnComplete([&] { calls.push_back("complete"); })
                      .OnKill([&] { calls.push_back("kill"); });
    RunSeconds(0.5);
    const float midway = value;
    // Set only now, so the updates of the first half are not logged and any entry in calls must
    // come from the kill or later.
    tween.OnUpdate([&] { calls.push_back("update"); });
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    RunSeconds(1.0);
    EXPECT_EQ(value, midway);
    EXPECT_TRUE(calls.empty());
    tween.Kill(); // a dead handle is a no-op
    tween.Kill(true);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ValueTweenTest, KillWithCompletingJumpsToTheEndAndCompletes)
{
    Tween tween = FloatTween(10.0f, 1.0f)
                      .OnComplete([&] { calls.push_back("complete"); })
                      .OnKill([&] { calls.push_back("kill"); });
    tween.Kill(true); // before its first update: start values are read, then it ends
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_FALSE(tween.IsActive());

    value = 0.0f;
    calls.clear();
    Tween endless = FloatTween(1.0f, 1.0f).SetLoops(-1, ELoopType::INCREMENTAL).SetEase(EEase::LINEAR)
                        .OnComplete([&] { calls.push_back("complete"); });
    // Each cycle adds 1, so value is about 2.5 here, in the third cycle. Completing that cycle
    // gives 3.
    RunSeconds(2.5);
    endless.Kill(true); // an endless tween ends its current cycle
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete"}));
}

TEST_F(ValueTweenTest, NaturalCompletionRunsCompleteThenKill)
{
    FloatTween(2.0f, 0.25f)
        .OnUpdate([&] { calls.push_back("update"); })
        .OnComplete([&] { calls.push_back("complete"); })
        .OnKill([&] { calls.push_back("kill"); });
    RunSeconds(1.0);
    // Stops the test before the indexing below could reach in front of the first entry.
    ASSERT_GE(calls.size(), 3u);
    // The frame that completes the tween still sends its update, before the other two callbacks.
    EXPECT_EQ(calls[calls.size() - 3], "update");
    EXPECT_EQ(calls[calls.size() - 2], "complete");
    EXPECT_EQ(calls.back(), "kill");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "update"), 15) << "one update per frame of 0.25 s";
}

TEST_F(ValueTweenTest, LoopTypes)
{
    // The second cycle runs 1 to 3 again for RESTART, 3 back to 1 for YOYO and 3 on to 5 for
    // INCREMENTAL, which gives 2, 2 and 4 at its half. The number of cycles decides where YOYO
    // ends: at 1 after two, at 3 after three.
    struct Case {
        const char* name;
        int loops;
        ELoopType type;
        float atHalfOfSecondCycle;
        float atEnd;
    };
    // From 1 to 3 in 1 s a cycle, linear.
    const Case cases[] = {
        {"restart", 2, ELoopType::RESTART, 2.0f, 3.0f},
        {"yoyo", 2, ELoopType::YOYO, 2.0f, 1.0f},
        {"yoyo, odd count", 3, ELoopType::YOYO, 2.0f, 3.0f},
        {"incremental", 2, ELoopType::INCREMENTAL, 4.0f, 5.0f},
    };
    for (const Case& c : cases) {
        value = 1.0f;
        Tween tween = FloatTween(3.0f, 1.0f).SetEase(EEase::LINEAR).SetLoops(c.loops, c.type);
        RunSeconds(1.5);
        EXPECT_NEAR(value, c.atHalfOfSecondCycle, 1e-4f) << c.name;
        EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-4f) << c.name << ": elapsed counts the current cycle";
        EXPECT_EQ(tween.CompletedLoops(), 1) << c.name;
        // Plays what is left of the loops plus 0.1 s to get past the end, for example 0.6 s for
        // two loops and 1.6 s for three.
        RunSeconds(c.loops - 1.5 + 0.1);
        EXPECT_EQ(value, c.atEnd) << c.name;
        EXPECT_FALSE(tween.IsActive()) << c.name;
    }
}

TEST_F(ValueTweenTest, EndlessLoopsKeepGoing)
{
    Tween tween = FloatTween(1.0f, 0.5f).SetLoops(-1, ELoopType::YOYO);
    RunSeconds(10.0);
    EXPECT_TRUE(tween.IsActive());
    // 10 s hold 20 cycles of 0.5 s. The last frame falls on a cycle's end, which already counts as
    // completed.
    EXPECT_EQ(tween.CompletedLoops(), 20);
}

TEST_F(ValueTweenTest, DelayWaitsAndElapsedExcludesIt)
{
    Tween tween = FloatTween(10.0f, 1.0f).SetEase(EEase::LINEAR).SetDelay(0.5f);
    RunSeconds(0.25);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(tween.Elapsed(), 0.0f);
    value = 2.0f; // the start value is read when the delay is over
    RunSeconds(0.5);
    // 0.75 s have passed, 0.5 of them as delay. A quarter of the way from 2 to 10 is 4.
    EXPECT_NEAR(tween.Elapsed(), 0.25f, 1e-4f);
    EXPECT_NEAR(value, 4.0f, 1e-3f);
}

TEST_F(ValueTweenTest, RelativeEndIsAddedToTheStartValue)
{
    value = 5.0f;
    FloatTween(2.0f, 0.5f).SetRelative();
    RunSeconds(0.5);
    EXPECT_EQ(value, 7.0f);
}

TEST_F(ValueTweenTest, PauseKeepsThePositionAndPlayResumes)
{
    Tween tween = FloatTween(1.0f, 1.0f).SetEase(EEase::LINEAR);
    RunSeconds(0.25);
    tween.Pause();
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    RunSeconds(2.0);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
    tween.Play();
    RunSeconds(0.5);
    // 0.25 s before the pause and 0.5 s after it; the 2 s in between do not count.
    EXPECT_NEAR(value, 0.75f, 1e-4f);
}

TEST_F(ValueTweenTest, ScaledTweensStopAtTimeScaleZeroAndRealTimeTweensGoOn)
{
    float scaled = 0.0f;
    float real = 0.0f;
    Tween scaledTween = Tweens::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f);
    Tween realTween = Tweens::To<float>([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f)
                          .SetUpdate(ETimeDomain::UNSCALED);
    GetTime().SetTimeScale(0.0f);
    RunSeconds(1.0);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(real, 1.0f);
    EXPECT_FALSE(realTween.IsActive());
    EXPECT_TRUE(scaledTween.IsActive());

    GetTime().SetTimeScale(0.5f);
    RunSeconds(1.0);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75. The second spent at time scale 0 has not moved
    // the tween at all.
    EXPECT_NEAR(scaled, 1.0f - 0.25f, 1e-4f) << "half speed: 0.5 s of a 1 s OutQuad";
}

// Counts physics steps independently of the runner, to compare with when the tween completes.
class PhysicsProbe : public Component {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

TEST_F(ValueTweenTest, PhysicsTweensAdvanceInsidePhysicsSteps)
{
    PhysicsProbe& probe = GetWorld().CreateObject("Probe").AddComponent<PhysicsProbe>();
    RunFrames(1); // Start
    bool completedInStep = false;
    int stepsAtCompletion = 0;
    // Taken after the frame above, so steps that ran in it are not counted.
    const int stepsBefore = probe.steps;
    FloatTween(1.0f, 0.1f).SetUpdate(ETimeDomain::PHYSICS).OnComplete([&] {
        completedInStep = GetTime().InFixedStep();
        stepsAtCompletion = probe.steps - stepsBefore;
    });
    RunSeconds(0.5);
    EXPECT_TRUE(completedInStep);
    // The count includes the step in progress, so components get their FixedUpdate before the
    // tweens of that step advance.
    EXPECT_EQ(stepsAtCompletion, 5) << "five steps of 0.02 s";
    EXPECT_EQ(value, 1.0f);

    value = 0.0f;
    GetTime().SetTimeScale(0.0f);
    Tween frozen = FloatTween(1.0f, 0.1f).SetUpdate(ETimeDomain::PHYSICS);
    RunSeconds(1.0);
    EXPECT_EQ(value, 0.0f) << "no physics steps at time scale 0";
    EXPECT_TRUE(frozen.IsActive());
}

TEST_F(ValueTweenTest, OtherValueKinds)
{
    int number = 0;
    Color color{0.0f, 0.0f, 0.0f, 1.0f};
    Quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    Vec2 point(0.0f);
    std::vector<int> numbers;
    Tweens::To<int>([&] { return number; }, [&](int v) { number = v; numbers.push_back(v); }, 100, 0.5f)
        .SetEase(EEase::LINEAR);
    Tweens::To<Color>([&] { return color; }, [&](Color c) { color = c; }, Color{1.0f, 0.5f, 0.25f, 0.0f}, 0.5f);
    const Quat turned = EulerToQuat(Vec3(0.0f, 90.0f, 0.0f));
    Tweens::To<Quat>([&] { return rotation; }, [&](Quat q) { rotation = q; }, turned, 0.5f);
    Tweens::To<Vec2>([&] { return point; }, [&](Vec2 v) { point = v; }, Vec2(3.0f, -4.0f), 0.5f);
    RunSeconds(0.25);
    EXPECT_EQ(number, 50);
    RunSeconds(0.25);
    EXPECT_EQ(number, 100);
    // Whole numbers may repeat from frame to frame but must not go back.
    EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
    EXPECT_EQ(color, (Color{1.0f, 0.5f, 0.25f, 0.0f}));
    EXPECT_EQ(rotation, turned);
    EXPECT_EQ(point, Vec2(3.0f, -4.0f));
}

class ValueHolder : public Component {
public:
    float value = 0.0f;
};

TEST_F(ValueTweenTest, TweenOnADestroyedTargetEndsSilently)
{
    SceneObject& object = GetWorld().CreateObject("Holder");
    // Both lambdas below hold this raw pointer, which tells the runner nothing. SetTarget is what
    // ties the tween to the component's life.
    ValueHolder* holder = &object.AddComponent<ValueHolder>();
    // The setter writes into the component: once it is freed, any call is a use after free.
    Tween tween = Tweens::To<float>([holder] { return holder->value; }, [holder](float v) { holder->value = v; }, 1.0f, 1.0f)
                      .SetTarget(*holder)
                      .OnUpdate([&] { calls.push_back("update"); })
                      .OnComplete([&] { calls.push_back("complete"); })
                      .OnKill([&] { calls.push_back("kill"); });
    RunSeconds(0.5);
    EXPECT_GT(holder->value, 0.0f);
    // Drops the updates logged while the object was alive, so whatever is logged from here on
    // comes after its destruction.
    calls.clear();
    GetWorld().Destroy(object);
    GetWorld().FlushDestroys(); // as at the end of the frame phase
    RunSeconds(1.0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Runner().ActiveCount(), 0u);
}

TEST_F(ValueTweenTest, HandlesStayWeakWhenSlotsAreReused)
{
    Tween first = FloatTween(1.0f, 0.1f);
    RunSeconds(0.2);
    EXPECT_FALSE(first.IsActive());
    Tween second = FloatTween(2.0f, 1.0f);
    // Both handles name the same slot, so the slot alone can't identify a tween. The calls through
    // the old handle below must leave the new tween untouched.
    EXPECT_EQ(second.Id().slot, first.Id().slot) << "the freed slot is reused";
    first.Kill();
    first.Pause();
    EXPECT_TRUE(second.IsActive());
    EXPECT_TRUE(second.IsPlaying());
    Tween none;
    EXPECT_FALSE(none.IsActive());
    none.Kill(true);
}

TEST_F(ValueTweenTest, KillTweensOfATargetAndKillAll)
{
    SceneObject& a = GetWorld().CreateObject("A");
    SceneObject& b = GetWorld().CreateObject("B");
    Tween onA = Tweens::Scale(a.GetTransform(), 2.0f, 1.0f);
    Tween onB = Tweens::Scale(b.GetTransform(), 2.0f, 1.0f);
    // The tween was made on the transform, yet it is found through the object that owns it.
    // Passing true completes it, so the scale jumps to 2.
    EXPECT_EQ(Runner().KillTweensOf(a, true), 1);
    EXPECT_EQ(a.GetTransform().LocalScale(), Vec3(2.0f));
    EXPECT_FALSE(onA.IsActive());
    EXPECT_TRUE(onB.IsActive());
    // A count of 1 also shows that the tween on A is no longer held.
    EXPECT_EQ(Runner().KillAll(), 1);
    EXPECT_FALSE(onB.IsActive());
}

TEST_F(ValueTweenTest, TweenCreatedByACallbackWaitsForTheNextPass)
{
    Tween second;
    // With a length of 0 the tween completes in its first step, even one of 0 s. The setter of the
    // second tween logs each write, which shows the pass in which it is first updated.
    FloatTween(1.0f, 0.0f).OnComplete([&] {
        second = Tweens::To<float>([] { return 0.0f; }, [&](float) { calls.push_back("second"); }, 1.0f, 1.0f);
    });
    Runner().Step(ETimeDomain::SCALED, 0.0f);
    EXPECT_TRUE(second.IsActive());
    EXPECT_TRUE(calls.empty());
    Runner().Step(ETimeDomain::SCALED, 0.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST_F(ValueTweenTest, SettingTimingAfterTheStartIsRefused)
{
    Tween tween = FloatTween(1.0f, 1.0f).SetEase(EEase::LINEAR);
    RunSeconds(0.5);
    // Had either setting been accepted, the tween would still be active after a full second.
    tween.SetLoops(3).SetDelay(5.0f);
    RunSeconds(0.5);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value, 1.0f);
}

} // namespace
} // namespace Quillmont::Engine
