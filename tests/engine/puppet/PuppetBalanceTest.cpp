/*
 * Covers how a puppet loses its balance, falls and gets up again, and how pins, mapping weights
 * and events change on the way. Hits reduce a muscle's pin and use up balance; when it is spent
 * the state goes from PUPPET to UNPINNED and the bones take their pose from the muscles. After
 * lying still the puppet moves its root to where it lies, plays a prone or supine get-up state and
 * blends back to the animation, unless it is dead or barred from getting up. The tests count
 * events through BalanceEventCounts and step frames between checks.
 */
#include "PuppetFixture.h"

#include "engine/puppet/MuscleCollisionReceiver.h"

namespace Quillmont::Engine {
namespace {

using Testing::PuppetCharacter;
using Testing::PuppetFixture;

/// Counts the behaviour's events.
struct BalanceEventCounts {
    int loseBalance = 0;
    int prone = 0;
    int supine = 0;

    // The callbacks hold this object's address, so it must stay in place for as long as the
    // behaviour can raise events.
    void Watch(PuppetBehaviour& behaviour)
    {
        behaviour.onLoseBalance.Add([this] { ++loseBalance; });
        behaviour.onGetUpProne.Add([this] { ++prone; });
        behaviour.onGetUpSupine.Add([this] { ++supine; });
    }
};

class PuppetBalanceTest : public PuppetFixture {
protected:
    /// A hit as bullets deliver it: through the receiver on the muscle's body.
    static void Hit(const PuppetCharacter& c, const std::string& bone, float unPin, const Vec3& force)
    {
        const Muscle& muscle = c.MuscleOf(bone);
        muscle.rigidbody->Owner().GetComponent<MuscleCollisionReceiver>()->Hit(
            unPin, force, muscle.rigidbody->WorldCenterOfMass());
    }

