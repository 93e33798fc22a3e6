/*
 * Checks how a puppet hit item turns one bullet hit into one push on the struck muscle. SetHit
 * deals with the bullet and the character's health at once, while the muscle push and the change
 * to UNPINNED wait for the end of the next frame, so the tests call SetHit, run frames and then
 * read what the recording item collected. Most tests build their puppet through MakePuppet, which
 * also points the shared body fields at the newest puppet. The last tests leave the recorder's
 * lists aside and look at the moving body, the real puppet behaviour and the authored forces.
 */
#include "ReactionsFixture.h"

#include "engine/scene/Component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// Notes, in its LateUpdate, how many muscle hits the item had delivered by then.
class PuppetHitLateProbe final : public Engine::Component {
public:
    // Adds one entry per frame, so the length of the list also tells how many late updates have
    // run. A push delivered before this call would show up as 1 instead of 0.
    void LateUpdate() override { hitsAtLateUpdate.push_back(item != nullptr ? item->hits.size() : 0); }

    // Has to be set before the first frame: a null item records 0, which reads the same as "no
    // hits yet".
    RecordingPuppetHitItem* item = nullptr;
    std::vector<std::size_t> hitsAtLateUpdate;
};

// %ONLY% stands outside quotes because MakePuppet puts a bare JSON true or false there. HAND is
// left out of the forces on purpose: it is the muscle group that has a receiver but no authored
// force.
const char* const PuppetHitItemEntry = R"({"type": "RecordingPuppetHitItem", "characterController": "#ReactionsTestCharacter",
    "damageForceOnlyIfAlive": %ONLY%, "damageForces": {"HIPS": [1, 2, 3], "HEAD": [0, 0, 1]}})";

class PuppetHitForceTest : public ReactionsFixture {
protected:
    /// A character of `health` turned a quarter right (its forward is world +x) with the
    /// recording puppet item, one muscle per group below and a plain body without a receiver.
    RecordingPuppetHitItem& MakePuppet(float health, bool onlyIfAlive = false, const std::string& name = "Puppet")
    {
        std::string entry = PuppetHitItemEntry;
        // The 6 is the length of "%ONLY%". The marker has to be in the entry, since replace throws
        // when find returns npos.
        entry.replace(entry.find("%ONLY%"), 6, onlyIfAlive ? "true" : "false");
        character = &MakeCharacter(health, entry, name);
        // With this turn a local (x, y, z) becomes (z, y, -x) in the world, which the expected
        // forces below are worked out from.
        character->GetTransform().SetEulerAngles(Engine::Vec3(0.0f, 90.0f, 0.0f));
        auto& item = *character->Owner().GetComponent<RecordingPuppetHitItem>();
        // The bodies carry the puppet's name as prefix, so several puppets can stand in one world.
        // The last argument is the muscle index bound to the receiver, and it must match the index
        // in the muscle list below.
        hips = &MakeBody(name + "Hips", Engine::Vec3(0.0f, 1.0f, 0.0f), 0);
        head = &MakeBody(name + "Head", Engine::Vec3(0.0f, 2.0f, 0.0f), 1);
        hand = &MakeBody(name + "Hand", Engine::Vec3(0.5f, 1.5f, 0.0f), 2);
        // Without an index MakeBody adds no muscle receiver.
        crate = &MakeBody(name + "Crate", Engine::Vec3(3.0f, 1.0f, 0.0f));
        item.muscles = {MuscleOf(*hips, 0, Engine::EMuscleGroup::HIPS), MuscleOf(*head, 1, Engine::EMuscleGroup::HEAD),
            MuscleOf(*hand, 2, Engine::EMuscleGroup::HAND)};
        return item;
    }

    // These point at the parts of the latest MakePuppet call. A test that makes several puppets
    // has to finish with one before it makes the next.
    ReactionsTestCharacter* character = nullptr;
    Engine::SceneObject* hips = nullptr;
    Engine::SceneObject* head = nullptr;
    Engine::SceneObject* hand = nullptr;
    Engine::SceneObject* crate = nullptr;
};

