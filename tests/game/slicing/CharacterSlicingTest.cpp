/*
 * Strikes characters and cut pieces with a test knife, or calls their slice interface directly,
 * then runs frames until the cut bodies appear under the stage. A strike kills at once, but the
 * cut ends some frames later, so the tests check state straight after the hit and again once
 * RunUntil sees the result. Pieces are found by their slicer component, which the struck character
 * itself lacks. Two tests at the end leave knives out and check how a body takes over an animated
 * pose and how an action is queued for a puppet's next late step.
 */
#include "SlicingFixture.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/reactions/bodies/PuppetPoseTransfer.h"
#include "game/reactions/slicing/CharacterSlicer.h"

#include <gtest/gtest.h>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// A plane through the character's body, 0.5 m above its feet.
Engine::Plane Across(const Engine::Vec3& feet)
{
    // The normal lies mostly along world x, so the cut is nearly upright with a slight lean. The
    // point is the middle of the fixture's cube, which is drawn 0.5 m up, so both halves come out
    // about equal.
    return Engine::Plane(Engine::Vec3(1.0f, 0.1f, 0.0f), feet + Engine::Vec3(0.0f, 0.5f, 0.0f));
}

using CharacterSlicingTest = SlicingFixture;

// The knife keeps its default damage of -1, which kills this character of health 1. The feet stand
// away from the world origin so that a body made in the wrong place would be noticed.
TEST_F(CharacterSlicingTest, AKnifeKillCutsTheKindsBodyWhereTheCharacterStandsThenHidesIt)
{
    WriteBody("Bodies/Tomato");
    GiveBody(ECharacterId::ENEMY_TOMATO, "Bodies/Tomato");
    const Engine::Vec3 feet(3.0f, 0.0f, 1.0f);
    ReactionsTestCharacter& tomato = MakeSliceable(feet);
    TestKnife& knife = MakeKnife(Across(feet));
    knife.push = {50.0f, feet + Engine::Vec3(0.0f, 0.5f, -1.0f), 5.0f};

    Strike(*tomato.Owner().GetComponent<HittableSliceableCharacterItem>(), knife);
    EXPECT_FALSE(tomato.IsAlive());
    // No frame has run since the strike, so the cut cannot have ended yet. Hiding the character
    // here would leave a gap with neither character nor pieces on screen.
    EXPECT_TRUE(tomato.Owner().ActiveSelf()) << "shown, dead, until its body is cut";

    ASSERT_TRUE(RunUntil([&] { return !tomato.Owner().ActiveSelf(); })) << "hidden once the body is cut";
    const auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 2u) << "two halves under the character's parent";
    for (Engine::SceneObject* piece : pieces) {
        // The world origin is about 3.2 m from this point, so the 0.6 m bound holds only if the
        // body was made where the character stood.
        EXPECT_LT(glm::distance(piece->GetTransform().Position(), feet + Engine::Vec3(0.0f, 0.5f, 0.0f)), 0.6f);
        EXPECT_NE(piece->GetComponent<SliceableBodyCharacterItem>(), nullptr) << "a piece can be cut again";
        EXPECT_TRUE(piece->GetComponent<CharacterSlicer>()->IsDead());
    }
    // The flag starts true and the call count at zero, so both together show that the finished cut
    // switched the knife off through SetActive.
    EXPECT_TRUE(knife.setActiveCalls > 0 && !knife.active);
    // The push becomes velocity only when physics steps, so the speed is read after two more
    // frames.
    RunFrames(2);
    for (Engine::SceneObject* piece : pieces) {
        EXPECT_GT(glm::length(piece->GetComponent<Engine::Rigidbody>()->Velocity()), 0.01f) << "pushed apart";
    }
}

// GiveBody is left out, so the kind has no entry in the configs. Nothing is awaited in that case,
// and the character must be hidden before the strike returns, without a frame being run.
TEST_F(CharacterSlicingTest, AKindWithoutABodyIsKilledAndHiddenWithNoPieces)
{
    ReactionsTestCharacter& tomato = MakeSliceable(Engine::Vec3(0.0f));
    TestKnife& knife = MakeKnife(Across(Engine::Vec3(0.0f)));
    Strike(*tomato.Owner().GetComponent<HittableSliceableCharacterItem>(), knife);
    EXPECT_FALSE(tomato.IsAlive());
    EXPECT_FALSE(tomato.Owner().ActiveSelf()) << "no body to wait for";
    EXPECT_TRUE(Pieces().empty());
}

