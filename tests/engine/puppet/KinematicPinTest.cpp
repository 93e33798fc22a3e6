#include "PuppetFixture.h"

#include "engine/physics/Joint.h"
#include "engine/physics/RaycastHit.h"
#include "engine/puppet/MuscleCollisionReceiver.h"
#include "engine/time/Time.h"

#include <functional>

namespace Quillmont::Engine {
namespace {

using Testing::PuppetCharacter;
using Testing::PuppetFixture;
using Testing::PuppetTestWalker;


class KinematicPinTest : public PuppetFixture {
protected:
    static void Hit(const PuppetCharacter& c, const std::string& bone, float unPin, const Vec3& force)
    {
        const Muscle& muscle = c.MuscleOf(bone);
        muscle.rigidbody->Owner().GetComponent<MuscleCollisionReceiver>()->Hit(unPin, force, muscle.rigidbody->WorldCenterOfMass());
    }

    /// Every muscle kinematic with its joint off (true), or every muscle simulated with its
    /// joint solved (false).
    static void ExpectMusclesKinematic(const PuppetCharacter& c, bool kinematic)
    {
        EXPECT_EQ(c.master->IsKinematicallyPinned(), kinematic);
        for (const Muscle& muscle : c.master->Muscles()) {
            SCOPED_TRACE(muscle.targetName);
            EXPECT_EQ(muscle.rigidbody->IsKinematic(), kinematic);
            if (const Joint* joint = muscle.rigidbody->Owner().GetComponent<Joint>()) {
                EXPECT_TRUE(joint->IsBuilt());
                EXPECT_EQ(joint->IsSolved(), !kinematic);
            }
        }
    }