TEST_F(PuppetHitForceTest, TheForceLandsAtTheEndOfTheNextFrameTurnedIntoTheWorldAndScaled)
{
    RecordingPuppetHitItem& item = MakePuppet(3.0f);
    auto& probe = GetWorld().CreateObject("Probe").AddComponent<PuppetHitLateProbe>();
    probe.item = &item;
    FakeForceBullet fireball(1.0f, GetWorld().CreateObject("Fireball").GetTransform(), 2.0f, 7.0f);
    FakeShotInfo shot;
    // The hit point is off the centre of the hips, so a push delivered at the body's position
    // would be noticed. The direction is 4 long and must not show in the result: the push comes
    // from the authored force and the bullet's force alone.
    RecordHit(shot, *hips, Engine::Vec3(0.0f, 1.1f, -0.2f), Engine::Vec3(0.0f, 0.0f, 4.0f));

    static_cast<IHittableItem&>(item).SetHit(fireball, shot);

    EXPECT_TRUE(fireball.SwitchedOff()) << "the plain character hit comes first";
    // 3 health less 1 damage.
    EXPECT_FLOAT_EQ(character->GetHealth(), 2.0f);
    EXPECT_TRUE(item.hits.empty()) << "nothing in the hit's own call";
    EXPECT_TRUE(item.stateChanges.empty());

    // One frame gives one delivery and one probe entry. Both sizes are asserted because the first
    // elements are read right after.
    RunFrames(1);
    ASSERT_EQ(item.hits.size(), 1u);
    ASSERT_EQ(probe.hitsAtLateUpdate.size(), 1u);
    EXPECT_EQ(probe.hitsAtLateUpdate[0], 0u) << "after the frame's late update, not before";
    EXPECT_EQ(item.stateChanges, std::vector<Engine::EPuppetState>{Engine::EPuppetState::UNPINNED});

    const RecordedMuscleHit& hit = item.hits[0];
    EXPECT_EQ(hit.muscleIndex, 0);
    EXPECT_FLOAT_EQ(hit.unPin, 7.0f);
    // HIPS (1, 2, 3) -> z negated (1, 2, -3) -> quarter turn right (-3, 2, -1) -> force 2.
    EXPECT_NEAR(hit.force.x, -6.0f, 1e-4f);
    EXPECT_NEAR(hit.force.y, 4.0f, 1e-4f);
    EXPECT_NEAR(hit.force.z, -2.0f, 1e-4f);
    EXPECT_EQ(hit.position, Engine::Vec3(0.0f, 1.1f, -0.2f)) << "at the hit point";

    // Further frames would repeat the push if the pending hit were not cleared after delivery.
    RunFrames(3);
    EXPECT_EQ(item.hits.size(), 1u) << "one push per hit";
}

