/*
 * Fires fake bullets at hit items and checks two outcomes: how much health the character loses and
 * what becomes of the bullet. A bullet enters through SetHit of the IHittableItem interface; a
 * normal item damages its character first, and the bullet then ends either lodged in the body or
 * switched off. The fakes count these events, so the tests compare counters. The last two tests
 * cover what an item falls back to without a character and what it reads from a template.
 */
#include "ReactionsFixture.h"

#include "game/reactions/hits/HittableBossCharacterItem.h"
#include "game/reactions/hits/HittableCharacterItem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

enum class ECharacterHitBullet { PLAIN, FORCE, KNIFE };

class CharacterHitTest : public ReactionsFixture {
protected:
    std::unique_ptr<FakeBullet> MakeBullet(ECharacterHitBullet kind, float damage)
    {
        // The node is made for every kind, though a plain bullet does not take it. It belongs to
        // the world, not to the bullet, so it remains when the bullet is deleted.
        Engine::Transform& node = GetWorld().CreateObject("Bullet").GetTransform();
        switch (kind) {
        case ECharacterHitBullet::PLAIN: return std::make_unique<FakeBullet>(damage);
        case ECharacterHitBullet::FORCE: return std::make_unique<FakeForceBullet>(damage, node);
        case ECharacterHitBullet::KNIFE: return std::make_unique<FakeKnife>(damage, node);
        }
        return nullptr;
    }
    static int Stuck(const FakeBullet& bullet)
    {
        // For a bullet that is not a knife the cast gives null and the count is 0, so callers need
        // not know the kind.
        const auto* knife = dynamic_cast<const FakeKnife*>(&bullet);
        return knife != nullptr ? knife->stuck : 0;
    }
};