    /// Sum of mass × velocity over the muscles.
    static Vec3 Momentum(const PuppetCharacter& c)
    {
        Vec3 sum(0.0f);
        for (const Muscle& muscle : c.master->Muscles()) {
            sum += muscle.rigidbody->Mass() * muscle.rigidbody->Velocity();
        }
        return sum;
    }
};

TEST_F(KinematicPinTest, AFullyPinnedPuppetIsKinematicOnItsAnimatedPoseAndQueriesMeetItThere)
{
    Ground();
    const PuppetCharacter c = MakeCharacter(Vec3(0.0f));
    auto& walker = c.root->AddComponent<PuppetTestWalker>();
    walker.velocity = Vec3(0.0f, 0.0f, 1.5f);
    walker.swingBone = &c.Bone("UpperArmR");
    walker.swingDegreesPerSecond = 180.0f;
    walker.swingPose = [](float degrees) { return 40.0f * std::sin(glm::radians(degrees)); };
    RunSeconds(1.0f);
    // The muscles take the pose the bones had in the last frame: hold the swing for one.
    walker.swingDegreesPerSecond = 0.0f;
    RunFrames(1);
    ExpectMusclesKinematic(c, true);
    for (const Muscle& muscle : c.master->Muscles()) {
        SCOPED_TRACE(muscle.targetName);
        // The muscle sits where the bone was animated (carried along with the walking root).
        const Transform& node = muscle.rigidbody->GetTransform();
        EXPECT_LT(glm::length(node.Position() - c.master->TargetPosition(muscle.index)), 1e-3f);
        EXPECT_GT(std::abs(glm::dot(node.Rotation(), c.master->TargetRotation(muscle.index))), 0.9999f);
        EXPECT_EQ(c.master->MappingWeight(muscle.index), 0.0f);
    }
    // The bones show the animation, and a shot aimed at the swinging forearm's bone finds its muscle.
    const Vec3 forearm = c.Bone("LowerArmR").GetTransform().TransformPoint(Vec3(0.0f, -0.15f, 0.0f));
    RaycastHit hit;
    ASSERT_TRUE(Physics().Raycast(Ray{forearm + Vec3(2.0f, 0.0f, 0.0f), Vec3(-1.0f, 0.0f, 0.0f)}, hit, 5.0f,
        Physics().Layers().CollisionMask(c.MuscleOf("LowerArmR").rigidbody->Owner().Layer())));
    EXPECT_EQ(hit.rigidbody.Get(), c.MuscleOf("LowerArmR").rigidbody.Get());
}

TEST_F(KinematicPinTest, AnythingThatCouldMakeThePuppetDeviateMakesItSimulatedAtOnceKeepingItsMotion)
{
    struct Case {
        const char* name;
        std::function<void(const PuppetCharacter&)> act;
    };
    const std::vector<Case> cases = {
        {"losing balance", [](const PuppetCharacter& c) { c.behaviour->SetState(EPuppetState::UNPINNED); }},
        {"killed", [](const PuppetCharacter& c) { c.master->Kill(); }},
        {"lower pin weight", [](const PuppetCharacter& c) { c.master->SetPinWeight(0.5f); }},
        {"lower muscle weight", [](const PuppetCharacter& c) { c.master->SetMuscleWeight(0.5f); }},
        {"one muscle's pin lowered", [](const PuppetCharacter& c) { c.master->SetMusclePinWeight(3, 0.5f); }},
        {"lower strength", [](const PuppetCharacter& c) { c.master->SetStrength(0.5f); }},
    };
    Ground();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const PuppetCharacter c = MakeCharacter(Vec3(0.0f));
        c.behaviour->SetCanGetUp(false);
        c.root->AddComponent<PuppetTestWalker>().velocity = Vec3(0.0f, 0.0f, 1.5f);
        RunSeconds(0.6f);
        ExpectMusclesKinematic(c, true);
        test.act(c);
        ExpectMusclesKinematic(c, false);
        // Let go while walking, the body moves on with the walk instead of stopping dead.
        EXPECT_NEAR(c.MuscleOf("Hips").rigidbody->Velocity().z, 1.5f, 0.1f);
        RunFrames(1);
        EXPECT_FALSE(c.master->IsKinematicallyPinned());
        GetWorld().Destroy(*c.root);
        RunFrames(1);
    }
}

TEST_F(KinematicPinTest, AHitOnAKinematicPuppetPushesItOnceWhetherOrNotItKnocksItOut)
{
    struct Case {
        const char* name;
        float unPin;
        EPuppetState state;
    };
    const std::vector<Case> cases = {
        {"knock-out", 1000.0f, EPuppetState::UNPINNED}, // 1000 × 0.001 = the whole balance
        {"push only", 0.0f, EPuppetState::PUPPET},
    };
    Ground();
    const float step = STEP;
    const Vec3 force(0.0f, 0.0f, -3000.0f);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const PuppetCharacter c = MakeCharacter(Vec3(0.0f));
        c.behaviour->SetCanGetUp(false);
        RunSeconds(0.5f);
        ASSERT_TRUE(c.master->IsKinematicallyPinned());
        Hit(c, "Spine", test.unPin, force);
        EXPECT_EQ(c.behaviour->State(), test.state);
        EXPECT_FALSE(c.master->IsKinematicallyPinned());
        RunFrames(1);
        // A force acts over one step: the body gains force × step of momentum along it (the
        // joints only share it out), none if it was lost and twice as much if applied twice.
        // The push-only puppet's pins pull back within the step, so it keeps less.
        const float gained = -Momentum(c).z;
        if (test.state == EPuppetState::UNPINNED) {
            EXPECT_NEAR(gained, -force.z * step, 0.1f * -force.z * step);
        } else {
            EXPECT_GT(gained, 0.2f * -force.z * step);
            EXPECT_LT(gained, 1.1f * -force.z * step);
        }
        RunSeconds(1.0f);
        EXPECT_EQ(c.behaviour->State(), test.state);
        // Standing and fully pinned again, the puppet that was only pushed is cheap again.
        EXPECT_EQ(c.master->IsKinematicallyPinned(), test.state == EPuppetState::PUPPET);
        GetWorld().Destroy(*c.root);
        RunFrames(1);
    }
}

TEST_F(KinematicPinTest, AfterGettingUpThePuppetReturnsToTheKinematicPin)
{
    Ground();
    const PuppetCharacter c = MakeCharacter(Vec3(0.0f));
    RunSeconds(0.5f);
    Hit(c, "Spine", 1000.0f, Vec3(0.0f, 0.0f, -4000.0f));
    RunSeconds(1.0f);
    EXPECT_EQ(c.behaviour->State(), EPuppetState::UNPINNED);
    EXPECT_FALSE(c.master->IsKinematicallyPinned());
    bool gotUp = false;
    c.behaviour->onGetUpProne.Add([&] { gotUp = true; });
    c.behaviour->onGetUpSupine.Add([&] { gotUp = true; });
    for (int i = 0; i < 300 && !gotUp; ++i) {
        RunFrames(1);
    }
    ASSERT_TRUE(gotUp);
    // While it blends back to the animation it is still simulated.
    EXPECT_TRUE(c.behaviour->IsBlendingBack());
    EXPECT_FALSE(c.master->IsKinematicallyPinned());
    RunSeconds(1.0f);
    EXPECT_EQ(c.behaviour->State(), EPuppetState::PUPPET);
    ExpectMusclesKinematic(c, true);
    for (const Muscle& muscle : c.master->Muscles()) {
        SCOPED_TRACE(muscle.targetName);
        EXPECT_LT(glm::length(muscle.rigidbody->GetTransform().Position() - c.master->TargetPosition(muscle.index)), 1e-3f);
    }
}

