/*
 * Plays sequences of tweens through the runner and checks which callbacks run, in what order and
 * at what time. Timelines are built mainly from Wait tweens, whose only visible effect is their
 * completion, and from Record callbacks, which log to events. Time moves in one of two ways:
 * Advance steps the runner directly in the SCALED domain and keeps clock in line, while RunFrames
 * and RunSeconds run engine frames, as the tests of time scale, pausing and other time domains
 * need. Names then reduces the log to its order for comparison.
 */
#include "LogCapture.h"
#include "TweenFixture.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

#include <string>
#include <vector>

namespace Quillmont::Engine {
namespace {

using Testing::TweenFixture;

class SequenceTest : public TweenFixture {
protected:
    struct Event {
        std::string name;
        double at; // sequence seconds when it happened
    };
    std::vector<Event> events;
    // Moved only by Advance. RunFrames and RunSeconds leave it alone, so tests that use those
    // compare names and not times.
    double clock = 0.0;

    // Sequences here are driven by hand, so times are exact and one step may skip far.
    void Advance(double seconds, double step = 1.0 / 60.0)
    {
        // The small tolerance keeps rounding in the running sum from adding one step too many.
        // Steps are not shortened to fit, so a length that is no multiple of the step overshoots.
        for (double done = 0.0; done < seconds - 1e-9; done += step) {
            // Moved before the step, so a callback that runs inside it logs the time at the end of
            // that step.
            clock += step;
            Runner().Step(ETimeDomain::SCALED, static_cast<float>(step));
        }
    }
    std::function<void()> Record(std::string name)
    {
        return [this, name] { events.push_back({name, clock}); };
    }
    // The getter is constant and the setter discards its value, so only the length and the
    // completion matter. The OnKill callback is left free for the test to set.
    Tween Wait(const std::string& name, float seconds)
    {
        return Tweens::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, seconds).OnComplete(Record(name));
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const Event& e : events) {
            names.push_back(e.name);
        }
        return names;
    }
};

TEST_F(SequenceTest, AppendJoinIntervalAndCallbacksRunInTimelineOrder)
{
    float c = 0.0f;
    Tween cTween = Tweens::To<float>([&] { return c; }, [&](float v) { c = v; }, 20.0f, 0.5f).OnComplete(Record("C"));
    // Resulting timeline: A runs 0 to 0.5, B 0 to 0.25 and E 0.1 to 0.2. The interval ends at 1.0,
    // where the callback runs, then C takes 1.0 to 1.5 and D 1.0 to 1.1. C ends last, which gives
    // the length of 1.5.
    Sequence sequence = Tweens::CreateSequence()
                            .Append(Wait("A", 0.5f))
                            .Join(Wait("B", 0.25f))
                            .AppendInterval(0.5f)
                            .AppendCallback([&] {
                                events.push_back({"callback", clock});
                                c = 10.0f; // C reads its start value only when reached
                            })
                            .Append(cTween)
                            .Join(Wait("D", 0.1f))
                            .Insert(0.1f, Wait("E", 0.1f))
                            .OnComplete(Record("sequence"));
    EXPECT_NEAR(sequence.Duration(), 1.5f, 1e-6f);
    Advance(0.05, 0.05);
    EXPECT_TRUE(events.empty());
    Advance(2.0, 0.05);
    EXPECT_EQ(Names(), (std::vector<std::string>{"E", "B", "A", "callback", "D", "C", "sequence"}));
    // Each time is a multiple of the 0.05 s step, so the end-of-step clock matches the timeline. C
    // and the sequence share 1.5, where the child completes first.
    const double expectedAt[] = {0.2, 0.25, 0.5, 1.0, 1.1, 1.5, 1.5};
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_NEAR(events[i].at, expectedAt[i], 1e-6) << events[i].name;
    }
    EXPECT_EQ(c, 20.0f);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(cTween.IsActive()) << "children die with their sequence";
}

TEST_F(SequenceTest, CallbacksAndChildrenPassedWithinOneLongStepStillRunInOrder)
{
    Tweens::CreateSequence()
        .AppendCallback(Record("start"))
        .Append(Wait("A", 0.2f))
        .AppendCallback(Record("middle"))
        .Append(Wait("B", 0.2f))
        .AppendCallback(Record("end"))
        .SetLoops(3)
        .OnComplete(Record("sequence"));
    // One cycle lasts 0.4 s, so this single step covers all three cycles, 1.2 s in total. Every
    // event gets the same clock value, which leaves only the order to compare.
    Advance(5.0, 5.0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"start", "A", "middle", "B", "end", "start", "A", "middle", "B", "end",
                           "start", "A", "middle", "B", "end", "sequence"}));
}