TEST_F(CharacterSlicingTest, AKnifeThatDoesNotKillSticksAndCutsNothing)
{
    WriteBody("Bodies/Tomato");
    GiveBody(ECharacterId::ENEMY_TOMATO, "Bodies/Tomato");
    ReactionsTestCharacter& tomato = MakeSliceable(Engine::Vec3(0.0f), 3.0f);
    TestKnife& knife = MakeKnife(Across(Engine::Vec3(0.0f)));
    // A damage of 1 against a health of 3 leaves the character alive; the default of -1 would have
    // killed it.
    knife.damage = 1.0f;
    Strike(*tomato.Owner().GetComponent<HittableSliceableCharacterItem>(), knife);
    // A wrongly started cut would show only after some frames, so the checks wait for five.
    RunFrames(5);
    EXPECT_TRUE(tomato.IsAlive());
    // The count rises in SetHitTarget, the call that makes a knife stick. It must come exactly
    // once, and the knife must stay active to remain visible in its target.
    EXPECT_EQ(knife.stuck, 1);
    EXPECT_TRUE(knife.active);
    EXPECT_TRUE(Pieces().empty());
}

// Both strikes land before any frame runs, while the character is dead but not yet hidden. Each
// one cuts a body of its own into two, which makes four pieces, and the differing indices mark
// them as separate shots.
TEST_F(CharacterSlicingTest, ASecondKnifeOnTheDeadButShownCharacterCutsASecondBody)
{
    WriteBody("Bodies/Tomato");
    GiveBody(ECharacterId::ENEMY_TOMATO, "Bodies/Tomato");
    ReactionsTestCharacter& tomato = MakeSliceable(Engine::Vec3(0.0f));
    auto& item = *tomato.Owner().GetComponent<HittableSliceableCharacterItem>();
    Strike(item, MakeKnife(Across(Engine::Vec3(0.0f)), 1));
    Strike(item, MakeKnife(Across(Engine::Vec3(0.0f)), 2));
    ASSERT_TRUE(RunUntil([&] { return Pieces().size() == 4; }));
}

TEST_F(CharacterSlicingTest, APieceRefusesTheKnifeThatMadeItAndIsStillPushed)
{
    WriteBody("Bodies/Tomato");
    GiveBody(ECharacterId::ENEMY_TOMATO, "Bodies/Tomato");
    ReactionsTestCharacter& tomato = MakeSliceable(Engine::Vec3(0.0f));
    // Index 7 is what the pieces must remember, as it is how they tell this shot from a later one.
    TestKnife& knife = MakeKnife(Across(Engine::Vec3(0.0f)), 7);
    Strike(*tomato.Owner().GetComponent<HittableSliceableCharacterItem>(), knife);
    ASSERT_TRUE(RunUntil([&] { return Pieces().size() == 2; }));
    Engine::SceneObject& piece = *Pieces().front();
    auto& body = *piece.GetComponent<Engine::Rigidbody>();
    // With the speed set to zero, any movement measured further down comes from the second strike
    // alone.
    body.SetVelocity(Engine::Vec3(0.0f));

    // The same knife flying on through the piece.
    knife.active = true;
    knife.push = {80.0f, piece.GetTransform().Position() + Engine::Vec3(0.0f, 0.0f, -1.0f), 5.0f};
    // A level plane through the piece's own position would cut it if the knife were accepted, so
    // an unchanged count means a refusal and not a miss.
    knife.plane = Engine::Plane(Engine::Vec3(0.0f, 1.0f, 0.0f), piece.GetTransform().Position());
    Strike(*piece.GetComponent<SliceableBodyCharacterItem>(), knife);
    RunFrames(3);
    EXPECT_EQ(Pieces().size(), 2u) << "not cut again";
    EXPECT_FALSE(knife.active);
    EXPECT_GT(glm::length(body.Velocity()), 0.01f) << "the refused cut still pushes the whole piece";

    // Another knife cuts it.
    TestKnife& other = MakeKnife(knife.plane, 8);
    Strike(*piece.GetComponent<SliceableBodyCharacterItem>(), other);
    ASSERT_TRUE(RunUntil([&] { return Pieces().size() == 3; }));
}