TEST_F(KinematicPinTest, ATeleportedKinematicPuppetTakesNoSpeedFromTheJump)
{
    Ground();
    const PuppetCharacter c = MakeCharacter(Vec3(0.0f));
    c.behaviour->SetCanGetUp(false);
    RunSeconds(0.5f);
    ASSERT_TRUE(c.master->IsKinematicallyPinned());
    c.master->Teleport(Vec3(10.0f, 0.0f, 0.0f), Quat(1.0f, 0.0f, 0.0f, 0.0f));
    RunFrames(1);
    c.behaviour->SetState(EPuppetState::UNPINNED);
    EXPECT_LT(glm::length(c.MuscleOf("Hips").rigidbody->Velocity()), 0.5f);
    EXPECT_NEAR(c.MuscleOf("Hips").rigidbody->GetTransform().Position().x, 10.0f, 0.01f);
}

TEST_F(KinematicPinTest, ADeadRagdollAtRestFallsAsleepAndStaysAsleep)
{
    Ground();
    const PuppetCharacter c = MakeCharacter(Vec3(0.0f));
    RunSeconds(0.5f);
    c.master->Kill();
    Hit(c, "Spine", 0.0f, Vec3(0.0f, 0.0f, -2000.0f));
    auto allAsleep = [&] {
        for (const Muscle& muscle : c.master->Muscles()) {
            if (!muscle.rigidbody->IsSleeping()) {
                return false;
            }
        }
        return true;
    };
    // It falls for about a second; half a second at rest later it sleeps.
    float seconds = 0.0f;
    while (seconds < 6.0f && !allAsleep()) {
        RunFrames(1);
        seconds += STEP;
    }
    EXPECT_TRUE(allAsleep()) << "still awake after " << seconds << " s";
    EXPECT_LT(seconds, 2.5f);
    RunSeconds(2.0f);
    EXPECT_TRUE(allAsleep()) << "the dead puppet woke its own muscles";
    EXPECT_FALSE(c.master->IsKinematicallyPinned());
}

/// Records, during the frame's update (after the frame start, before the late step), how far
/// a bone is from its muscle.
class BoneOnMuscleProbe : public Component {
public:
    const SceneObject* bone = nullptr;
    const Rigidbody* muscle = nullptr;
    float distance = -1.0f;
    void Update() override { distance = glm::distance(bone->GetTransform().Position(), muscle->GetTransform().Position()); }
};

TEST_F(KinematicPinTest, ADeadPuppetFreezesItsAnimatorUntilResurrectedOrSwitchedOff)
{
    Ground();
    const PuppetCharacter c = MakeCharacter(Vec3(0.0f));
    auto& probe = c.root->AddComponent<BoneOnMuscleProbe>();
    probe.bone = &c.Bone("Spine");
    probe.muscle = c.MuscleOf("Spine").rigidbody.Get();
    RunSeconds(0.5f);
    EXPECT_FALSE(c.animator->IsPoseFrozen());
    c.master->Kill();
    EXPECT_TRUE(c.animator->IsPoseFrozen()) << "nothing the animation poses shows on a dead ragdoll";
    Hit(c, "Spine", 0.0f, Vec3(0.0f, 0.0f, -2000.0f));
    RunSeconds(2.5f);
    EXPECT_LT(probe.distance, 1e-3f) << "all frame long the bones stay on the ragdoll lying there";

    c.master->Resurrect();
    EXPECT_FALSE(c.animator->IsPoseFrozen()) << "alive again, it is animated again";
    c.master->Kill();
    c.master->SetEnabled(false);
    EXPECT_FALSE(c.animator->IsPoseFrozen()) << "a switched-off puppet poses nothing, so the animator must";
    c.master->SetEnabled(true);
    EXPECT_TRUE(c.animator->IsPoseFrozen());
}

} // namespace
} // namespace Quillmont::Engine
