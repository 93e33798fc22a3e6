/*
 * Plays small clips built in JSON on real scene objects and checks the bone angles, positions and
 * playback times that result. Each test loads a controller, puts an Animator on an object with
 * named child bones and runs frames of 1/60 s, so the expected values follow from elapsed time and
 * linear keys. Between runs the tests disturb the setup by freezing the pose, destroying or adding
 * bones, or changing speed and time scale. The binding of bones by name is also tested directly on
 * a Skeleton, and a last fixture covers an animation system created after its animator.
 */
#include "AnimationFixture.h"

#include <algorithm>

namespace Quillmont::Engine {
namespace {

using nlohmann::json;
using Testing::AnimationFixture;

// A clip that holds each named bone at an X angle.
json HoldClip(const std::map<std::string, float>& angles)
{
    json bones = json::object();
    for (const auto& [bone, angle] : angles) {
        bones[bone] = {{"rotation", {angle, 0, 0}}};
    }
    // The length has to be given, because a single pose at time 0 leaves no last pose time to take
    // it from.
    return {{"length", 1.0}, {"loop", true}, {"poses", {{{"time", 0}, {"bones", bones}}}}};
}

class AnimatorPoseTest : public AnimationFixture {};

TEST_F(AnimatorPoseTest, SamplingWritesLocalPosesOfTheBoundBones)
{
    const auto controller = Controller(json{
        {"clips",
            {{"Wave",
                {{"loop", true},
                    {"poses",
                        {{{"time", 0}, {"bones", {{"Arm", {{"rotation", {0, 0, 0}}, {"position", {0, 1, 0}}}}}}},
                            {{"time", 1}, {"bones", {{"Arm", {{"rotation", {40, 0, 0}}, {"position", {0, 3, 0}}}}}}}}}}}}},
        {"states", {{{"name", "Wave"}, {"clip", "Wave"}}}},
    });
    Animator& animator = MakeAnimated(controller, {"Arm", "Head"});
    SceneObject& head = *animator.Owner().Find("Head");
    head.GetTransform().SetLocalPosition(Vec3(0.0f, 9.0f, 0.0f));
    // Half way through the 1 s loop the arm is half way between its keys: 0 to 40 degrees gives
    // 20, and a height of 1 to 3 gives 2.
    RunSeconds(0.5);
    EXPECT_NEAR(BoneAngle(animator, "Arm"), 20.0f, 0.05f);
    EXPECT_NEAR(animator.Owner().Find("Arm")->GetTransform().LocalPosition().y, 2.0f, 1e-3f);
    EXPECT_EQ(head.GetTransform().LocalPosition(), Vec3(0.0f, 9.0f, 0.0f)) << "bones no clip animates are left alone";
    // The total is now 1.25 s, which wraps to 0.25 s and so to a quarter of 40 degrees.
    RunSeconds(0.75);
    EXPECT_NEAR(BoneAngle(animator, "Arm"), 10.0f, 0.05f) << "looped";
}

TEST_F(AnimatorPoseTest, CrossFadeBlendsTheTwoPosesAndBonesOnOneSideBlendWithTheirRestPose)
{
    const auto controller = Controller(json{
        {"clips", {{"A", HoldClip({{"Arm", 0.0f}})}, {"B", HoldClip({{"Arm", 60.0f}, {"Hand", 80.0f}})}}},
        {"states", {{{"name", "A"}, {"clip", "A"}}, {{"name", "B"}, {"clip", "B"}}}},
    });
    Animator& animator = MakeAnimated(controller, {"Arm", "Hand"});
    // Set before the first animated frame, so 20 degrees is what counts as the hand's rest pose.
    animator.Owner().Find("Hand")->GetTransform().SetLocalRotation(EulerToQuat(Vec3(20.0f, 0.0f, 0.0f)));
    RunFrames(1);
    EXPECT_NEAR(BoneAngle(animator, "Hand"), 20.0f, 0.05f) << "A leaves the hand at rest";
    animator.CrossFadeInFixedTime(Animator::Hash("B"), 1.0f);
    // At half of the 1 s fade both sides weigh the same: the arm is between 0 and 60, and the
    // hand, which A doesn't animate, between its rest 20 and B's 80.
    RunSeconds(0.5);
    EXPECT_NEAR(BoneAngle(animator, "Arm"), 30.0f, 0.1f);
    EXPECT_NEAR(BoneAngle(animator, "Hand"), 50.0f, 0.1f) << "between its rest pose and B's";
    // 30 + 36 frames make 1.1 s, past the end of the fade, so B's pose shows unmixed.
    RunSeconds(0.6);
    EXPECT_NEAR(BoneAngle(animator, "Arm"), 60.0f, 0.05f);
    EXPECT_NEAR(BoneAngle(animator, "Hand"), 80.0f, 0.05f);
}

TEST_F(AnimatorPoseTest, AFrozenPoseIsLeftAloneWhileTimeAndEventsRunOnAndThawedItPosesAgain)
{
    // A 1 s loop turning the arm from 0 to 10 degrees, calling "hit" at 0.5 s.
    const auto controller = Controller(json{
        {"clips", {{"Loop", TurnClip(1.0f, 10.0f, true, {{0.5f, "hit"}})}}},
        {"states", {{{"name", "Loop"}, {"clip", "Loop"}}}},
    });
    Animator& animator = MakeAnimated(controller, {"Arm"});
    RunSeconds(0.25);
    animator.SetPoseFrozen(true);
    Transform& arm = animator.Owner().Find("Arm")->GetTransform();
    arm.SetLocalRotation(EulerToQuat(Vec3(45.0f, 0.0f, 0.0f)));
    // Clip time goes from 0.25 s to 0.75 s and passes the event at 0.5 s exactly once.
    RunSeconds(0.5);
    EXPECT_NEAR(BoneAngle(animator, "Arm"), 45.0f, 0.05f) << "whatever posed the bone keeps it";
    EXPECT_EQ(std::count(events.begin(), events.end(), "string:hit"), 1) << "the clip's events still fire";
    animator.SetPoseFrozen(false);
    // 0.125 s is 7.5 frames, which RunSeconds rounds to 8. The clip is then at about 0.883 s and
    // the arm at 8.83 degrees, within the tolerance around 8.75.
    RunSeconds(0.125);
    EXPECT_NEAR(BoneAngle(animator, "Arm"), 8.75f, 0.1f) << "at the time the state reached meanwhile";
}

TEST_F(AnimatorPoseTest, DestroyedBoneIsSkipped)
{
    const auto controller = Controller(json{
        {"clips", {{"A", HoldClip({{"Arm", 30.0f}, {"Leg", 10.0f}})}}},
        {"states", {{{"name", "A"}, {"clip", "A"}}}},
    });
    Animator& animator = MakeAnimated(controller, {"Arm", "Leg"});
    // The frames before the destruction let the animator pose both bones, so it already knows the
    // arm when that goes away.
    RunFrames(2);
    GetWorld().Destroy(*animator.Owner().Find("Arm"));
    RunSeconds(0.5);
    EXPECT_NEAR(BoneAngle(animator, "Leg"), 10.0f, 0.05f);
}

TEST_F(AnimatorPoseTest, RebindPicksUpBonesAddedLater)
{
    const auto controller = Controller(json{
        {"clips", {{"A", HoldClip({{"Tail", 30.0f}})}}},
        {"states", {{{"name", "A"}, {"clip", "A"}}}},
    });
    Animator& animator = MakeAnimated(controller, {});
    RunFrames(2);
    SceneObject& tail = animator.Owner().CreateChild("Tail");
    // Adding a child doesn't bind it: the clip animates Tail, yet the new bone stays at 0 until
    // Rebind is called.
    RunFrames(2);
    EXPECT_NEAR(BoneAngle(animator, "Tail"), 0.0f, 1e-4f);
    animator.Rebind();
    RunFrames(2);
    EXPECT_NEAR(BoneAngle(animator, "Tail"), 30.0f, 0.05f);
    // Only the tail counts; the object carrying the animator is not a bone of its own skeleton.
    EXPECT_EQ(animator.GetSkeleton().BoneCount(), 1u);
    EXPECT_EQ(animator.GetSkeleton().GetBone(0).node.Get(), &tail);
}

TEST_F(AnimatorPoseTest, SkeletonBindsNestedNodesByNameFirstOneWins)
{
    SceneObject& root = GetWorld().CreateObject("Root");
    SceneObject& hips = root.CreateChild("Hips");
    SceneObject& spine = hips.CreateChild("Spine");
    spine.CreateChild("Hips"); // a duplicate name deeper down
    SceneObject& head = spine.CreateChild("Head");
    Skeleton skeleton;
    skeleton.Bind(root);
    // Hips, Spine and Head. Neither the root nor the second Hips is counted.
    ASSERT_EQ(skeleton.BoneCount(), 3u);
    EXPECT_EQ(skeleton.FindBone("Hips"), 0);
    EXPECT_EQ(skeleton.GetBone(0).node.Get(), &hips);
    // FindBone returns a signed index with -1 for an unknown name, so the cast to an unsigned
    // index holds only for names known to be bound.
    EXPECT_EQ(skeleton.GetBone(static_cast<std::size_t>(skeleton.FindBone("Head"))).parent, skeleton.FindBone("Spine"));
    EXPECT_EQ(skeleton.GetBone(static_cast<std::size_t>(skeleton.FindBone("Spine"))).parent, 0);
    EXPECT_EQ(skeleton.FindBone("Tail"), -1);

    // The head moves after the first Bind, so a rest pose taken anew would read 5 instead of 0.
    head.GetTransform().SetLocalPosition(Vec3(0.0f, 5.0f, 0.0f));
    skeleton.Bind(root);
    EXPECT_EQ(skeleton.GetBone(static_cast<std::size_t>(skeleton.FindBone("Head"))).restPosition, Vec3(0.0f))
        << "a rebind keeps the first rest pose";
}

TEST_F(AnimatorPoseTest, PhysicsAnimatorsAdvanceByPhysicsSteps)
{
    const auto controller = Controller(json{
        {"clips", {{"Spin", TurnClip(1.0f, 10.0f, true)}}},
        {"states", {{{"name", "Spin"}, {"clip", "Spin"}}}},
    });
    Animator& animator = MakeAnimated(controller);
    animator.SetUpdateMode(EAnimatorUpdateMode::PHYSICS);
    RunSeconds(0.5);
    // 0.5 s holds 25 physics steps of 0.02 s. The tolerance leaves room for one step more or less,
    // since frames of 1/60 s don't line up with the steps.
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.5f, 0.021f) << "whole steps of 0.02 s";
    // With the time scale at zero no further step is due, so the time must stay exactly equal and
    // not just near.
    GetTime().SetTimeScale(0.0f);
    const float frozen = animator.CurrentState().normalizedTime;
    RunSeconds(0.5);
    EXPECT_EQ(animator.CurrentState().normalizedTime, frozen);
}

TEST_F(AnimatorPoseTest, StateSpeedAndAnimatorSpeedScalePlayback)
{
    const auto controller = Controller(json{
        {"clips", {{"Spin", TurnClip(1.0f, 10.0f, true)}}},
        {"states", {{{"name", "Fast"}, {"clip", "Spin"}, {"speed", 2.0}}}},
    });
    Animator& animator = MakeAnimated(controller);
    animator.SetSpeed(0.5f);
    // The speeds multiply: 2.0 of the state times 0.5 of the animator is 1.0, so 0.5 s plays half
    // of the 1 s clip. The reported state speed is that product.
    RunSeconds(0.5);
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(animator.CurrentState().speed, 1.0f);
}

TEST_F(AnimatorPoseTest, EnablingAndDisablingRegistersWithTheSystem)
{
    const auto controller = Controller(json{
        {"clips", {{"Spin", TurnClip(1.0f, 10.0f, true)}}},
        {"states", {{{"name", "Spin"}, {"clip", "Spin"}}}},
    });
    Animator& animator = MakeAnimated(controller);
    EXPECT_EQ(system.AnimatorCount(), 1u);
    animator.SetEnabled(false);
    EXPECT_EQ(system.AnimatorCount(), 0u);
    animator.SetEnabled(true);
    EXPECT_EQ(system.AnimatorCount(), 1u);
}

// Built on the plain engine fixture because AnimationFixture already owns an animation system and
// has run a frame before the test body starts.
class LateSystemTest : public Testing::EngineFixture {};

TEST_F(LateSystemTest, AnimationSystemPicksUpAnimatorsEnabledBeforeIt)
{
    SceneObject& object = GetWorld().CreateObject("Early");
    object.CreateChild("Arm");
    Animator& animator = object.AddComponent<Animator>();
    animator.SetController(AnimatorController::FromJson(
        json{{"clips", {{"Spin", AnimationFixture::TurnClip(1.0f, 10.0f, true)}}}, {"states", {{{"name", "Spin"}, {"clip", "Spin"}}}}},
        "early.json").asset);
    AnimationSystem system;
    EXPECT_EQ(system.AnimatorCount(), 1u);
    // The first frame has no elapsed time, so 31 frames give 30 / 60 = 0.5 s of playback.
    RunFrames(31);
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.5f, 1e-3f);
}

} // namespace
} // namespace Quillmont::Engine
