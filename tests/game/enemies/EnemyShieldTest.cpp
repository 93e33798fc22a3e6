/*
 * Checks how an enemy passes switching on, death and restart to the shield it carries, and how
 * that shield takes damage of its own. One fixture gives the enemy a small recording shield whose
 * fields show what was asked of it; the other uses the game's shield with debris configured for
 * it. Both write a template with the enemy inside a group, instantiate it, run a frame and then
 * initialise the enemy. The group matters because a whole shield is moved to it at death and the
 * debris of a broken one appears in it.
 */
#include "EnemyFixture.h"

#include "engine/physics/Rigidbody.h"
#include "game/characters/enemies/IEnemyCharacterShieldItem.h"
#include "game/reactions/debris/DestroyedItemsConfigs.h"
#include "game/reactions/debris/DestroyedItemsController.h"
#include "game/weapons/items/EnemyCharacterShieldHittableItem.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace Quillmont::PulpBlitz::Game::Testing::EnemyShieldTesting {

/// A shield that records what the enemy asks of it; one hit point.
class TestShield final : public Engine::Component, public IEnemyCharacterShieldItem {
public:
    [[nodiscard]] bool IsActive() const override { return active; }
    void Initialize() override { ++initialized; }
    // Only a full restart mends the shield and takes back its loose state; a partial one leaves a
    // broken shield broken. The active flag is kept in both cases.
    void Restart(bool full) override
    {
        if (full) {
            alive = true;
            interactive = false;
        }
    }
    void SetActive(bool value, bool /*force*/) override { active = value; }
    [[nodiscard]] bool IsAlive() const override { return alive; }
    // The amount is ignored and the first hit breaks the shield. The alive flag is cleared before
    // onDead runs, so a listener sees a broken shield, and further hits raise nothing until a full
    // restart.
    void AddDamage(float /*value*/) override
    {
        if (alive) {
            alive = false;
            onDead.Invoke(*this);
        }
    }
    void SetInteractive(bool value) override { interactive = value; }
    [[nodiscard]] EHittableItemId HittableItemId() const override { return EHittableItemId::CHARACTER_ENEMY_SHIELD; }
    [[nodiscard]] Engine::SceneObject& GetShieldObject() const override { return Owner(); }

    int initialized = 0;
    bool active = false;
    bool alive = true;
    bool interactive = false;
};

namespace {

class EnemyShieldTest : public EnemyFixture {
protected:
    EnemyShieldTest()
        : EnemyFixture("pb_enemy_shield_tests")
    {
        // The component type has to be registered before the group is instantiated, since the
        // template names TestShield.
        components.Register<TestShield>();
        // The first fragment adds fields to the enemy controller, the second adds child objects. A
        // reference such as Character/Shield#TestShield names an object path and then the
        // component on it.
        Write("Test/ShieldedEnemy",
            PuppetCharacterTemplate("EnemyCharacterController", "EnemyCharacterMoveController", "EnemyCharacterAnimatorController",
                R"(, "emotionItem": "Character/Emotion#TestEmotionItem", "shieldItem": "Character/Shield#TestShield")",
                R"(,
            {"name": "Emotion", "position": [0, 1.6, 0], "components": [{"type": "TestEmotionItem"}]},
            {"name": "Shield", "position": [0.3, 0.6, 0.4], "components": [{"type": "TestShield"}]})"));
        // With the group at (2, 0, 3) and the enemy at (1, 0, 0) inside it, the enemy stands at
        // (3, 0, 3). Local and world positions differ, so a shield that kept only its local
        // position when moved to the group would be noticed.
        Write("Test/Group", R"({"type": "Template", "name": "Group", "position": [2, 0, 3],
            "children": [{"template": "Test/ShieldedEnemy", "name": "Enemy", "position": [1, 0, 0]}]})");
        group = &Instantiate("Test/Group");
        RunFrames(1);
        enemy = group->GetComponentInChildren<EnemyCharacterController>();
        enemy->Initialize();
        shield = dynamic_cast<TestShield*>(enemy->GetShieldItem());
    }

    Engine::SceneObject* group = nullptr;
    EnemyCharacterController* enemy = nullptr;
    TestShield* shield = nullptr;
};

TEST_F(EnemyShieldTest, TheShieldIsSwitchedOnWithTheEnemyButNeverOff)
{
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->initialized, 1);
    enemy->SetActive(true, false);
    EXPECT_TRUE(shield->active);
    enemy->SetActive(false, true);
    EXPECT_TRUE(shield->active);
}

TEST_F(EnemyShieldTest, AWholeShieldFallsFreeWhereItIsWhenTheEnemyDies)
{
    enemy->SetActive(true, false);
    // The world position is taken before death because the shield's parent changes with it.
    const Engine::Vec3 placed = shield->GetTransform().Position();
    enemy->AddDamage(10.0f);
    EXPECT_TRUE(shield->interactive);
    EXPECT_EQ(shield->Owner().Parent(), group) << "it drops as a loose item of the enemy's group";
    EXPECT_LT(glm::distance(shield->GetTransform().Position(), placed), 1e-5f);

    enemy->Restart(true);
    EXPECT_TRUE(shield->alive);
    EXPECT_FALSE(shield->interactive) << "a full restart restores the shield";
}

TEST_F(EnemyShieldTest, ABrokenShieldLeavesNothingToReleaseAtDeath)
{
    enemy->SetActive(true, false);
    Engine::SceneObject* holder = shield->Owner().Parent();
    // This hit breaks the shield before its enemy dies, so death must neither make it interactive
    // nor move it out of its holder.
    shield->AddDamage(1.0f);
    enemy->AddDamage(10.0f);
    EXPECT_FALSE(shield->interactive);
    EXPECT_EQ(shield->Owner().Parent(), holder);
    EXPECT_FALSE(enemy->IsAlive());
}

