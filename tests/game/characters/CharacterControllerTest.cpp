/*
 * Checks a character put together from health, movement and animation parts, from damage and death
 * through restart, rebirth and turning. Most tests instantiate a hero from JSON templates written
 * by the fixture, initialise it, and record its events in shared lists. The character forwards
 * calls to its parts and raises death and rebirth itself, so the tests compare what the parts did
 * with what the character reported. Movement and animation take effect as frames run, while health
 * changes show at once.
 */
#include "CharacterFixture.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "game/characters/base/BaseCharacterAnimatorController.h"
#include "game/characters/base/BaseCharacterMoveController.h"
#include "game/characters/base/CharacterHealthController.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

// Two states switched by one flag, with transitions of zero duration so that no blend time gets in
// between.
const char* const MoveAnimator = R"({
    "type": "AnimatorController",
    "parameters": [{"name": "move", "type": "BOOL"}],
    "states": [
        {"name": "Idle", "transitions": [{"to": "Walk", "conditions": [{"parameter": "move"}], "duration": 0}]},
        {"name": "Walk", "transitions": [{"to": "Idle", "conditions": [{"parameter": "move", "mode": "IF_NOT"}], "duration": 0}]}
    ]
})";

// The tests count on the numbers here: a health of 3 and a rotation speed of 45. "#Name" points to
// a component on the same object, and "Body#Animator" to one on the child. Gravity is off, so the
// body's velocity comes from the movement part or from the test.
const char* const Hero = R"({
    "type": "Template", "name": "Hero",
    "components": [
        {"type": "TestCharacter", "moveController": "#BaseCharacterMoveController",
         "animatorController": "#BaseCharacterAnimatorController", "healthController": "#CharacterHealthController",
         "characterType": "ENEMY", "characterItem": "ENEMY_ONION"},
        {"type": "BaseCharacterMoveController", "body": "#Rigidbody", "rotationTransform": "Body", "rotationSpeed": 45},
        {"type": "BaseCharacterAnimatorController", "animator": "Body#Animator", "body": "#Rigidbody"},
        {"type": "CharacterHealthController", "health": 3},
        {"type": "Rigidbody", "useGravity": false},
        {"type": "SphereCollider", "radius": 0.5}
    ],
    "children": [{"name": "Body", "components": [{"type": "Animator", "controller": "Animators/Move"}]}]
})";

class CharacterControllerTest : public CharacterFixture {
protected:
    CharacterControllerTest()
    {
        Write("Animators/Move", MoveAnimator);
        Write("Characters/Hero", Hero);
        // A character with no parts at all, for the checks on missing references.
        Write("Characters/Bare", R"({"type": "Template", "name": "Bare", "components": [{"type": "TestCharacter"}]})");
    }

    /// The hero, initialised, with its death and rebirth recorded.
    TestCharacter& MakeHero()
    {
        TestCharacter& hero = *Instantiate("Characters/Hero").GetComponent<TestCharacter>();
        // Must come before Listen, because Initialize drops subscribers that were added earlier.
        hero.Initialize();
        Listen(hero);
        return hero;
    }

    // Needs a character with a health part, since the health controller is dereferenced without a
    // check. Death and rebirth are taken from the character, health changes from the part.
    void Listen(TestCharacter& character)
    {
        character.onDead.Add([this](IDamageableItem& item) { dead.push_back(&item); });
        character.onReborn.Add([this](ICharacterController& item) { reborn.push_back(&item); });
        CharacterHealthController& health = *character.GetHealthController();
        health.onHealthChange.Add([this](float current, float delta) { changes.emplace_back(current, delta); });
    }

    std::vector<IDamageableItem*> dead;
    std::vector<ICharacterController*> reborn;
    // Pairs of the health after the change and the signed delta, so losing 3 of 3 gives (0, -3).
    std::vector<std::pair<float, float>> changes;
};

TEST_F(CharacterControllerTest, LethalDamageKillsOncePerLifeAndStopsMovementAndAnimation)
{
    struct Case {
        const char* name;
        float damage;
        float reportedDelta;
    };
    // The reported delta is the damage asked for, not the health that was left: 5 against a health
    // of 3 reports -5, while the health itself stops at 0.
    const Case cases[] = {
        {"damage equal to the health", 3.0f, -3.0f},
        {"damage above the health reports the full amount", 5.0f, -5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case makes a new hero, so events from the one before must not be counted.
        dead.clear();
        changes.clear();
        TestCharacter& hero = MakeHero();
        // Switches the parts on first, so that finding movement and animation off after death
        // shows that death did it.
        hero.SetActive(true, false);

        hero.AddDamage(c.damage);
        EXPECT_FALSE(hero.IsAlive());
        EXPECT_EQ(hero.GetHealth(), 0.0f);
        ASSERT_EQ(dead.size(), 1u);
        // The cast matters because the list holds interface pointers, whose address can differ
        // from that of the character object.
        EXPECT_EQ(dead[0], static_cast<IDamageableItem*>(&hero)) << "raised with the character, not its health part";
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0], std::make_pair(0.0f, c.reportedDelta));
        EXPECT_FALSE(hero.GetMoveController()->IsActive());
        EXPECT_FALSE(hero.GetAnimatorController()->IsActive());
        EXPECT_TRUE(hero.IsActive()) << "the owner switches a dead character off";

        hero.AddDamage(1.0f);
        hero.AddDamage(1.0e6f);
        EXPECT_EQ(dead.size(), 1u);
        EXPECT_EQ(changes.size(), 1u) << "a dead character ignores damage without any event";
    }
}

