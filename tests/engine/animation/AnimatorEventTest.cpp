/*
 * Plays short clips with timed events and compares the log of what the receivers on the animated
 * object were told. Time advances either by whole frames or by one direct Step on the animation
 * system, which lets a single update cover several events or loops. The tests fix how often and in
 * which order events fire, and when they must stay silent. The last ones use receivers that
 * disable, strip or destroy their own animator while its events are being delivered.
 */
#include "AnimationFixture.h"

#include <algorithm>

namespace Quillmont::Engine {
namespace {

using nlohmann::json;
using Testing::AnimationFixture;
using Testing::EventRecorder;

class AnimatorEventTest : public AnimationFixture {
protected:
    // One looping state whose 1 s clip calls "start" at 0 and "hit" at 0.5.
    std::shared_ptr<const AnimatorController> LoopController()
    {
        return Controller(json{
            {"clips", {{"Loop", TurnClip(1.0f, 10.0f, true, {{0.0f, "start"}, {0.5f, "hit"}})}}},
            {"states", {{{"name", "Loop"}, {"clip", "Loop"}}}},
        });
    }
    // Counts over the shared log, so entries from more than one animator add up.
    long Count(const std::string& entry) const { return std::count(events.begin(), events.end(), entry); }
};

TEST_F(AnimatorEventTest, FiresOncePerLoopEvenWhenFramesSkipOverIt)
{
    struct Case {
        const char* what;
        double frameSeconds;
        int frames;
    };
    // Each covers about 2.75 s of play.
    const Case cases[] = {
        {"60 fps", 1.0 / 60.0, 165},
        {"frames of 0.3 s", 0.3, 9},
        {"frames of 0.25 s landing on the event", 0.25, 11},
    };
    for (const Case& c : cases) {
        events.clear();
        GetClock().SetFrameSeconds(c.frameSeconds);
        RunFrames(1); // let the new frame length settle in
        // Created after the settling frame, so that play starts at 0 with the new frame length.
        Animator& animator = MakeAnimated(LoopController());
        RunFrames(c.frames);
        // Hits lie at 0.5, 1.5 and 2.5 s. Nine frames of 0.3 s end at 2.7 s and eleven of 0.25 s
        // at 2.75 s, so each case passes exactly three.
        EXPECT_EQ(Count("string:hit"), 3) << c.what;
        EXPECT_EQ(Count("string:start"), 3) << c.what << ": at 0, 1 and 2 s";
        GetWorld().Destroy(animator.Owner());
        // Lets the destruction take effect, so that this animator adds nothing to the log of the
        // next case.
        RunFrames(1);
    }
}

TEST_F(AnimatorEventTest, OneUpdateCoveringSeveralLoopsFiresEachPassInOrder)
{
    Animator& animator = MakeAnimated(LoopController());
    animator.SetUpdateMode(EAnimatorUpdateMode::PHYSICS); // out of the frame loop's way
    // One step of 2.6 s passes 0, 0.5, 1, 1.5, 2 and 2.5 s, which gives six events in time order.
    system.Step(EAnimatorUpdateMode::PHYSICS, 2.6f);
    EXPECT_EQ(events, (std::vector<std::string>{"string:start", "string:hit", "string:start", "string:hit", "string:start",
                          "string:hit"}));
}

TEST_F(AnimatorEventTest, NoEventsWhileDisabledAndNoneCaughtUpAfterwards)
{
    Animator& animator = MakeAnimated(LoopController());
    RunSeconds(0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"string:start"}));
    animator.SetEnabled(false);
    RunSeconds(2.0);
    EXPECT_EQ(events.size(), 1u);
    animator.SetEnabled(true); // starts over from the default state
    RunSeconds(0.6);
    // The second start proves the restart: resuming at 0.25 s would have reached 0.85 s and logged
    // a hit alone.
    EXPECT_EQ(events, (std::vector<std::string>{"string:start", "string:start", "string:hit"}));
}