// A plain force would throw the light slice much faster than the rest. The test demands equal
// speeds, so the push on each piece has to be scaled by its share of the whole body's mass.
TEST_F(CharacterSlicingTest, TheKnifesPushMovesAThinSliceAndTheHeavyHalfAlikeAsItWouldTheWholeBody)
{
    WriteBody("Bodies/Tomato");
    GiveBody(ECharacterId::ENEMY_TOMATO, "Bodies/Tomato");
    ReactionsTestCharacter& tomato = MakeSliceable(Engine::Vec3(0.0f));
    // The 0.6 m cube cut 0.1 m from its side: a sixth of the body and the rest.
    TestKnife& knife = MakeKnife(Engine::Plane(Engine::Vec3(1.0f, 0.0f, 0.0f), Engine::Vec3(0.2f, 0.5f, 0.0f)));
    const float force = 60.0f;
    // The radius is large beside the 3 m distance, so the falloff is nearly the same for both
    // pieces: 1 - 3/100 = 0.97.
    const float radius = 100.0f;
    knife.push = {force, Engine::Vec3(0.0f, 0.5f, -3.0f), radius};
    Strike(*tomato.Owner().GetComponent<HittableSliceableCharacterItem>(), knife);
    ASSERT_TRUE(RunUntil([&] { return Pieces().size() == 2; }));
    RunFrames(2);
    for (Engine::SceneObject* piece : Pieces()) {
        SCOPED_TRACE(piece->Name());
        const auto& body = *piece->GetComponent<Engine::Rigidbody>();
        // One step of the push on the whole 2 kg body, about 3 m from its centre.
        const float whole = force * (1.0f - 3.0f / radius) * GetRuntime().GetTime().FixedDeltaTime() / 2.0f;
        EXPECT_NEAR(glm::length(body.Velocity()), whole, 0.05f * whole) << "mass " << body.Mass();
    }
}

TEST_F(CharacterSlicingTest, APieceIsCutAtMostItsGenerationCountDeep)
{
    // The limit counts the knife's first cut too, so after it a piece may be cut once more and its
    // own pieces not at all.
    WriteBody("Bodies/Tomato", R"("maxSliceCount": 2)");
    GiveBody(ECharacterId::ENEMY_TOMATO, "Bodies/Tomato");
    ReactionsTestCharacter& tomato = MakeSliceable(Engine::Vec3(0.0f));
    Strike(*tomato.Owner().GetComponent<HittableSliceableCharacterItem>(), MakeKnife(Across(Engine::Vec3(0.0f)), 1));
    ASSERT_TRUE(RunUntil([&] { return Pieces().size() == 2; }));
    int index = 10;
    // Cuts the last piece under the stage and returns how many pieces that added: 1 for a cut, 0
    // for a refusal. The second call must reach a piece made by the first, since an older half
    // could still be cut.
    const auto cutOnePiece = [&] {
        Engine::SceneObject& piece = *Pieces().back();
        const std::size_t before = Pieces().size();
        const Engine::Plane plane(Engine::Vec3(0.0f, 1.0f, 0.2f), piece.GetTransform().Position());
        bool done = false;
        // Each call takes a fresh index, 11 and then 12, so a refusal comes from the generation
        // limit and not from a repeated knife.
        piece.GetComponent<SliceableBodyCharacterItem>()->Slice(plane, ++index, [&done] { done = true; });
        RunUntil([&] { return done; });
        return Pieces().size() - before;
    };
    EXPECT_EQ(cutOnePiece(), 1u) << "the second generation";
    EXPECT_EQ(cutOnePiece(), 0u) << "no third";
}