TEST_F(PuppetHitForceTest, WhatEachStruckBodyGets)
{
    struct Case {
        const char* name;
        // Index into the targets array in the loop below, so both have to keep the same order.
        int target; // 0 hips, 1 head, 2 hand (no authored force), 3 crate (no receiver)
        bool delivered;
        Engine::Vec3 force;
    };
    // Head, worked through: (0, 0, 1) becomes (0, 0, -1) by the negated z, (-1, 0, 0) by the
    // quarter turn and (-10, 0, 0) by the bullet's force of 10.
    const Case cases[] = {
        {"head: (0, 0, 1), z negated, is backwards of a character facing +x, scaled", 1, true, {-10.0f, 0.0f, 0.0f}},
        {"a group without an authored force gets a zero push", 2, true, {0.0f, 0.0f, 0.0f}},
        {"a body without muscle receiver gets nothing", 3, false, {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new name for each case gives it its own template and bodies, and a new item starts
        // with empty records.
        RecordingPuppetHitItem& item = MakePuppet(3.0f, false, "Puppet" + std::to_string(n++));
        Engine::SceneObject* targets[] = {hips, head, hand, crate};
        FakeForceBullet fireball(1.0f, GetWorld().CreateObject("Fireball").GetTransform(), 10.0f);
        FakeShotInfo shot;
        RecordHit(shot, *targets[c.target], targets[c.target]->GetTransform().Position(), Engine::Vec3(1.0f, 0.0f, 0.0f));

        static_cast<IHittableItem&>(item).SetHit(fireball, shot);
        RunFrames(1);

        EXPECT_EQ(item.stateChanges, std::vector<Engine::EPuppetState>{Engine::EPuppetState::UNPINNED})
            << "the puppet is knocked loose whatever was struck";
        // A zero push still counts as a delivery, so the hand expects one hit and the crate none.
        // The assertion also guards the access to the first hit.
        ASSERT_EQ(item.hits.size(), c.delivered ? 1u : 0u);
        if (c.delivered) {
            EXPECT_NEAR(glm::length(item.hits[0].force - c.force), 0.0f, 1e-4f);
        }
    }
}

TEST_F(PuppetHitForceTest, AnUnpinnedPuppetIsPinnedFirstSoItIsKnockedLooseAgain)
{
    RecordingPuppetHitItem& item = MakePuppet(3.0f);
    // Set directly on the field, not through SetPuppetState, so this starting state does not
    // appear in stateChanges.
    item.state = Engine::EPuppetState::UNPINNED;
    FakeForceBullet fireball(1.0f, GetWorld().CreateObject("Fireball").GetTransform());
    FakeShotInfo shot;
    RecordHit(shot, *hips, Engine::Vec3(0.0f, 1.0f, 0.0f), Engine::Vec3(1.0f, 0.0f, 0.0f));

    static_cast<IHittableItem&>(item).SetHit(fireball, shot);
    RunFrames(1);

    // Going straight to UNPINNED would leave the state as it was; the step through PUPPET makes it
    // a real change.
    const std::vector<Engine::EPuppetState> expected{Engine::EPuppetState::PUPPET, Engine::EPuppetState::UNPINNED};
    EXPECT_EQ(item.stateChanges, expected);
}

TEST_F(PuppetHitForceTest, WhichHitsPushDependsOnLifeAndTheOnlyIfAliveSetting)
{
    // Starting from 3 health, SURVIVES takes 1 damage and keeps 2, KILLED takes 5, and
    // ALREADY_DEAD has lost 10 before the bullet arrives.
    enum class EAlive { SURVIVES, KILLED, ALREADY_DEAD };
    struct Case {
        bool onlyIfAlive;
        EAlive alive;
        bool pushed;
    };
    // The KILLED rows show that life is judged after the bullet's own damage: with onlyIfAlive
    // set, the killing shot itself no longer pushes.
    const Case cases[] = {
        {false, EAlive::SURVIVES, true},
        {true, EAlive::SURVIVES, true},
        {false, EAlive::KILLED, true},
        {true, EAlive::KILLED, false},
        {false, EAlive::ALREADY_DEAD, true},
        {true, EAlive::ALREADY_DEAD, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "onlyIfAlive " << c.onlyIfAlive << ", case " << static_cast<int>(c.alive));
        RecordingPuppetHitItem& item = MakePuppet(3.0f, c.onlyIfAlive, "Puppet" + std::to_string(n++));
        if (c.alive == EAlive::ALREADY_DEAD) {
            character->AddDamage(10.0f);
        }
        FakeForceBullet fireball(c.alive == EAlive::KILLED ? 5.0f : 1.0f, GetWorld().CreateObject("Fireball").GetTransform());
        FakeShotInfo shot;
        RecordHit(shot, *hips, Engine::Vec3(0.0f, 1.0f, 0.0f), Engine::Vec3(1.0f, 0.0f, 0.0f));

        static_cast<IHittableItem&>(item).SetHit(fireball, shot);
        RunFrames(1);

        EXPECT_EQ(item.hits.size(), c.pushed ? 1u : 0u);
        // A refused hit leaves the puppet's state alone too, not just its muscles.
        EXPECT_EQ(item.stateChanges.empty(), !c.pushed);
        // The bullet is used up in each case, even by a character that was dead before.
        EXPECT_TRUE(fireball.SwitchedOff());
    }
}

TEST_F(PuppetHitForceTest, NoPushWithoutAForceBulletOrAHitRecordOrOnceTheItemIsSwitchedOff)
{
    {
        SCOPED_TRACE("a bullet that does not push");
        RecordingPuppetHitItem& item = MakePuppet(3.0f, false, "Plain");
        // FakeBullet does not implement IForceBulletItem, so it has neither a force nor an unpin
        // value to hand on.
        FakeBullet plain(1.0f);
        FakeShotInfo shot;
        RecordHit(shot, *hips, Engine::Vec3(0.0f, 1.0f, 0.0f), Engine::Vec3(1.0f, 0.0f, 0.0f));
        static_cast<IHittableItem&>(item).SetHit(plain, shot);
        RunFrames(2);
        EXPECT_TRUE(item.hits.empty());
        EXPECT_TRUE(item.stateChanges.empty());
    }
    {
        SCOPED_TRACE("a shot without hit record");
        RecordingPuppetHitItem& item = MakePuppet(3.0f, false, "Unrecorded");
        FakeForceBullet fireball(1.0f, GetWorld().CreateObject("Fireball").GetTransform());
        // Its hit and ray stay empty optionals, so there is no collider to find a muscle from. The
        // plain character hit still happens, as the switched-off bullet shows.
        FakeShotInfo shot;
        static_cast<IHittableItem&>(item).SetHit(fireball, shot);
        RunFrames(2);
        EXPECT_TRUE(item.hits.empty());
        EXPECT_TRUE(fireball.SwitchedOff());
    }
    {
        SCOPED_TRACE("the item's object switched off before the push");
        RecordingPuppetHitItem& item = MakePuppet(3.0f, false, "Hidden");
        FakeForceBullet fireball(1.0f, GetWorld().CreateObject("Fireball").GetTransform());
        FakeShotInfo shot;
        RecordHit(shot, *hips, Engine::Vec3(0.0f, 1.0f, 0.0f), Engine::Vec3(1.0f, 0.0f, 0.0f));
        static_cast<IHittableItem&>(item).SetHit(fireball, shot);
        // Switched off after the hit but before the frame that would deliver it. The frames after
        // switching on again show that the push is dropped, not put off.
        item.Owner().SetActive(false);
        RunFrames(1);
        item.Owner().SetActive(true);
        RunFrames(2);
        EXPECT_TRUE(item.hits.empty());
        EXPECT_TRUE(item.stateChanges.empty());
    }
    {
        SCOPED_TRACE("the struck muscle is gone by then");
        RecordingPuppetHitItem& item = MakePuppet(3.0f, false, "Cut");
        FakeForceBullet fireball(1.0f, GetWorld().CreateObject("Fireball").GetTransform());
        FakeShotInfo shot;
        RecordHit(shot, *hand, Engine::Vec3(0.5f, 1.5f, 0.0f), Engine::Vec3(1.0f, 0.0f, 0.0f));
        static_cast<IHittableItem&>(item).SetHit(fireball, shot);
        // The hit is still pending when its body goes, so the delivery has to cope with a target
        // that no longer exists.
        GetWorld().DestroyImmediate(*hand);
        RunFrames(2);
        EXPECT_TRUE(item.hits.empty());
    }
}

TEST_F(PuppetHitForceTest, TheCharactersBodyStopsAtOnce)
{
    Write("Characters/Mover", R"({"type": "Template", "name": "Mover", "components": [
        {"type": "ReactionsTestCharacter", "healthController": "#CharacterHealthController", "moveController": "#BaseCharacterMoveController"},
        {"type": "CharacterHealthController", "health": 3},
        {"type": "BaseCharacterMoveController", "body": "#Rigidbody"},
        {"type": "Rigidbody", "useGravity": false},
        {"type": "SphereCollider", "radius": 0.5},
        {"type": "RecordingPuppetHitItem", "characterController": "#ReactionsTestCharacter"}]})");
    auto& mover = *Instantiate("Characters/Mover").GetComponent<ReactionsTestCharacter>();
    mover.Initialize();
    mover.SetActive(true, true);
    Engine::Rigidbody& body = *mover.GetMoveRigidbody();
    // No frame runs between setting the velocity and reading it after the hit, so the zero at the
    // end can come only from SetHit itself.
    RunFrames(2);
    body.SetVelocity(Engine::Vec3(4.0f, 0.0f, 0.0f));
    // Makes sure the body was really moving; otherwise the final check would pass without any
    // stop.
    ASSERT_EQ(body.Velocity(), Engine::Vec3(4.0f, 0.0f, 0.0f));
    auto& item = *mover.Owner().GetComponent<RecordingPuppetHitItem>();
    FakeForceBullet fireball(1.0f, GetWorld().CreateObject("Fireball").GetTransform());
    FakeShotInfo shot;
    RecordHit(shot, mover.Owner(), Engine::Vec3(0.0f), Engine::Vec3(1.0f, 0.0f, 0.0f));

    static_cast<IHittableItem&>(item).SetHit(fireball, shot);

    EXPECT_EQ(body.Velocity(), Engine::Vec3(0.0f));
}