TEST_F(SequenceTest, EmptySequenceCompletesAtTheNextUpdateNotInsideTheCall)
{
    bool completed = false;
    // OnComplete is chained after creation, so a completion inside CreateSequence would come
    // before the callback is set.
    Sequence sequence = Tweens::CreateSequence().OnComplete([&] { completed = true; });
    EXPECT_FALSE(completed);
    EXPECT_TRUE(sequence.IsActive());
    RunFrames(1);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, EmptyRealTimeSequenceCompletesAtTimeScaleZero)
{
    bool completed = false;
    // Scaled time now stands still, so only the UNSCALED domain can bring the sequence to its end.
    GetTime().SetTimeScale(0.0f);
    Tweens::CreateSequence().SetUpdate(ETimeDomain::UNSCALED).OnComplete([&] { completed = true; });
    RunFrames(1);
    EXPECT_TRUE(completed);
}

TEST_F(SequenceTest, PauseAndResumeKeepThePositionIntervalsIncluded)
{
    SceneObject& node = GetWorld().CreateObject("Node");
    Sequence sequence = Tweens::CreateSequence()
                            .AppendInterval(1.0f)
                            .AppendCallback(Record("after interval"))
                            .Append(Tweens::LocalMove(node.GetTransform(), Vec3(1.0f, 0.0f, 0.0f), 1.0f).SetEase(EEase::LINEAR));
    RunSeconds(0.5);
    sequence.Pause();
    RunSeconds(3.0);
    EXPECT_TRUE(events.empty());
    EXPECT_NEAR(sequence.Elapsed(), 0.5f, 1e-4f);
    sequence.Play();
    RunSeconds(0.4);
    EXPECT_TRUE(events.empty()) << "0.9 s of the interval played";
    // The played parts add up to 0.5 + 0.4 + 0.2 = 1.1 s. That is past the callback at 1.0 and 0.1
    // s into the linear move, hence x = 0.1 below.
    RunSeconds(0.2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"after interval"}));
    sequence.Pause();
    RunSeconds(1.0);
    EXPECT_NEAR(node.GetTransform().LocalPosition().x, 0.1f, 1e-3f);
    sequence.Play();
    RunSeconds(1.0);
    EXPECT_EQ(node.GetTransform().LocalPosition().x, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, KillWithoutCompletingRunsNoCallbackOfTheSequenceOrItsChildren)
{
    Tween child = Wait("child", 1.0f).OnKill(Record("child kill"));
    Sequence sequence = Tweens::CreateSequence()
                            .Append(child)
                            .AppendCallback(Record("callback"))
                            .OnComplete(Record("sequence"))
                            .OnKill(Record("sequence kill"));
    Advance(0.5);
    Testing::LogCapture log;
    // Refused with a log message and without effect: ending a nested tween on its own would leave
    // a hole in the timeline of its sequence.
    child.Kill();
    EXPECT_TRUE(child.IsActive()) << "a nested tween belongs to its sequence";
    EXPECT_EQ(log.Count("Tween Kill ignored"), 1);
    sequence.Kill();
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(child.IsActive());
    Advance(2.0);
    EXPECT_TRUE(events.empty());
}

TEST_F(SequenceTest, KillWithCompletingPassesTheRestOfTheTimeline)
{
    Sequence sequence = Tweens::CreateSequence()
                            .Append(Wait("A", 1.0f).OnKill(Record("A kill")))
                            .AppendCallback(Record("callback"))
                            .Append(Wait("B", 1.0f))
                            .OnComplete(Record("sequence"))
                            .OnKill(Record("sequence kill"));
    Advance(0.5);
    // The rest of the timeline runs in order inside this call. "A kill" comes only after
    // "sequence", because a finished child stays alive until its whole sequence ends.
    sequence.Kill(true);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "callback", "B", "sequence", "A kill", "sequence kill"}));
}