// Both ways of losing a piece run in one world, so each pass clears its objects before the next
// one counts to two.
TEST_F(CharacterSlicingTest, HidingOrDestroyingAPieceGivesBackTheMeshItShows)
{
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "hidden");
        WriteBody("Bodies/Tomato");
        GiveBody(ECharacterId::ENEMY_TOMATO, "Bodies/Tomato");
        ReactionsTestCharacter& tomato = MakeSliceable(Engine::Vec3(0.0f));
        Strike(*tomato.Owner().GetComponent<HittableSliceableCharacterItem>(), MakeKnife(Across(Engine::Vec3(0.0f))));
        ASSERT_TRUE(RunUntil([&] { return Pieces().size() == 2; }));
        Engine::SceneObject& gone = *Pieces().front();
        Engine::SceneObject& kept = *Pieces().back();
        // A Ref turns false when its object is gone, so the mesh can still be asked about after
        // the piece that showed it has been destroyed.
        const Engine::Ref<Engine::Mesh> goneMesh(gone.GetComponentInChildren<Engine::MeshRenderer>()->SharedMesh());
        const Engine::Ref<Engine::Mesh> keptMesh(kept.GetComponentInChildren<Engine::MeshRenderer>()->SharedMesh());
        ASSERT_TRUE(goneMesh);
        EXPECT_EQ(gone.GetComponent<CharacterSlicer>()->CachedMeshCount(), 1u);

        if (destroy) {
            // Destruction takes effect with the next frame, and the piece must not be touched
            // after that. This is why the cache count is read only in the hidden case.
            GetWorld().Destroy(gone);
            RunFrames(1);
        } else {
            gone.GetComponent<SliceableBodyCharacterItem>()->SetVisible(false);
            EXPECT_EQ(gone.GetComponent<CharacterSlicer>()->CachedMeshCount(), 0u);
        }
        EXPECT_FALSE(goneMesh) << "its mesh is gone at once";
        EXPECT_TRUE(keptMesh) << "the other half keeps its own";
        // Pieces returns its own list, so destroying while looping over it is fine. A hidden piece
        // is still listed, because only pending destruction is filtered out.
        for (Engine::SceneObject* piece : Pieces()) {
            GetWorld().Destroy(*piece);
        }
        GetWorld().Destroy(tomato.Owner());
        RunFrames(1);
    }
}

TEST_F(CharacterSlicingTest, TheTrapsCutHasNoPushAndNoCallback)
{
    WriteBody("Bodies/Tomato");
    GiveBody(ECharacterId::ENEMY_TOMATO, "Bodies/Tomato");
    ReactionsTestCharacter& tomato = MakeSliceable(Engine::Vec3(0.0f));
    // Calling the slice interface directly bypasses the bullet path, so no knife can supply a
    // push. The null callback must not stop the cut from ending or the character from being
    // hidden.
    static_cast<ISliceableItem&>(*tomato.Owner().GetComponent<HittableSliceableCharacterItem>()).Slice(Across(Engine::Vec3(0.0f)), 3, nullptr);
    EXPECT_FALSE(tomato.IsAlive()) << "the trap's cut kills";
    ASSERT_TRUE(RunUntil([&] { return Pieces().size() == 2; }));
    RunFrames(2);
    for (Engine::SceneObject* piece : Pieces()) {
        // The bodies have gravity switched off, so speed could come only from a push.
        EXPECT_LT(glm::length(piece->GetComponent<Engine::Rigidbody>()->Velocity()), 0.01f) << "no push";
    }
    EXPECT_FALSE(tomato.Owner().ActiveSelf());
}

TEST_F(CharacterSlicingTest, AKnifeFlyingAsAnotherShotWhenTheCutLandsIsLeftAlone)
{
    WriteBody("Bodies/Tomato");
    GiveBody(ECharacterId::ENEMY_TOMATO, "Bodies/Tomato");
    ReactionsTestCharacter& tomato = MakeSliceable(Engine::Vec3(0.0f));
    TestKnife& knife = MakeKnife(Across(Engine::Vec3(0.0f)), 4);
    Strike(*tomato.Owner().GetComponent<HittableSliceableCharacterItem>(), knife);
    // Back in its pool at once, then fired again before the cut lands.
    knife.active = true;
    // The component is the same object for both shots, so only the index, 5 instead of 4, shows
    // the ending cut that its own shot is over.
    knife.index = 5;
    ASSERT_TRUE(RunUntil([&] { return Pieces().size() == 2; }));
    RunFrames(1);
    EXPECT_TRUE(knife.active) << "the old cut must not switch off the new shot";
}