TEST_F(CharacterHitTest, DamageThenASurvivorKeepsOnlySolidBulletsAndEverythingElseIsSwitchedOff)
{
    struct Case {
        const char* name;
        const char* itemType;
        ECharacterHitBullet bullet;
        float damage;
        float healthAfter; // of 3
        bool stuck;
    };
    // Survival is judged after the damage. A knife of 1 leaves 3 - 1 = 2 health and sticks; a
    // knife of 3 leaves 0, so it is switched off. Negative damage takes a normal character to 0
    // whether it is -1 or -0.5, while a boss body keeps its 3 health in every row.
    const Case cases[] = {
        {"knife that does not kill sticks", "HittableCharacterItem", ECharacterHitBullet::KNIFE, 1.0f, 2.0f, true},
        {"knife that kills is switched off", "HittableCharacterItem", ECharacterHitBullet::KNIFE, 3.0f, 0.0f, false},
        {"fireball that does not kill is switched off", "HittableCharacterItem", ECharacterHitBullet::FORCE, 1.0f, 2.0f, false},
        {"plain bullet that does not kill is switched off", "HittableCharacterItem", ECharacterHitBullet::PLAIN, 1.0f, 2.0f, false},
        {"negative damage kills outright", "HittableCharacterItem", ECharacterHitBullet::PLAIN, -1.0f, 0.0f, false},
        {"negative damage knife kills and falls out", "HittableCharacterItem", ECharacterHitBullet::KNIFE, -0.5f, 0.0f, false},
        {"boss body: knife sticks without damage", "HittableBossCharacterItem", ECharacterHitBullet::KNIFE, 1.0f, 3.0f, true},
        {"boss body: even a lethal knife sticks", "HittableBossCharacterItem", ECharacterHitBullet::KNIFE, 10.0f, 3.0f, true},
        {"boss body: negative damage does nothing", "HittableBossCharacterItem", ECharacterHitBullet::PLAIN, -1.0f, 3.0f, false},
        {"boss body: fireball is switched off unharmed", "HittableBossCharacterItem", ECharacterHitBullet::FORCE, 1.0f, 3.0f, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Characters from earlier cases stay in the world, so the counter gives each one its own
        // name.
        ReactionsTestCharacter& character = MakeCharacter(3.0f,
            std::string(R"({"type": ")") + c.itemType + R"(", "characterController": "#ReactionsTestCharacter"})",
            "Hero" + std::to_string(n++));
        auto* item = character.Owner().GetComponent<HittableCharacterItem>();
        ASSERT_NE(item, nullptr);
        std::unique_ptr<FakeBullet> bullet = MakeBullet(c.bullet, c.damage);
        FakeShotInfo shot;

        static_cast<IHittableItem&>(*item).SetHit(*bullet, shot);

        EXPECT_FLOAT_EQ(character.GetHealth(), c.healthAfter);
        EXPECT_EQ(Stuck(*bullet), c.stuck ? 1 : 0);
        EXPECT_EQ(bullet->SwitchedOff(), !c.stuck) << "a bullet ends either stuck or switched off, never both";
        // Stricter than the check above: the bullet must be switched exactly once, or not at all
        // if it stuck.
        EXPECT_EQ(bullet->setActiveCalls, c.stuck ? 0 : 1);
    }
}

TEST_F(CharacterHitTest, ADeadCharacterTakesNoDamageAndSwitchesEveryBulletOff)
{
    ReactionsTestCharacter& character =
        MakeCharacter(2.0f, R"({"type": "HittableCharacterItem", "characterController": "#ReactionsTestCharacter"})");
    character.AddDamage(5.0f);
    ASSERT_FALSE(character.IsAlive());
    int healthChanges = 0;
    // Subscribed after the killing blow, so that blow is not counted and a later change would show
    // up as more than zero.
    character.GetHealthController()->onHealthChange.Add([&](float, float) { ++healthChanges; });
    auto& item = *character.Owner().GetComponent<HittableCharacterItem>();

    for (ECharacterHitBullet kind : {ECharacterHitBullet::PLAIN, ECharacterHitBullet::FORCE, ECharacterHitBullet::KNIFE}) {
        std::unique_ptr<FakeBullet> bullet = MakeBullet(kind, 1.0f);
        FakeShotInfo shot;
        static_cast<IHittableItem&>(item).SetHit(*bullet, shot);
        EXPECT_TRUE(bullet->SwitchedOff()) << static_cast<int>(kind);
        EXPECT_EQ(Stuck(*bullet), 0) << static_cast<int>(kind);
    }
    EXPECT_EQ(healthChanges, 0);
}

TEST_F(CharacterHitTest, AnItemWithoutCharacterSwitchesBulletsOffAndStandsForItself)
{
    Engine::SceneObject& object = GetWorld().CreateObject("Loose");
    // Added bare, without a template, so no character is set; the item must then answer with its
    // own object's transform as the target.
    auto& item = object.AddComponent<HittableCharacterItem>();
    FakeKnife knife(1.0f, object.GetTransform());
    FakeShotInfo shot;

    static_cast<IHittableItem&>(item).SetHit(knife, shot);

    EXPECT_TRUE(knife.SwitchedOff());
    EXPECT_EQ(knife.stuck, 0);
    EXPECT_EQ(&item.GetTargetTransform(), &object.GetTransform());
    EXPECT_EQ(&item.GetTransform(), &object.GetTransform());
}

TEST_F(CharacterHitTest, ContentNamesTheNodesEffectAndSound)
{
    // The item sits on the child "Hitbox", while "#ReactionsTestCharacter" has an empty path and
    // refers to the root. That split lets the final checks tell the item's own node from its
    // target, which is the character's.
    Write("Characters/Rooted", R"({"type": "Template", "name": "Rooted", "components": [
        {"type": "ReactionsTestCharacter", "healthController": "#CharacterHealthController"},
        {"type": "CharacterHealthController", "health": 1}],
      "children": [{"name": "Hitbox", "components": [
        {"type": "HittableCharacterItem", "transform": "Hitbox", "characterController": "#ReactionsTestCharacter",
         "hitEffectId": "HIT_BLOOD_GREEN", "hitSoundId": "CHARACTER_ENEMY_HIT"}]}]})");
    Engine::SceneObject& root = Instantiate("Characters/Rooted");
    auto* item = root.GetComponentInChildren<HittableCharacterItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->HitEffectId(), EEffectId::HIT_BLOOD_GREEN);
    EXPECT_EQ(item->HitSoundId(), ESoundId::CHARACTER_ENEMY_HIT);
    EXPECT_EQ(item->GetTransform().Owner().Name(), "Hitbox");
    EXPECT_EQ(&item->GetTargetTransform(), &root.GetTransform()) << "the character's move node";
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