TEST_F(PuppetHitForceTest, TheRealBehaviourIsKnockedLooseOnce)
{
    ReactionsTestCharacter& hero =
        MakeCharacter(3.0f, R"({"type": "HittablePuppetCharacterItem", "characterController": "#ReactionsTestCharacter"})");
    auto& behaviour = hero.Owner().AddComponent<Engine::PuppetBehaviour>();
    int lostBalance = 0;
    behaviour.onLoseBalance.Add([&] { ++lostBalance; });
    auto& item = *hero.Owner().GetComponent<HittablePuppetCharacterItem>();
    // The behaviour is handed over without a puppet, so the test rests on the behaviour's state
    // and event alone.
    item.SetPuppet(nullptr, &behaviour);
    Engine::SceneObject& body = MakeBody("Body", Engine::Vec3(0.0f, 1.0f, 0.0f), 0);
    FakeForceBullet fireball(1.0f, GetWorld().CreateObject("Fireball").GetTransform());
    FakeShotInfo shot;
    RecordHit(shot, body, Engine::Vec3(0.0f, 1.0f, 0.0f), Engine::Vec3(1.0f, 0.0f, 0.0f));

    static_cast<IHittableItem&>(item).SetHit(fireball, shot);
    // Still pinned right after the call: the real item waits for the end of the frame just as the
    // recording one does.
    EXPECT_EQ(behaviour.State(), Engine::EPuppetState::PUPPET);
    RunFrames(1);

    EXPECT_EQ(behaviour.State(), Engine::EPuppetState::UNPINNED);
    // Counts the event as well as the state, since a second loss of balance would end in the same
    // state.
    EXPECT_EQ(lostBalance, 1);
}

// The forces come back as authored, without the negated z, the turn or the bullet's force, which
// are applied when a push is delivered. A group missing from the entry, here FOOT, reads as zero.
TEST_F(PuppetHitForceTest, DamageForcesAreReadByGroupName)
{
    RecordingPuppetHitItem& item = MakePuppet(1.0f);
    EXPECT_EQ(item.GetDamageForce(Engine::EMuscleGroup::HIPS), Engine::Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(item.GetDamageForce(Engine::EMuscleGroup::HEAD), Engine::Vec3(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(item.GetDamageForce(Engine::EMuscleGroup::FOOT), Engine::Vec3(0.0f));
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