TEST_F(AnimatorEventTest, NoEventsOnAnInactiveObject)
{
    Animator& animator = MakeAnimated(LoopController());
    animator.Owner().SetActive(false);
    RunSeconds(2.0);
    EXPECT_TRUE(events.empty());
}

TEST_F(AnimatorEventTest, UnscaledAnimatorRunsAtTimeScaleZero)
{
    Animator& normal = MakeAnimated(LoopController(), {"Arm"}, "Normal");
    Animator& unscaled = MakeAnimated(LoopController(), {"Arm"}, "Unscaled");
    unscaled.SetUpdateMode(EAnimatorUpdateMode::UNSCALED);
    GetTime().SetTimeScale(0.0f);
    RunSeconds(1.75);
    // The scaled animator stays at exactly 0 and does not even raise the event at time 0, since
    // the counts below are used up by the other one: starts at 0 and 1 s, hits at 0.5 and 1.5 s.
    EXPECT_EQ(normal.CurrentState().normalizedTime, 0.0f);
    EXPECT_NEAR(unscaled.CurrentState().normalizedTime, 1.75f, 1e-3f);
    EXPECT_EQ(Count("string:hit"), 2) << "only the unscaled animator's events";
    EXPECT_EQ(Count("string:start"), 2);
    // 1.75 loops leave the clip at 0.75 of its turn, and 0.75 of 10 degrees is 7.5.
    EXPECT_NEAR(BoneAngle(unscaled, "Arm"), 7.5f, 0.05f);

    GetTime().SetTimeScale(0.5f);
    RunSeconds(1.0);
    EXPECT_NEAR(normal.CurrentState().normalizedTime, 0.5f, 1e-3f) << "slow motion halves it";
    EXPECT_NEAR(unscaled.CurrentState().normalizedTime, 2.75f, 1e-3f);
}

TEST_F(AnimatorEventTest, EventsFireBetweenUpdateAndLateUpdate)
{
    Animator& animator = MakeAnimated(LoopController());
    animator.Owner().GetComponent<EventRecorder>()->recordUpdates = true;
    RunFrames(2); // Start, then the first frame with all hooks
    events.clear();
    RunFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"Update", "LateUpdate"}));
    events.clear();
    // Starts at 0.49 s of the 1 s clip, so the next frame of 1/60 s ends near 0.507 s and crosses
    // the hit at 0.5. The start event lies behind that point and is not raised.
    animator.Play("Loop", 0, 0.49f);
    RunFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"Update", "string:hit", "LateUpdate"}));
}

TEST_F(AnimatorEventTest, ClipsBlendingInAndOutBothRaiseTheirEvents)
{
    const auto controller = Controller(json{
        {"parameters", {{{"name", "go"}, {"type", "TRIGGER"}}}},
        {"clips",
            {{"A", TurnClip(1.0f, 10.0f, false, {{0.9f, "a-late"}})},
                {"B", TurnClip(1.0f, 10.0f, false, {{0.1f, "b-early"}})}}},
        {"states",
            {{{"name", "A"}, {"clip", "A"},
                 {"transitions", {{{"to", "B"}, {"conditions", {{{"parameter", "go"}}}}, {"duration", 0.5}}}}},
                {{"name", "B"}, {"clip", "B"}}}},
    });
    Animator& animator = MakeAnimated(controller);
    RunSeconds(0.6);
    animator.SetTrigger("go");
    // After the trigger B begins at 0 and passes 0.1 s, while A goes on from 0.6 s and passes 0.9
    // s about 0.3 s into the blend. With 0.45 s of the 0.5 s blend gone, the transition is still
    // open.
    RunSeconds(0.45);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_EQ(events, (std::vector<std::string>{"string:b-early", "string:a-late"}));
}

