/*
 * Checks how closely the ragdoll muscles follow the animated pose, and how the puppet takes sudden
 * or invalid poses. While pinned, a muscle is driven to the target position that the master keeps
 * for it, and the bones go on showing the animation. The tests compare muscle bodies with those
 * targets at rest and while walking with a swinging arm, then look at positions across a teleport
 * and after NaN values were fed in.
 */
#include "PuppetFixture.h"

#include "engine/time/Time.h"

namespace Quillmont::Engine {
namespace {

using Testing::PuppetCharacter;
using Testing::PuppetFixture;
using Testing::PuppetTestWalker;


class PuppetPinTest : public PuppetFixture {
protected:
    /// Largest distance between a muscle and the pose it is driven to.
    static float WorstPinError(const PuppetCharacter& c)
    {
        float worst = 0.0f;
        for (const Muscle& muscle : c.master->Muscles()) {
            // Measured against the master's stored target and not the bone, since a mapped bone
            // may show the muscle itself and hide the error.
            worst = std::max(worst,
                glm::length(muscle.rigidbody->GetTransform().Position() - c.master->TargetPosition(muscle.index)));
        }
        return worst;
    }
};

TEST_F(PuppetPinTest, ARestingPinnedPuppetStaysStillAndItsMusclesDoNotPushEachOther)
{
    Ground();
    std::vector<MuscleSettings> muscles = Humanoid();
    muscles[2].size = std::vector<float>{0.3f}; // a big head that overlaps both upper arms, which it has no joint with
    // The character's own capsule overlaps every muscle too.
    const PuppetCharacter c = MakeCharacter(Vec3(0.0f), Quat(1.0f, 0.0f, 0.0f, 0.0f), muscles);
    std::vector<Vec3> start;
    for (const Muscle& muscle : c.master->Muscles()) {
        // Filled in the order of Muscles(), which the lookup by muscle.index further down relies
        // on.
        start.push_back(muscle.rigidbody->GetTransform().Position());
    }
    RunSeconds(3.0f);
    for (const Muscle& muscle : c.master->Muscles()) {
        SCOPED_TRACE(muscle.targetName);
        EXPECT_LT(glm::length(muscle.rigidbody->GetTransform().Position() - start[static_cast<std::size_t>(muscle.index)]), 0.01f);
        EXPECT_LT(glm::length(muscle.rigidbody->Velocity()), 0.05f);
        EXPECT_EQ(c.master->MappingWeight(muscle.index), 0.0f);
    }
    EXPECT_TRUE(ApproximatelyEqual(c.Bone("Head").GetTransform().Position(), Vec3(0.0f, 1.6f, 0.0f)))
        << "a pinned puppet shows the animation";
}

TEST_F(PuppetPinTest, APinnedPuppetFollowsItsCharacterAndItsAnimatedBones)
{
    Ground();
    const PuppetCharacter c = MakeCharacter(Vec3(0.0f));
    auto& walker = c.root->AddComponent<PuppetTestWalker>();
    walker.velocity = Vec3(0.0f, 0.0f, 1.5f);
    walker.swingBone = &c.Bone("UpperArmR");
    walker.swingDegreesPerSecond = 90.0f;
    // Capped so that the arm comes to rest: at 90 degrees per second, 60 degrees are reached after
    // about 0.67 s, and the rest of the two seconds lets the muscles catch up.
    walker.swingPose = [](float degrees) { return std::min(degrees, 60.0f); };
    RunSeconds(2.0f);
    // 1.5 m/s for 2 s gives 3 m.
    EXPECT_NEAR(c.root->GetTransform().Position().z, 3.0f, 0.05f);
    EXPECT_LT(WorstPinError(c), 0.05f);
    // The swung arm's lower half follows where the animated shoulder carries it.
    const Vec3 hand = c.Bone("LowerArmR").GetTransform().Position();
    EXPECT_LT(hand.z - c.root->GetTransform().Position().z, -0.2f) << "the arm swung back";
    EXPECT_LT(glm::length(c.MusclePosition("LowerArmR") - hand), 0.05f);
}

TEST_F(PuppetPinTest, TeleportMovesTheCharacterWithOrWithoutItsRagdoll)
{
    struct Case {
        bool moveRagdoll;
        bool musclesMove;
    };
    for (const Case& test : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(test.moveRagdoll);
        const PuppetCharacter c = MakeCharacter(Vec3(0.0f), Quat(1.0f, 0.0f, 0.0f, 0.0f), Humanoid(),
            test.moveRagdoll ? "Moved" : "Stays");
        c.behaviour->SetState(EPuppetState::UNPINNED); // loose, so nothing pulls the muscles back
        RunFrames(5);
        const Vec3 hipsBefore = c.MusclePosition("Hips");
        const Quat turn = EulerToQuat(Vec3(0.0f, 90.0f, 0.0f));
        c.master->Teleport(Vec3(10.0f, 0.0f, 0.0f), turn, test.moveRagdoll);
        EXPECT_TRUE(ApproximatelyEqual(c.root->GetTransform().Position(), Vec3(10.0f, 0.0f, 0.0f)));
        // The character stood unturned at the origin, so its teleport maps a point p to (10, 0, 0)
        // + turn × p. Hips at (0, 1, 0) would lie on the turning axis and land at (10, 1, 0).
        const Vec3 expected = test.musclesMove ? Vec3(10.0f, 0.0f, 0.0f) + turn * hipsBefore : hipsBefore;
        EXPECT_TRUE(ApproximatelyEqual(c.MusclePosition("Hips"), expected));
        if (test.moveRagdoll) {
            for (const Muscle& muscle : c.master->Muscles()) {
                // The jump must not turn into speed, and the speed of the fall is dropped as well.
                EXPECT_EQ(muscle.rigidbody->Velocity(), Vec3(0.0f)) << muscle.targetName;
            }
        }
        GetWorld().Destroy(*c.root);
        RunFrames(1);
    }
}

TEST_F(PuppetPinTest, NonFinitePosesAreRefused)
{
    Testing::LogCapture logs;
    const PuppetCharacter c = MakeCharacter(Vec3(0.0f));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One bad component is enough for the whole move to be refused.
    c.master->Teleport(Vec3(nan, 0.0f, 0.0f), Quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(ApproximatelyEqual(c.root->GetTransform().Position(), Vec3(0.0f)));
    EXPECT_TRUE(logs.Contains("non-finite"));

    c.behaviour->OnMuscleHit(0, 1.0f, Vec3(nan), Vec3(0.0f));
    EXPECT_EQ(c.behaviour->State(), EPuppetState::PUPPET);

    // A broken animated pose keeps the last good target.
    const Vec3 target = c.master->TargetPosition(1);
    c.Bone("Spine").GetTransform().SetLocalPosition(Vec3(nan));
    RunFrames(1);
    EXPECT_TRUE(ApproximatelyEqual(c.master->TargetPosition(1), target));
    c.Bone("Spine").GetTransform().SetLocalPosition(Vec3(0.0f, 0.1f, 0.0f));
    // Arithmetic on NaN gives NaN, so a body that had taken in the bad pose could not recover by
    // itself; finite positions after the bone is restored show that none did.
    RunFrames(2);
    for (const Muscle& muscle : c.master->Muscles()) {
        const Vec3 p = muscle.rigidbody->GetTransform().Position();
        EXPECT_TRUE(IsFinite(p)) << muscle.targetName;
    }
}

} // namespace
} // namespace Quillmont::Engine
