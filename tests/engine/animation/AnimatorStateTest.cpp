/*
 * Drives a live Animator through small JSON state graphs and checks which state, transition and
 * parameter values it reports after a known stretch of time. The tests build a controller from a
 * recipe, attach it through the fixture, write parameters or call Play and CrossFade, then step
 * frames and read the state back. Play, CrossFade and Rebind are expected to show before a frame
 * runs, whereas parameter-driven transitions are checked after stepping. The waits follow from the
 * clip lengths, exit times and blend durations in the recipes, so changing one of those numbers
 * means reworking them.
 */
#include "AnimationFixture.h"
#include "LogCapture.h"

namespace Quillmont::Engine {
namespace {

using nlohmann::json;
using Testing::AnimationFixture;

// Googletest builds a new fixture object for each test, so parameters and state set on one test's
// character do not carry over to the next.
class AnimatorStateTest : public AnimationFixture {
protected:
    // The character graph the game's animator pieces drive.
    json CharacterRecipe()
    {
        // nlohmann::json turns a braced list into an object when all its elements are pairs that
        // start with a string, and into an array otherwise. A lone condition therefore needs one
        // more pair of braces: without it, "conditions" would become an object instead of an array
        // holding one object.
        return {
            {"parameters",
                {{{"name", "move"}, {"type", "BOOL"}}, {{"name", "attack"}, {"type", "TRIGGER"}},
                    {{"name", "victory"}, {"type", "BOOL"}}}},
            {"clips",
                {{"Idle", TurnClip(1.0f, 10.0f, true)}, {"Walk", TurnClip(0.5f, 20.0f, true)},
                    {"Attack", TurnClip(0.5f, 60.0f, false)}, {"GetUp", TurnClip(1.0f, 45.0f, false)}}},
            {"states",
                {{{"name", "Idle"}, {"clip", "Idle"}, {"tag", "Idle"},
                     {"transitions",
                         {{{"to", "Move"}, {"conditions", {{{"parameter", "move"}}}}, {"duration", 0.1}},
                             {{"to", "Attack"}, {"conditions", {{{"parameter", "attack"}}}}, {"duration", 0}}}}},
                    {{"name", "Move"}, {"clip", "Walk"}, {"tag", "Move"},
                        {"transitions",
                            {{{"to", "Idle"}, {"conditions", {{{"parameter", "move"}, {"mode", "IF_NOT"}}}},
                                {"duration", 0.1}}}}},
                    {{"name", "Attack"}, {"clip", "Attack"},
                        {"transitions", {{{"to", "Idle"}, {"hasExitTime", true}, {"exitTime", 1.0}, {"duration", 0}}}}},
                    {{"name", "Victory"}, {"clip", "Idle"}},
                    {{"name", "GetUp Prone"}, {"clip", "GetUp"},
                        {"transitions",
                            {{{"to", "Idle"}, {"name", "GetUp Out"}, {"hasExitTime", true}, {"exitTime", 1.0},
                                {"duration", 0.25}}}}}}},
            {"anyStateTransitions", {{{"to", "Victory"}, {"conditions", {{{"parameter", "victory"}}}}, {"duration", 0}}}},
        };
    }