TEST_F(AnimatorEventTest, ArgumentKindsReachTheMatchingMethod)
{
    // The poses move no bones and only give the clip its length of 1 s. OnFootstep has no method
    // of its own and arrives through the named callback, with its function name.
    const auto controller = Controller(json{
        {"clips",
            {{"Clip",
                {{"poses", {{{"time", 0}, {"bones", json::object()}}, {{"time", 1}, {"bones", json::object()}}}},
                    {"events",
                        {{{"time", 0.1}, {"function", "InvokeIntCallback"}, {"int", 7}},
                            {{"time", 0.2}, {"function", "InvokeFloatCallback"}, {"float", 0.25}},
                            {{"time", 0.3}, {"function", "InvokeStringCallback"}, {"string", "reload"}},
                            {{"time", 0.4}, {"function", "OnFootstep"}, {"string", "left"}}}}}}}},
        {"states", {{{"name", "S"}, {"clip", "Clip"}}}},
    });
    MakeAnimated(controller);
    RunSeconds(0.5);
    EXPECT_EQ(events, (std::vector<std::string>{"int:7", "float:0.250000", "string:reload", "OnFootstep:left"}));
}

// Switches the animator off from inside the delivery of an event, in the middle of an update.
class DisablingReceiver : public Component, public IAnimationEventReceiver {
public:
    std::vector<std::string>* log = nullptr;
    void InvokeStringCallback(std::string_view value) override
    {
        log->push_back("disabler:" + std::string(value));
        Owner().GetComponent<Animator>()->SetEnabled(false);
    }
};

TEST_F(AnimatorEventTest, EveryReceiverOfTheObjectGetsItEvenDisabledOnesUntilTheAnimatorStops)
{
    const auto controller = Controller(json{
        {"clips", {{"Clip", TurnClip(1.0f, 10.0f, false, {{0.1f, "one"}, {0.2f, "two"}})}}},
        {"states", {{{"name", "S"}, {"clip", "Clip"}}}},
    });
    Animator& animator = MakeAnimated(controller);
    animator.Owner().GetComponent<EventRecorder>()->SetEnabled(false); // still receives
    animator.Owner().AddComponent<DisablingReceiver>().log = &events;
    animator.SetUpdateMode(EAnimatorUpdateMode::PHYSICS);
    // The step covers both events. The first still reaches both receivers, but the second is
    // dropped because the animator is disabled by then.
    system.Step(EAnimatorUpdateMode::PHYSICS, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"string:one", "disabler:one"}));
}

// Takes the controller away and destroys its own object during delivery. The object lives on until
// the destroys are flushed, so a second event in the same update can still arrive and repeat both
// calls.
class DestroyingReceiver : public Component, public IAnimationEventReceiver {
public:
    void InvokeStringCallback(std::string_view) override
    {
        // Swapping the controller frees the old clips unless the animator keeps them alive.
        Owner().GetComponent<Animator>()->SetController(nullptr);
        GetWorld().Destroy(Owner());
    }
    World& GetWorld() const { return Owner().GetWorld(); }
};

TEST_F(AnimatorEventTest, HandlersMaySwapTheControllerAndDestroyTheObject)
{
    // The controller is passed as a temporary on purpose of ownership: a local shared pointer here
    // would keep the clips alive and the swap in the handler would no longer test anything.
    Animator& animator = MakeAnimated(Controller(json{
        {"clips", {{"Clip", TurnClip(1.0f, 10.0f, false, {{0.1f, "one"}, {0.2f, "two"}})}}},
        {"states", {{{"name", "S"}, {"clip", "Clip"}}}},
    }));
    animator.Owner().AddComponent<DestroyingReceiver>();
    animator.SetUpdateMode(EAnimatorUpdateMode::PHYSICS);
    const Ref<Animator> ref(animator);
    system.Step(EAnimatorUpdateMode::PHYSICS, 0.5f); // both events in one update
    GetWorld().FlushDestroys();
    EXPECT_FALSE(ref);
    EXPECT_EQ(events, (std::vector<std::string>{"string:one", "string:two"}));
}

} // namespace
} // namespace Quillmont::Engine