TEST_F(CharacterSlicingTest, ACutThatMissesTheBodyStillHidesTheCharacterAndPushesTheWholeBody)
{
    WriteBody("Bodies/Tomato");
    GiveBody(ECharacterId::ENEMY_TOMATO, "Bodies/Tomato");
    ReactionsTestCharacter& tomato = MakeSliceable(Engine::Vec3(0.0f));
    // The cube reaches only to x = 0.3, so a plane at x = 9 leaves it whole. The body is still
    // made, stands in for the hidden character and takes the push.
    TestKnife& knife = MakeKnife(Engine::Plane(Engine::Vec3(1.0f, 0.0f, 0.0f), Engine::Vec3(9.0f, 0.0f, 0.0f)));
    knife.push = {80.0f, Engine::Vec3(0.0f, 0.5f, -1.0f), 5.0f};
    Strike(*tomato.Owner().GetComponent<HittableSliceableCharacterItem>(), knife);
    ASSERT_TRUE(RunUntil([&] { return !tomato.Owner().ActiveSelf(); }));
    const auto bodies = Pieces();
    ASSERT_EQ(bodies.size(), 1u) << "the whole body, uncut";
    RunFrames(2);
    EXPECT_GT(glm::length(bodies.front()->GetComponent<Engine::Rigidbody>()->Velocity()), 0.01f);
}

TEST_F(CharacterSlicingTest, ABodyTakesOverThePoseOfTheBonesNamedAsItsOwn)
{
    Engine::SceneObject& source = GetWorld().CreateObject("Animated");
    Engine::SceneObject& sourceHips = source.CreateChild("Hips");
    Engine::SceneObject& sourceSpine = sourceHips.CreateChild("Spine");
    // The hips are placed before the spine, because moving a parent carries its children along.
    sourceHips.GetTransform().SetPositionAndRotation(Engine::Vec3(1.0f, 0.4f, 2.0f), Engine::EulerToQuat(Engine::Vec3(0.0f, 90.0f, 0.0f)));
    sourceSpine.GetTransform().SetPosition(Engine::Vec3(1.0f, 0.9f, 2.1f));
    Engine::SceneObject& body = GetWorld().CreateObject("Body");
    Engine::SceneObject& hips = body.CreateChild("Hips");
    Engine::SceneObject& spine = hips.CreateChild("Spine");
    Engine::SceneObject& extra = hips.CreateChild("Tail");
    extra.GetTransform().SetLocalPosition(Engine::Vec3(0.0f, -0.3f, 0.0f));

    PuppetPoseTransfer::CopyBonesPositions(body, source);
    EXPECT_TRUE(Engine::ApproximatelyEqual(hips.GetTransform().Position(), sourceHips.GetTransform().Position()));
    EXPECT_TRUE(Engine::ApproximatelyEqual(spine.GetTransform().Position(), sourceSpine.GetTransform().Position()));
    // A quaternion and its negation are the same rotation, so the dot product may be 1 or -1 and
    // its absolute value is compared.
    EXPECT_NEAR(std::abs(glm::dot(hips.GetTransform().Rotation(), sourceHips.GetTransform().Rotation())), 1.0f, 1e-5f);
    EXPECT_TRUE(Engine::ApproximatelyEqual(extra.GetTransform().LocalPosition(), Engine::Vec3(0.0f, -0.3f, 0.0f)))
        << "a bone the source lacks keeps its place on its parent";
}

TEST_F(CharacterSlicingTest, AnActionAfterThePuppetsNextLateStepRunsOnce)
{
    Engine::SceneObject& object = GetWorld().CreateObject("Puppet");
    auto& puppet = object.AddComponent<Engine::PuppetMaster>();
    int runs = 0;
    PuppetPoseTransfer::AfterNextLateStep(puppet, [&runs] { ++runs; });
    // The callbacks are run by hand, twice, so an action left registered after its first run would
    // be counted again.
    puppet.RunPostLateCallbacks();
    puppet.RunPostLateCallbacks();
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