/// The same enemy carrying the game's own shield, with debris for it.
class RealShieldTest : public EnemyFixture {
protected:
    RealShieldTest()
        : EnemyFixture("pb_enemy_real_shield_tests")
    {
        Write("Test/ShieldedEnemy",
            PuppetCharacterTemplate("EnemyCharacterController", "EnemyCharacterMoveController", "EnemyCharacterAnimatorController",
                R"(, "emotionItem": "Character/Emotion#TestEmotionItem",
                   "shieldItem": "Character/Shield#EnemyCharacterShieldHittableItem")",
                R"(,
            {"name": "Emotion", "position": [0, 1.6, 0], "components": [{"type": "TestEmotionItem"}]},
            {"name": "Shield", "position": [0.3, 0.6, 0.4], "layer": 12, "components": [
                {"type": "EnemyCharacterShieldHittableItem", "rigidbody": "Character/Shield#Rigidbody", "health": 2,
                 "hittableItemId": "CHARACTER_ENEMY_SHIELD_DESTROYABLE"},
                {"type": "Rigidbody", "isKinematic": true, "useGravity": false, "constraints": "FREEZE_ALL"},
                {"type": "BoxCollider", "size": [0.6, 0.6, 0.1]}]})"));
        Write("Test/Group", R"({"type": "Template", "name": "Group", "position": [2, 0, 3],
            "children": [{"template": "Test/ShieldedEnemy", "name": "Enemy", "position": [1, 0, 0]}]})");
        Write("Test/ShieldDebris", R"({"type": "Template", "name": "ShieldDebris"})");
        DestroyedItemConfig debris;
        debris.SetAssetPath("Test/ShieldDebris");
        // The debris is filed under the same id that the shield's template carries as
        // hittableItemId; the two have to stay equal.
        debrisConfigs.SetItemConfig(EHittableItemId::CHARACTER_ENEMY_SHIELD_DESTROYABLE, debris);
        destroyed.Initialize(debrisConfigs);
        destroyed.Initialize();
        group = &Instantiate("Test/Group");
        RunFrames(1);
        enemy = group->GetComponentInChildren<EnemyCharacterController>();
        enemy->Initialize();
        // Unlike the other fixture, this one switches the enemy on, so each test starts with an
        // active shield.
        enemy->SetActive(true, false);
        shield = dynamic_cast<EnemyCharacterShieldHittableItem*>(enemy->GetShieldItem());
    }

    /// Children of the enemy's group named `name`.
    int CountInGroup(const std::string& name) const
    {
        int count = 0;
        for (std::size_t i = 0; i < group->ChildCount(); ++i) {
            count += group->GetChild(i).Name() == name ? 1 : 0;
        }
        return count;
    }

    // Declared before the controller that is initialised from it, so it is also destroyed after
    // it.
    DestroyedItemsConfigs debrisConfigs;
    DestroyedItemsController destroyed;
    Engine::SceneObject* group = nullptr;
    EnemyCharacterController* enemy = nullptr;
    EnemyCharacterShieldHittableItem* shield = nullptr;
};

TEST_F(RealShieldTest, TheShieldTakesHitsUntilItBreaksIntoDebrisWhereItWas)
{
    ASSERT_NE(shield, nullptr);
    ASSERT_TRUE(shield->IsActive()) << "switched on with its enemy";
    const float health = enemy->GetHealth();
    shield->AddDamage(1.0f);
    EXPECT_TRUE(shield->IsAlive());
    // The shield has 2 health and has taken 1, so the next hit breaks it. Its place is read first,
    // to compare with the debris.
    const Engine::Vec3 placed = shield->GetTransform().Position();
    shield->AddDamage(1.0f);
    EXPECT_FALSE(shield->IsAlive());
    EXPECT_FALSE(shield->Owner().ActiveSelf());
    EXPECT_EQ(enemy->GetHealth(), health) << "the shield's damage is its own";
    ASSERT_EQ(CountInGroup("ShieldDebris"), 1);
    for (std::size_t i = 0; i < group->ChildCount(); ++i) {
        if (group->GetChild(i).Name() == "ShieldDebris") {
            EXPECT_LT(glm::distance(group->GetChild(i).GetTransform().Position(), placed), 1e-5f);
        }
    }
}

TEST_F(RealShieldTest, AShieldDroppedAtDeathIsBackInTheHandAndHeldAfterAFullRestart)
{
    // Parent and local position are kept from before the fall; the local one is compared because
    // it is relative to the holder the shield must return to.
    Engine::SceneObject* holder = shield->Owner().Parent();
    const Engine::Vec3 local = shield->GetTransform().LocalPosition();
    enemy->AddDamage(10.0f);
    // An assertion, because without the drop the checks after the restart would pass without
    // showing anything.
    ASSERT_EQ(shield->Owner().Parent(), group);
    EXPECT_FALSE(shield->GetRigidbody()->IsKinematic()) << "it falls free";

    enemy->Restart(true);
    EXPECT_EQ(shield->Owner().Parent(), holder);
    EXPECT_LT(glm::distance(shield->GetTransform().LocalPosition(), local), 1e-5f);
    EXPECT_TRUE(shield->GetRigidbody()->IsKinematic());
    EXPECT_TRUE(shield->IsAlive());
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing::EnemyShieldTesting