    // The recipe names no default state, and the tests rely on starting in Idle, the first state
    // listed, so keep it first when adding states. GetUp Prone has no transition leading to it and
    // is entered through Play.
    Animator& MakeCharacter() { return MakeAnimated(Controller(CharacterRecipe())); }
};

TEST_F(AnimatorStateTest, StartsInTheDefaultStateWithDefaultParameters)
{
    Animator& animator = MakeCharacter();
    const AnimatorStateInfo state = animator.CurrentState();
    EXPECT_TRUE(state.IsName("Idle"));
    EXPECT_TRUE(state.HasTag("Idle"));
    EXPECT_FALSE(state.HasTag("Move"));
    EXPECT_FALSE(animator.GetBool("move"));
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_FALSE(animator.CurrentTransition().valid);
}

TEST_F(AnimatorStateTest, TriggerIsConsumedOnce)
{
    Animator& animator = MakeCharacter();
    std::vector<int> attackEntries;
    bool wasAttacking = false;
    animator.SetTrigger("attack");
    animator.SetTrigger("attack"); // setting twice is still one trigger
    // Records the frame of each entry into Attack, not each frame spent there. A trigger that
    // outlived its first use would fire again once Attack returns to Idle, and a second frame
    // number would join the list. Entry on frame 0 is possible because the transition has a
    // duration of 0.
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        const bool attacking = animator.CurrentState().IsName("Attack");
        if (attacking && !wasAttacking) {
            attackEntries.push_back(frame);
        }
        wasAttacking = attacking;
    }
    EXPECT_EQ(attackEntries, (std::vector<int>{0})) << "one attack, then back to Idle for good";
    EXPECT_FALSE(animator.GetBool("attack")) << "a trigger reads as a bool";
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
}

TEST_F(AnimatorStateTest, TriggerStaysSetUntilAStateThatConsumesItIsReached)
{
    Animator& animator = MakeCharacter();
    animator.SetBool("move", true);
    RunSeconds(0.5);
    ASSERT_TRUE(animator.CurrentState().IsName("Move"));
    animator.SetTrigger("attack"); // Move has no attack transition: it waits
    RunSeconds(1.0);
    EXPECT_TRUE(animator.GetBool("attack"));
    EXPECT_TRUE(animator.CurrentState().IsName("Move"));
    // Clearing move starts the 0.1 s blend back to Idle, where the waiting trigger can fire. After
    // 0.25 s that blend is over and roughly 0.15 s of the 0.5 s attack has played, so Attack is
    // still current.
    animator.SetBool("move", false);
    RunSeconds(0.25);
    EXPECT_TRUE(animator.CurrentState().IsName("Attack"));
    EXPECT_FALSE(animator.GetBool("attack"));

    animator.SetTrigger("attack");
    animator.ResetTrigger("attack");
    // About 0.35 s of the attack is left, so one second is ample for it to end and hand over to
    // Idle.
    RunSeconds(1.0);
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
    EXPECT_FALSE(animator.GetBool("attack"));
}

TEST_F(AnimatorStateTest, TransitionWaitsForItsExitTimeAndCarriesItsUserName)
{
    Animator& animator = MakeCharacter();
    animator.Play("GetUp Prone");
    EXPECT_FALSE(animator.CurrentTransition().HasUserName("GetUp Out")) << "false outside transitions";
    // The clip lasts 1 s and the exit time is 1.0 in normalized time, so at 0.9 s the transition
    // must still be waiting.
    RunSeconds(0.9);
    EXPECT_TRUE(animator.CurrentState().IsName("GetUp Prone"));
    EXPECT_FALSE(animator.IsInTransition());
    RunSeconds(0.15); // the exit time (1 s) passes in here
    // At 1.05 s the 0.25 s blend is about 0.05 s old. During a blend CurrentState stays on the
    // source and NextState names the destination.
    ASSERT_TRUE(animator.IsInTransition());
    EXPECT_TRUE(animator.CurrentTransition().HasUserName("GetUp Out"));
    EXPECT_FALSE(animator.CurrentTransition().HasUserName("GetUp In"));
    EXPECT_TRUE(animator.CurrentState().IsName("GetUp Prone")) << "the source while blending";
    EXPECT_TRUE(animator.NextState().IsName("Idle"));
    EXPECT_GE(animator.CurrentState().normalizedTime, 1.0f);
    // Brings the total to 1.35 s, past the end of the blend at 1.25 s. Idle is then current, and
    // both the transition and the next state read as empty.
    RunSeconds(0.3);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_TRUE(animator.CurrentState().HasTag("Idle"));
    EXPECT_FALSE(animator.CurrentTransition().HasUserName("GetUp Out"));
    EXPECT_FALSE(animator.NextState().valid);
}

TEST_F(AnimatorStateTest, ExitTimeBelowOneComesBackEveryLoop)
{
    // The transition needs both its condition and its exit point. Exit time 0.5 on a 1 s loop
    // gives exit points at 0.5 s, 1.5 s and so on, and the condition is switched on at chosen
    // moments between them.
    const auto controller = Controller(json{
        {"parameters", {{{"name", "go"}, {"type", "BOOL"}}}},
        {"clips", {{"Loop", TurnClip(1.0f, 10.0f, true)}}},
        {"states",
            {{{"name", "A"}, {"clip", "Loop"},
                 {"transitions",
                     {{{"to", "B"}, {"hasExitTime", true}, {"exitTime", 0.5}, {"duration", 0},
                         {"conditions", {{{"parameter", "go"}}}}}}}},
                {{"name", "B"}, {"clip", "Loop"}}}},
    });
    Animator& animator = MakeAnimated(controller);
    RunSeconds(0.3);
    animator.SetBool("go", true);
    RunSeconds(0.1);
    EXPECT_TRUE(animator.CurrentState().IsName("A")) << "before the exit point";
    // Playback goes from 0.4 s to 0.6 s and crosses the exit point at 0.5 s with go already true.
    RunSeconds(0.2);
    EXPECT_TRUE(animator.CurrentState().IsName("B"));

    // No frame runs between Play and clearing go, so the still-true bool gets no chance to move
    // the animator on from A.
    animator.Play("A");
    animator.SetBool("go", false);
    // The exit point at 0.5 s passes unused because go is false. At 1.1 s the normalized time is
    // already above 0.5, yet that must not count as reaching the exit: the animator waits until
    // 1.5 s, so A holds at 1.4 s and B is current at 1.6 s.
    RunSeconds(1.1); // 0.1 into the second loop
    animator.SetBool("go", true);
    RunSeconds(0.3);
    EXPECT_TRUE(animator.CurrentState().IsName("A")) << "the exit point of this loop is at 1.5";
    RunSeconds(0.2);
    EXPECT_TRUE(animator.CurrentState().IsName("B"));
}

TEST_F(AnimatorStateTest, ConditionKinds)
{
    // Threshold and value are floats for both parameter types. The INT rows hold whole numbers, so
    // the cast to int in the loop loses nothing.
    struct Case {
        const char* type;
        const char* mode;
        float threshold;
        float value;
        bool fires;
    };
    // GREATER and LESS are strict: a value equal to the threshold does not fire, as the 0.5
    // against 0.5 rows and the INT row with 3 against 3 pin down.
    const Case cases[] = {
        {"FLOAT", "GREATER", 0.5f, 0.6f, true},
        {"FLOAT", "GREATER", 0.5f, 0.5f, false},
        {"FLOAT", "LESS", 0.5f, 0.4f, true},
        {"FLOAT", "LESS", 0.5f, 0.5f, false},
        {"INT", "EQUALS", 3.0f, 3.0f, true},
        {"INT", "EQUALS", 3.0f, 4.0f, false},
        {"INT", "NOT_EQUAL", 3.0f, 4.0f, true},
        {"INT", "GREATER", 3.0f, 4.0f, true},
        {"INT", "LESS", 3.0f, 3.0f, false},
    };
    for (const Case& c : cases) {
        const auto controller = Controller(json{
            {"parameters", {{{"name", "p"}, {"type", c.type}}}},
            {"states",
                {{{"name", "A"}, {"transitions", {{{"to", "B"}, {"duration", 0},
                                                     {"conditions", {{{"parameter", "p"}, {"mode", c.mode}, {"threshold", c.threshold}}}}}}}},
                    {{"name", "B"}}}},
        });
        Animator& animator = MakeAnimated(controller);
        // The setter has to match the declared type, because a write through the wrong one is
        // rejected with a warning and the parameter would keep its default.
        if (std::string(c.type) == "FLOAT") {
            animator.SetFloat("p", c.value);
        } else {
            animator.SetInteger("p", static_cast<int>(c.value));
        }
        // B has no transitions of its own, so once the condition has fired the animator stays
        // there and the check does not depend on the exact frame.
        RunFrames(2);
        EXPECT_EQ(animator.CurrentState().IsName("B"), c.fires) << c.type << " " << c.mode << " " << c.value;
        // Removes the object before the next case, so the animators do not pile up in the shared
        // world.
        GetWorld().Destroy(animator.Owner());
    }
}

TEST_F(AnimatorStateTest, AnyStateTransitionDoesNotRestartItsOwnDestination)
{
    Animator& animator = MakeCharacter();
    animator.SetBool("victory", true);
    // A bool, unlike a trigger, stays true, so the any-state condition holds on each of these
    // frames. Were Victory allowed to enter itself again, its time would stay near 0 instead of
    // reaching 0.5 s of a 1 s clip.
    RunSeconds(0.5);
    EXPECT_TRUE(animator.CurrentState().IsName("Victory"));
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.5f, 0.02f) << "kept playing, not restarted each frame";
}