TEST_F(CharacterControllerTest, OnlyAFullRestartOrARebirthBringsTheCharacterBack)
{
    TestCharacter& hero = MakeHero();
    hero.AddDamage(1.0f);
    // Takes the hero from 2 left to dead. This is the first of the three deaths counted at the
    // end.
    hero.AddDamage(5.0f);
    ASSERT_FALSE(hero.IsAlive());

    hero.Restart(false);
    EXPECT_FALSE(hero.IsAlive()) << "a partial restart leaves health alone";
    EXPECT_FALSE(hero.IsActive());

    hero.Restart(true);
    EXPECT_TRUE(hero.IsAlive());
    EXPECT_EQ(hero.GetHealth(), 3.0f);

    // Second death, in the life that the full restart began.
    hero.AddDamage(1.0e6f);
    hero.Reborn();
    EXPECT_EQ(hero.GetHealth(), 3.0f);
    EXPECT_EQ(hero.GetMaxHealth(), 3.0f);
    EXPECT_FALSE(hero.IsActive()) << "rebirth is a full restart";
    // One entry after both a full restart and a rebirth, so Restart(true) restores health without
    // raising the event.
    ASSERT_EQ(reborn.size(), 1u);
    EXPECT_EQ(reborn[0], static_cast<ICharacterController*>(&hero));

    hero.AddDamage(3.0f);
    EXPECT_EQ(dead.size(), 3u) << "every new life can die again";
}

TEST_F(CharacterControllerTest, InitializingTwiceListensToDeathOnceAndDropsOutsideSubscribers)
{
    TestCharacter& hero = MakeHero();
    hero.Initialize();
    int deaths = 0;
    // Added after the second Initialize, so it survives. A count of one shows that initialising
    // twice did not make the character report the same death twice.
    hero.onDead.Add([&](IDamageableItem&) { ++deaths; });
    hero.AddDamage(3.0f);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(dead.empty()) << "subscribers from before the second Initialize are dropped";
}

TEST_F(CharacterControllerTest, ACharacterWithoutPartsSkipsThemInEveryStep)
{
    // Goes through the main steps with no part assigned, so each of them has to tolerate a missing
    // one. The getters then fall back to zero health, no body, and the object's own transform.
    Engine::SceneObject& object = Instantiate("Characters/Bare");
    TestCharacter& bare = *object.GetComponent<TestCharacter>();
    bare.Initialize();
    bare.SetActive(true, true);
    bare.AddDamage(1.0f);
    bare.Reborn();
    EXPECT_FALSE(bare.IsAlive()) << "no health part, nothing alive";
    EXPECT_EQ(bare.GetHealth(), 0.0f);
    EXPECT_EQ(bare.GetMoveRigidbody(), nullptr);
    EXPECT_EQ(&bare.GetMoveTransform(), &object.GetTransform());
    EXPECT_EQ(bare.CharacterType(), ECharacterType::NONE);
}

TEST_F(CharacterControllerTest, SwitchingOnShowsTheCharacterFirst)
{
    TestCharacter& hero = MakeHero();
    hero.SetVisible(false);
    EXPECT_FALSE(hero.Owner().ActiveSelf());
    // Switching is one-way for visibility: off leaves a hidden character hidden, while on shows it
    // and activates its parts.
    hero.SetActive(false, false);
    EXPECT_FALSE(hero.Owner().ActiveSelf()) << "switching off does not show";
    hero.SetActive(true, false);
    EXPECT_TRUE(hero.Owner().ActiveSelf());
    EXPECT_TRUE(hero.GetHealthController()->IsActive());
    EXPECT_TRUE(hero.GetMoveController()->IsActive());
    hero.SetVisible(false);
    hero.Restart(false);
    EXPECT_TRUE(hero.Owner().ActiveSelf()) << "a restart shows the character";
}