TEST_F(SequenceTest, YoyoSequenceRunsItsChildrenBackwards)
{
    float x = 0.0f;
    Sequence sequence = Tweens::CreateSequence()
                            .Append(Tweens::To<float>([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f).SetEase(EEase::LINEAR))
                            .Append(Tweens::To<float>([&] { return x; }, [&](float v) { x = v; }, 3.0f, 1.0f).SetEase(EEase::LINEAR))
                            .SetLoops(2, ELoopType::YOYO);
    // One pass takes x from 0 to 1 and then from 1 to 3, 2 s in all. At 1.5 s the second tween is
    // half done, x = 2. At 2.5 s the way back is at the same point. At 3.5 s the first tween is
    // half undone, x = 0.5, and at 4 s x is back at 0.
    Advance(1.5);
    EXPECT_NEAR(x, 2.0f, 1e-4f);
    Advance(1.0);
    EXPECT_NEAR(x, 2.0f, 1e-4f) << "half a second back from the end";
    Advance(1.0);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    Advance(0.6);
    EXPECT_EQ(x, 0.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, RestartingSequenceRewindsItsChildrenToTheirStartValues)
{
    SceneObject& badge = GetWorld().CreateObject("Badge");
    Transform& t = badge.GetTransform();
    std::vector<float> scalesAtLoopStart;
    // The callback sits at the very start of the cycle, so it sees the scale just after the
    // rewind. Three entries also show that it runs again in each loop.
    Tweens::CreateSequence()
        .AppendCallback([&] { scalesAtLoopStart.push_back(t.LocalScale().x); })
        .Append(Tweens::Scale(t, 0.0f, 0.5f))
        .Append(Tweens::Scale(t, 1.0f, 0.5f))
        .SetLoops(3);
    Advance(3.5);
    EXPECT_EQ(scalesAtLoopStart, (std::vector<float>{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(t.LocalScale(), Vec3(1.0f));
}

TEST_F(SequenceTest, NestedSequencesAndInheritedClock)
{
    Sequence inner = Tweens::CreateSequence().Append(Wait("inner A", 0.5f)).AppendCallback(Record("inner end"));
    Sequence outer = Tweens::CreateSequence()
                         .Append(Wait("outer A", 0.25f))
                         .Append(inner)
                         .SetUpdate(ETimeDomain::UNSCALED)
                         .OnComplete(Record("outer"));
    inner.SetUpdate(ETimeDomain::PHYSICS); // refused: nested tweens follow their sequence
    // With scaled time stopped, "inner A" can finish only if the inner sequence took over the
    // UNSCALED domain, although that was set on the outer one after nesting. Both need 0.75 s of
    // the second that follows.
    GetTime().SetTimeScale(0.0f);
    RunSeconds(1.0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"outer A", "inner A", "inner end", "outer"}));
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, BuildingRulesAreEnforced)
{
    Testing::LogCapture log;
    Tween started = Wait("started", 1.0f);
    // Gives the tween its first update. From then on it plays by itself and can't be nested.
    Advance(0.1);
    Sequence sequence = Tweens::CreateSequence().Append(started); // refused: already playing
    EXPECT_NEAR(sequence.Duration(), 0.0f, 1e-6f);
    sequence.Append(sequence);
    EXPECT_NEAR(sequence.Duration(), 0.0f, 1e-6f);
    Tween endless = Wait("endless", 0.5f).SetLoops(-1);
    sequence.Append(endless);
    EXPECT_NEAR(sequence.Duration(), 0.5f, 1e-6f) << "an endless child plays once";
    // The first step of this sequence, which closes it to further building. It must not come while
    // the sequence is still empty, since an empty one completes at its next update.
    Advance(0.1);
    sequence.AppendInterval(5.0f); // refused: the sequence has started
    EXPECT_NEAR(sequence.Duration(), 0.5f, 1e-6f);
    EXPECT_EQ(log.Count("Sequence Append ignored"), 2);
    EXPECT_EQ(log.Count("an endless tween plays once"), 1);
    EXPECT_EQ(log.Count("Sequence AppendInterval ignored"), 1);
}

TEST_F(SequenceTest, PrependIntervalShiftsEverything)
{
    // Although called last, the interval moves what is already there: A now runs from 1.0 to 1.5,
    // and the callback moves along with its end.
    Tweens::CreateSequence().Append(Wait("A", 0.5f)).AppendCallback(Record("end")).PrependInterval(1.0f);
    Advance(2.0, 0.05);
    ASSERT_EQ(Names(), (std::vector<std::string>{"A", "end"}));
    EXPECT_NEAR(events[0].at, 1.5, 1e-6);
}

TEST_F(SequenceTest, DestroyedTargetOfAChildIsSkippedAndTheSequenceGoesOn)
{
    SceneObject& node = GetWorld().CreateObject("Node");
    Tweens::CreateSequence()
        .Append(Tweens::LocalMove(node.GetTransform(), Vec3(1.0f), 1.0f).OnComplete(Record("move")))
        .AppendCallback(Record("after"));
    Advance(0.5);
    GetWorld().Destroy(node);
    // Advance steps the runner without running a frame, so the pending destroy has to be carried
    // out by hand.
    GetWorld().FlushDestroys();
    Advance(1.0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"after"}));
}

} // namespace
} // namespace Quillmont::Engine