TEST_F(AnimatorStateTest, PlayIsImmediateAndDropsTheTransition)
{
    Animator& animator = MakeCharacter();
    animator.SetBool("move", true);
    RunFrames(2);
    ASSERT_TRUE(animator.IsInTransition());
    // Idle is also the source of the running blend, so the name alone would not show that Play did
    // anything. The start time of 0.5 does, and it can be compared tightly because no frame runs
    // in between.
    animator.Play("Idle", 0, 0.5f);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
    EXPECT_FLOAT_EQ(animator.CurrentState().normalizedTime, 0.5f);
}

TEST_F(AnimatorStateTest, CrossFadeBlendsOverTheGivenTime)
{
    Animator& animator = MakeCharacter();
    animator.CrossFadeInFixedTime(Animator::Hash("Victory"), 0.5f);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_FALSE(animator.CurrentTransition().HasUserName("GetUp Out"));
    // Half of the 0.5 s blend. The next 0.3 s takes the total to 0.55 s, which completes it.
    RunSeconds(0.25);
    EXPECT_NEAR(animator.CurrentTransition().normalizedTime, 0.5f, 0.05f);
    RunSeconds(0.3);
    EXPECT_TRUE(animator.CurrentState().IsName("Victory"));

    // A normalized duration is a fraction of the current state's length at its own speed,
    // whatever the animator speed: Victory's clip is 1 s, so 0.5 of it is 0.5 s of play,
    // which takes 1 s at half speed.
    animator.SetSpeed(0.5f);
    animator.CrossFade(Animator::Hash("Idle"), 0.5f);
    // Half a second at half speed is 0.25 s of play, again half of the 0.5 s blend.
    RunSeconds(0.5);
    EXPECT_NEAR(animator.CurrentTransition().normalizedTime, 0.5f, 0.05f);
    // With the speed at 0 playback cannot finish the blend to Idle. Idle being the current state
    // therefore shows that the new CrossFade completed the old blend itself before starting from
    // there.
    animator.SetSpeed(0.0f);
    animator.CrossFade(Animator::Hash("Victory"), 0.5f); // finishes the running blend first
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
    EXPECT_TRUE(animator.NextState().IsName("Victory"));
}