TEST_F(CharacterControllerTest, TheMovementPartDrivesTheBodyOnlyWhileActive)
{
    TestCharacter& hero = MakeHero();
    BaseCharacterMoveController& move = *hero.GetMoveController();
    Engine::Rigidbody& body = *hero.GetMoveRigidbody();
    EXPECT_EQ(&hero.GetMoveTransform(), &move.GetTransform());

    // The vector is stored even while the part is inactive. It is not set again below, yet the
    // body picks up its 2 units per second once the hero is switched on.
    move.SetCurrentMoveVector(Engine::Vec3(0.0f, 0.0f, 2.0f));
    RunFrames(2);
    EXPECT_EQ(body.Velocity(), Engine::Vec3(0.0f)) << "inactive: the physics step leaves the body alone";

    hero.SetActive(true, false);
    RunFrames(2);
    EXPECT_NEAR(body.Velocity().z, 2.0f, 1e-4f);

    // No frame runs before the check, so the forced switch itself has to clear the velocity and
    // not a later physics step.
    hero.SetActive(false, true);
    EXPECT_EQ(body.Velocity(), Engine::Vec3(0.0f)) << "a forced switch stops the body";

    move.SetPosition(Engine::Vec3(1.0f, 0.0f, 5.0f));
    EXPECT_EQ(move.GetCurrentMoveVector(), Engine::Vec3(0.0f));
    EXPECT_EQ(hero.GetMoveTransform().Position(), Engine::Vec3(1.0f, 0.0f, 5.0f));
}

TEST_F(CharacterControllerTest, TheTurningStepMovesTheForwardAlongAStraightLine)
{
    TestCharacter& hero = MakeHero();
    BaseCharacterMoveController& move = *hero.GetMoveController();
    Engine::Transform& rotation = move.GetRotationTransform();
    ASSERT_EQ(rotation.Owner().Name(), "Body");

    struct Case {
        const char* name;
        Engine::Vec3 vector;
        float deltaTime;
        Engine::Vec3 expectedForward;
    };
    // The largest distance the forward may move in 0.01 seconds: 45 * 0.01 = 0.45.
    const float step = 45.0f * 0.01f;
    // The forward moves in a straight line towards the vector's end point and is normalised
    // afterwards. From (0, 0, 1) towards (1, 0, 0), a step of 0.45 lands on about (0.318, 0,
    // 0.682), which normalises to about (0.423, 0, 0.906).
    const Engine::Vec3 partway = glm::normalize(Engine::Vec3(0, 0, 1) + glm::normalize(Engine::Vec3(1, 0, -1)) * step);
    // With a whole second the step is 45, far beyond the target, so it must stop there and not
    // overshoot. The long vector gives an x of about 0.4244 where a normalised one would give
    // 0.4229, which the tolerance of 1e-4 can tell apart. In the last case the step is exactly 1
    // and ends on the zero vector, which has no direction to normalise.
    const Case cases[] = {
        {"the zero vector keeps the facing", Engine::Vec3(0.0f), 1.0f, Engine::Vec3(0, 0, 1)},
        {"the current forward keeps the facing", Engine::Vec3(0, 0, 1), 1.0f, Engine::Vec3(0, 0, 1)},
        {"a bounded step towards the vector's end point", Engine::Vec3(1, 0, 0), 0.01f, partway},
        {"a step long enough reaches the vector's direction", Engine::Vec3(1, 0, 0), 1.0f, Engine::Vec3(1, 0, 0)},
        {"a long vector pulls without being normalised first", Engine::Vec3(10, 0, 0), 0.01f,
            glm::normalize(Engine::Vec3(0, 0, 1) + glm::normalize(Engine::Vec3(10, 0, -1)) * step)},
        {"a step landing on zero keeps the facing", Engine::Vec3(0, 0, -1), 1.0f / 45.0f, Engine::Vec3(0, 0, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same facing, since the previous one has turned the node.
        rotation.SetForward(Engine::Vec3(0, 0, 1));
        move.RotateByVector(c.vector, c.deltaTime);
        const Engine::Vec3 forward = rotation.Forward();
        EXPECT_NEAR(forward.x, c.expectedForward.x, 1e-4f);
        EXPECT_NEAR(forward.y, c.expectedForward.y, 1e-4f);
        EXPECT_NEAR(forward.z, c.expectedForward.z, 1e-4f);
    }
    EXPECT_EQ(hero.GetMoveTransform().Forward(), Engine::Vec3(0, 0, 1)) << "only the rotation node turns";
}

TEST_F(CharacterControllerTest, TheMoveFlagFollowsTheBodyEvenWhileTheAnimationPartIsInactive)
{
    TestCharacter& hero = MakeHero();
    Engine::Animator& animator = *hero.GetAnimatorController()->GetAnimator();
    Engine::Rigidbody& body = *hero.GetMoveRigidbody();
    // One frame before the checks begin, with the hero never switched on, so the animation part is
    // inactive throughout.
    RunFrames(1);
    ASSERT_FALSE(hero.GetAnimatorController()->IsActive());

    body.SetVelocity(Engine::Vec3(0.0f, 0.0f, 1.0f));
    RunFrames(1);
    // Read through the identifier here and by name below; both refer to the same parameter.
    EXPECT_TRUE(animator.GetBool(BaseCharacterAnimatorController::MoveId));

    body.SetVelocity(Engine::Vec3(0.0f));
    RunFrames(1);
    EXPECT_FALSE(animator.GetBool("move"));

    // Set by hand while the body is at rest, with no frame before the check, so the restart itself
    // must clear the flag.
    animator.SetBool("move", true);
    hero.Restart(true);
    EXPECT_FALSE(animator.GetBool("move")) << "a restart clears the flag";
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