    /// Runs until the puppet gets up or `seconds` pass; the frames run, or -1 when it did not.
    int RunUntilGetUp(const BalanceEventCounts& events, float seconds)
    {
        // The frame limit is rounded down. The counters must be zero at the call, since an earlier
        // get-up would end the loop after its first frame.
        for (int i = 1; i <= static_cast<int>(seconds / STEP); ++i) {
            RunFrames(1);
            if (events.prone + events.supine > 0) {
                return i;
            }
        }
        return -1;
    }
};

TEST_F(PuppetBalanceTest, AStrongHitKnocksThePuppetLooseAndTheBonesFollowItsFall)
{
    Ground();
    const PuppetCharacter c = MakeCharacter(Vec3(0.0f));
    c.behaviour->SetCanGetUp(false);
    BalanceEventCounts events;
    events.Watch(*c.behaviour);
    RunFrames(2);
    Hit(c, "Spine", 1000.0f, Vec3(0.0f, 0.0f, -4000.0f)); // 1000 × 0.001 = the whole balance
    EXPECT_EQ(events.loseBalance, 1);
    EXPECT_EQ(c.behaviour->State(), EPuppetState::UNPINNED);
    RunSeconds(3.0f);
    EXPECT_EQ(events.loseBalance, 1);
    const Vec3 hips = c.MusclePosition("Hips");
    EXPECT_LT(hips.y, 0.45f) << "fell down";
    EXPECT_LT(hips.z, -0.2f) << "pushed back by the hit";
    for (const Muscle& muscle : c.master->Muscles()) {
        SCOPED_TRACE(muscle.targetName);
        EXPECT_EQ(c.master->MappingWeight(muscle.index), 1.0f);
        EXPECT_GT(muscle.rigidbody->GetTransform().Position().y, -0.02f) << "lies on the ground box";
        EXPECT_LT(glm::length(muscle.target->GetTransform().Position() - muscle.rigidbody->GetTransform().Position()), 1e-4f)
            << "the bone shows the muscle";
    }
    EXPECT_TRUE(ApproximatelyEqual(c.root->GetTransform().Position(), Vec3(0.0f))) << "the character stays until it gets up";
}

TEST_F(PuppetBalanceTest, AWeakHitFlinchesOneMuscleWhoseBoneShowsItUntilThePinComesBack)
{
    Ground();
    const PuppetCharacter c = MakeCharacter(Vec3(0.0f));
    BalanceEventCounts events;
    events.Watch(*c.behaviour);
    RunFrames(2);
    const int head = c.MuscleOf("Head").index;
    Hit(c, "Head", 400.0f, Vec3(0.0f, 0.0f, -300.0f));
    EXPECT_EQ(c.behaviour->State(), EPuppetState::PUPPET);
    // One minus 400 × 0.001 leaves a pin of 0.6, and the bone is mapped to the muscle by the
    // missing 0.4.
    EXPECT_NEAR(c.MuscleOf("Head").pinWeight, 0.6f, 1e-5f);
    EXPECT_NEAR(c.master->MappingWeight(head), 0.4f, 1e-5f);
    RunFrames(2);
    EXPECT_GT(glm::length(c.Bone("Head").GetTransform().Position() - Vec3(0.0f, 1.6f, 0.0f)), 0.005f) << "the bone shows the flinch";
    // Only 0.4 of the pin is missing, so it is back after about 0.4 s; the exact 1 checked next
    // shows that it stops there.
    RunSeconds(1.0f);
    EXPECT_EQ(c.MuscleOf("Head").pinWeight, 1.0f) << "pin regained at one per second";
    RunSeconds(1.0f);
    EXPECT_LT(glm::length(c.Bone("Head").GetTransform().Position() - Vec3(0.0f, 1.6f, 0.0f)), 1e-3f);
    // Two more weak hits add up to a knock-out: 0.4 + 0.4 + 0.4 > 1 only when they come close together.
    Hit(c, "Head", 400.0f, Vec3(0.0f));
    // No frame runs between these hits, so the lost balance adds up as 0.4, 0.8 and 1.2. The hit
    // on the head two seconds earlier has worn off; with it, the second hit here would already
    // reach 1.2. The zero forces leave the loss to the unpin values alone.
    Hit(c, "Spine", 400.0f, Vec3(0.0f));
    EXPECT_EQ(events.loseBalance, 0);
    Hit(c, "Hips", 400.0f, Vec3(0.0f));
    EXPECT_EQ(events.loseBalance, 1);
    EXPECT_EQ(c.behaviour->State(), EPuppetState::UNPINNED);
}

TEST_F(PuppetBalanceTest, LyingStillItGetsUpFromTheBellyOrTheBack)
{
    struct Case {
        const char* name;
        float pitch; // the character is built lying on its belly (+90) or back (-90)
        bool prone;
        const char* state;
    };
    for (const Case& test : {Case{"belly", 90.0f, true, "GetUp Prone"}, Case{"back", -90.0f, false, "GetUp Supine"}}) {
        SCOPED_TRACE(test.name);
        SceneObject& ground = Ground();
        // Hips end up about 1 m from the root along the way the head points.
        const PuppetCharacter c = MakeCharacter(Vec3(2.0f, 0.3f, 0.0f), EulerToQuat(Vec3(test.pitch, 0.0f, 0.0f)));
        BalanceEventCounts events;
        events.Watch(*c.behaviour);
        // Let loose by hand, with no hit, so the body only drops from its 0.3 m and settles.
        c.behaviour->SetState(EPuppetState::UNPINNED);
        const int frames = RunUntilGetUp(events, 4.0f);
        ASSERT_GT(frames, 0);
        EXPECT_GE(static_cast<float>(frames) * STEP, 0.5f) << "not before lying still for the get-up delay";
        EXPECT_TRUE(c.behaviour->IsBlendingBack());
        EXPECT_EQ(c.master->Strength(), 0.0f) << "the blend starts from the ragdoll";
        EXPECT_EQ(events.prone, test.prone ? 1 : 0);
        EXPECT_EQ(events.supine, test.prone ? 0 : 1);
        EXPECT_EQ(c.behaviour->State(), EPuppetState::PUPPET);
        EXPECT_TRUE(c.animator->CurrentState(0).IsName(test.state));
        // Where the hips lay, on the ground, facing away from the feet (belly) or toward them (back).
        const Vec3 hips = c.MusclePosition("Hips");
        // Kept for the check after the blend, which expects the head 1.6 m above this same spot.
        const Vec3 rootPosition = c.root->GetTransform().Position();
        EXPECT_NEAR(rootPosition.x, hips.x, 1e-3f);
        EXPECT_NEAR(rootPosition.z, hips.z, 1e-3f);
        EXPECT_NEAR(rootPosition.y, 0.0f, 1e-3f);
        // The hips sit 1 m up from a root at z = 0, so lying down puts them near z = 1 on the
        // belly and near z = -1 on the back; the absolute value covers both.
        EXPECT_NEAR(std::abs(hips.z), 1.0f, 0.2f);
        const Vec3 forward = c.root->GetTransform().Forward();
        EXPECT_NEAR(forward.z, 1.0f, 0.1f) << "head toward +z on the belly, feet toward +z on the back";
        // Blended back, it stands on the animated pose at its new place.
        RunSeconds(1.0f);
        EXPECT_FALSE(c.behaviour->IsBlendingBack());
        EXPECT_EQ(c.master->Strength(), 1.0f);
        EXPECT_NEAR(c.MusclePosition("Hips").y, 1.0f, 0.05f);
        EXPECT_LT(glm::length(c.Bone("Head").GetTransform().Position() - (rootPosition + Vec3(0.0f, 1.6f, 0.0f))), 0.05f);
        // Both cases share one world, so the character and ground of this one go before the next
        // is built.
        GetWorld().Destroy(*c.root);
        GetWorld().Destroy(ground);
        RunFrames(1);
    }
}

TEST_F(PuppetBalanceTest, ADeadPuppetStaysDownUntilResurrected)
{
    struct Case {
        const char* name;
        // A plain function pointer, which the lambdas below convert to because they capture
        // nothing.
        void (*kill)(const PuppetCharacter&);
    };
    const Case cases[] = {
        {"cannot get up", [](const PuppetCharacter& c) {
             c.behaviour->SetCanGetUp(false);
             c.behaviour->SetState(EPuppetState::UNPINNED);
         }},
        {"killed", [](const PuppetCharacter& c) { c.master->Kill(); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SceneObject& ground = Ground();
        const PuppetCharacter c = MakeCharacter(Vec3(0.0f));
        BalanceEventCounts events;
        events.Watch(*c.behaviour);
        RunFrames(2);
        test.kill(c);
        // Raised inside the call itself, as no frame has run since.
        EXPECT_EQ(events.loseBalance, 1);
        // As long as the get-up test allows a living puppet to rise, so staying down here is not a
        // matter of waiting too little.
        RunSeconds(4.0f);
        EXPECT_EQ(events.prone + events.supine, 0);
        EXPECT_EQ(c.behaviour->State(), EPuppetState::UNPINNED);
        EXPECT_LT(c.MusclePosition("Hips").y, 0.45f);
        // A hit on the corpse still pushes it, and still does not raise it.
        const Vec3 before = c.MusclePosition("Head");
        // Goes straight to the behaviour, without the receiver, with the head's own position as
        // the point of the hit.
        c.behaviour->OnMuscleHit(c.MuscleOf("Head").index, 1000.0f, Vec3(2000.0f, 0.0f, 0.0f), before);
        RunFrames(2);
        EXPECT_GT(c.MusclePosition("Head").x - before.x, 0.05f);
        EXPECT_EQ(c.behaviour->State(), EPuppetState::UNPINNED);

        // Undoes both ways of going down, including the SetCanGetUp(false) of the first case, and
        // takes effect before another frame runs. The muscles jump to their targets and the
        // mapping drops to 0, so the bones show the animation again.
        c.master->Resurrect();
        EXPECT_FALSE(c.master->IsDead());
        EXPECT_TRUE(c.behaviour->CanGetUp());
        EXPECT_EQ(c.behaviour->State(), EPuppetState::PUPPET);
        for (const Muscle& muscle : c.master->Muscles()) {
            EXPECT_LT(glm::length(muscle.rigidbody->GetTransform().Position() - c.master->TargetPosition(muscle.index)), 1e-4f)
                << "snapped to the animation: " << muscle.targetName;
            EXPECT_EQ(c.master->MappingWeight(muscle.index), 0.0f);
        }
        RunSeconds(1.0f);
        EXPECT_NEAR(c.MusclePosition("Hips").y, 1.0f, 0.02f) << "standing again";
        GetWorld().Destroy(*c.root);
        GetWorld().Destroy(ground);
        RunFrames(1);
    }
}

TEST_F(PuppetBalanceTest, SettingTheStateRaisesLoseBalanceOnlyWhenLeavingThePuppetState)
{
    const PuppetCharacter c = MakeCharacter(Vec3(0.0f));
    BalanceEventCounts events;
    events.Watch(*c.behaviour);
    // Already the current state, so nothing is raised.
    c.behaviour->SetState(EPuppetState::PUPPET);
    EXPECT_EQ(events.loseBalance, 0);
    c.behaviour->SetState(EPuppetState::UNPINNED);
    c.behaviour->SetState(EPuppetState::UNPINNED);
    EXPECT_EQ(events.loseBalance, 1);
    // Pins follow the state at once, without a frame in between.
    EXPECT_EQ(c.MuscleOf("Spine").pinWeight, 0.0f);
    // As the game's hit routine does: back to PUPPET and loose again at once.
    c.behaviour->SetState(EPuppetState::PUPPET);
    EXPECT_EQ(c.MuscleOf("Spine").pinWeight, 1.0f);
    EXPECT_EQ(c.master->Strength(), 1.0f);
    c.behaviour->SetState(EPuppetState::UNPINNED);
    EXPECT_EQ(events.loseBalance, 2);
    // Hits on unknown muscles are ignored.
    c.behaviour->OnMuscleHit(99, 1.0f, Vec3(0.0f), Vec3(0.0f));
    c.behaviour->OnMuscleHit(-1, 1.0f, Vec3(0.0f), Vec3(0.0f));
}

} // namespace
} // namespace Quillmont::Engine