TEST_F(AnimatorStateTest, WritesWhileDisabledOrInactiveAreIgnoredAndReactivationStartsOver)
{
    Animator& animator = MakeCharacter();
    animator.SetBool("move", true);
    RunSeconds(0.5);
    ASSERT_TRUE(animator.CurrentState().IsName("Move"));

    animator.Owner().SetActive(false);
    Testing::LogCapture log;
    animator.SetBool("victory", true);
    animator.SetTrigger("attack");
    animator.Play("GetUp Prone");
    EXPECT_FALSE(animator.GetBool("victory"));
    EXPECT_FALSE(animator.GetBool("attack"));
    // One warning for each of the three rejected writes. Reads still work on an inactive object
    // and return the unchanged values.
    EXPECT_EQ(log.Count("ignored while the animator is disabled or its object inactive"), 3);

    animator.Owner().SetActive(true);
    EXPECT_TRUE(animator.CurrentState().IsName("Idle")) << "default state again";
    EXPECT_FALSE(animator.GetBool("move")) << "default parameters again";
    // Exactly zero, since no frame has run after reactivation.
    EXPECT_EQ(animator.CurrentState().normalizedTime, 0.0f);

    animator.SetEnabled(false);
    animator.SetBool("move", true);
    animator.SetEnabled(true);
    EXPECT_FALSE(animator.GetBool("move"));
    // Gives a write that was merely postponed time to show: with move true, Idle would have
    // blended to Move well within 0.5 s.
    RunSeconds(0.5);
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
}

TEST_F(AnimatorStateTest, UnknownParametersStatesAndLayersAreHarmless)
{
    Animator& animator = MakeCharacter();
    Testing::LogCapture log;
    animator.SetBool("jump", true);
    animator.SetFloat("move", 1.0f); // a bool, not a float
    animator.Play("Fly");
    animator.Play("Idle", 1);
    EXPECT_FALSE(animator.CurrentState(1).valid);
    EXPECT_FALSE(animator.GetBool("move"));
    EXPECT_EQ(log.Count("SetBool: no parameter with id"), 1);
    EXPECT_EQ(log.Count("SetFloat: parameter 'move' is a BOOL"), 1);
    EXPECT_EQ(log.Count("Play: no state with id"), 1);
    // One warning comes from Play on layer 1 and the other from reading CurrentState(1), so a read
    // of a missing layer is logged too.
    EXPECT_EQ(log.Count("only layer 0 exists"), 2);
    RunFrames(2);
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
}

TEST_F(AnimatorStateTest, RebindRestartsInTheDefaultState)
{
    Animator& animator = MakeCharacter();
    animator.SetBool("move", true);
    RunSeconds(0.5);
    // Takes effect without a frame. The parameters are reset with the state; if move stayed true,
    // the next frames would lead straight back to Move.
    animator.Rebind();
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
    EXPECT_FALSE(animator.GetBool("move"));
}

} // namespace
} // namespace Quillmont::Engine
