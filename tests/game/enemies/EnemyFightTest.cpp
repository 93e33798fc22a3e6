/*
 * Plays out fights between one enemy and one player, from the player entering the attack zone to
 * strikes, knock-downs, death and restart. Start gives a test a fresh walking enemy and a distant
 * player, and PlayerEnters and PlayerLeaves move the player so that the zone notices. Strikes do
 * not wait for the animation: ClipEvent delivers them by hand, which fixes their moment. Some
 * tests also raise the zone's event directly, to try the enemy's own checks apart from the zone's
 * detection.
 */
#include "EnemyFixture.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

class EnemyFightTest : public EnemyFixture {
protected:
    EnemyFightTest()
        : EnemyFixture("pb_enemy_fight_tests")
    {
    }

    /// An active enemy at the origin walking to +z, and the player far away.
    void Start()
    {
        // Tests with several cases call this once per case, so the old pair is removed first, with
        // a frame for the removal to take effect. A test that has destroyed the player itself must
        // not call Start again, because `player` would then point to a dead object.
        if (enemy != nullptr) {
            GetWorld().Destroy(enemy->GetHostObject());
            GetWorld().Destroy(player->Owner());
            RunFrames(1);
        }
        enemy = &MakeEnemy();
        enemy->SetTargetPoint(&MakePoint(Engine::Vec3(0.0f, 0.0f, 8.0f)));
        enemy->SetActive(true, false);
        player = &MakePlayer(Engine::Vec3(0.0f, 0.6f, 20.0f));
        RunFrames(1);
    }
    /// Puts the player in front of the enemy, inside its attack zone.
    void PlayerEnters()
    {
        // Read at the time of the call, since the zone travels with the walking enemy.
        const Engine::Transform& zone = enemy->GetPlayerInteractiveZone()->GetTransform();
        player->GetTransform().SetPosition(zone.Position());
        // Gives the zone time to notice the move before the test goes on.
        RunFrames(2);
    }
    void PlayerLeaves()
    {
        player->GetTransform().SetPosition(Engine::Vec3(0.0f, 0.6f, 20.0f));
        RunFrames(2);
    }
    [[nodiscard]] bool Walking() const { return enemy->GetMoveController()->IsActive(); }
    [[nodiscard]] bool Attacking() const { return AnimatorOf(*enemy).CurrentState(0).IsName("Attack"); }

    // Neither pointer owns its object; both are null until the first Start.
    EnemyCharacterController* enemy = nullptr;
    TestPlayer* player = nullptr;
};

TEST_F(EnemyFightTest, APlayerInTheZoneStopsTheEnemyAndEveryStrikeHurtsThePlayer)
{
    Start();
    ASSERT_TRUE(Walking());
    PlayerEnters();
    EXPECT_EQ(enemy->GetDetectedPlayer(), player);
    EXPECT_FALSE(Walking());
    // Exactly zero and not merely small: the enemy must not glide on into the player.
    EXPECT_EQ(Body(*enemy).Velocity(), Engine::Vec3(0.0f)) << "stopped at once";
    EXPECT_TRUE(Attacking());

    ClipEvent(*enemy, "attack");
    // The player starts with 5 health and the enemy deals 1 per strike, so 5 becomes 4 here and 3
    // after the second strike.
    EXPECT_EQ(player->GetHealth(), 4.0f);
    ClipEvent(*enemy, "reload");
    // A second "attack" without leaving the zone still hits, so the detected player has to survive
    // the first strike and the reload.
    ClipEvent(*enemy, "attack");
    EXPECT_EQ(player->GetHealth(), 3.0f) << "one strike per \"attack\" event";
    EXPECT_FALSE(Walking());
}

TEST_F(EnemyFightTest, APlayerThatLeavesBeforeTheStrikeTakesNoDamageAndTheEnemyWalksOn)
{
    Start();
    PlayerEnters();
    PlayerLeaves();
    EXPECT_EQ(enemy->GetDetectedPlayer(), nullptr);
    EXPECT_TRUE(Walking());

    // A late event from the attack that had already begun; it must neither hurt the player, now
    // out of reach, nor stop the walk.
    ClipEvent(*enemy, "attack");
    EXPECT_EQ(player->GetHealth(), 5.0f);
    EXPECT_TRUE(Walking());
    const float z = enemy->GetMoveTransform().Position().z;
    RunFrames(10);
    EXPECT_GT(enemy->GetMoveTransform().Position().z, z + 0.1f);
}

TEST_F(EnemyFightTest, AStrikeWithoutAPlayerResumesTheWalk)
{
    Start();
    PlayerEnters();
    // The zone lost the player without telling (its collider went away inside).
    GetWorld().Destroy(player->Owner());
    RunFrames(1);
    ClipEvent(*enemy, "attack");
    EXPECT_TRUE(Walking());
}

TEST_F(EnemyFightTest, ZoneEventsAndStrikesAreIgnoredWhileInactiveOrDead)
{
    struct Case {
        const char* name;
        void (*before)(EnemyCharacterController&);
    };
    // 10 damage is well above the enemy's 2 health, so the first row surely kills. The lambdas
    // capture nothing, which lets them convert to plain function pointers.
    const Case cases[] = {
        {"dead", [](EnemyCharacterController& e) { e.AddDamage(10.0f); }},
        {"inactive", [](EnemyCharacterController& e) { e.SetActive(false, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        c.before(*enemy);
        // Raised by hand, so the event surely reaches the enemy and it is the enemy that has to
        // turn it down.
        enemy->GetPlayerInteractiveZone()->onDetectComponent.Invoke(*player, true);
        EXPECT_EQ(enemy->GetDetectedPlayer(), nullptr);
        EXPECT_FALSE(Walking());
        ClipEvent(*enemy, "attack");
        EXPECT_FALSE(Walking()) << "a strike of a collapsing or waiting enemy does not set it walking";
        EXPECT_EQ(player->GetHealth(), 5.0f);
    }
}

TEST_F(EnemyFightTest, OnlyThePlayerCountsForTheZone)
{
    Start();
    EnemyCharacterController& other = MakeEnemy(Engine::Vec3(5.0f, 0.0f, 0.0f));
    enemy->GetPlayerInteractiveZone()->onDetectComponent.Invoke(other, true);
    EXPECT_EQ(enemy->GetDetectedPlayer(), nullptr) << "another enemy is not a player";
    EXPECT_TRUE(Walking());
}

TEST_F(EnemyFightTest, DamageShowsTheHitFaceAndDeathTheDeadFace)
{
    struct Case {
        const char* name;
        float damage;
        std::vector<ECharacterEmotion> faces;
        bool dies;
    };
    // With 2 health, 1 damage leaves 1 and shows only the hit face. Exactly 2 brings it to zero
    // and is already lethal, and then the hit face comes first and the dead face second.
    const Case cases[] = {
        {"a hit", 1.0f, {ECharacterEmotion::HIT}, false},
        {"a lethal hit", 2.0f, {ECharacterEmotion::HIT, ECharacterEmotion::DEAD}, true},
        {"an overkill", 50.0f, {ECharacterEmotion::HIT, ECharacterEmotion::DEAD}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list belongs to the fixture and would otherwise carry deaths over from the case
        // before.
        dead.clear();
        Start();
        // Cleared after Start, so faces shown during the setup do not count.
        Face(*enemy).history.clear();
        enemy->AddDamage(c.damage);
        EXPECT_EQ(Face(*enemy).history, c.faces);
        EXPECT_EQ(dead.size(), c.dies ? 1u : 0u);
        EXPECT_EQ(enemy->IsAlive(), !c.dies);
    }
}

TEST_F(EnemyFightTest, DeathCollapsesTheEnemyOnceAndItsCorpseKeepsTheDeadFace)
{
    Start();
    PlayerEnters();
    enemy->AddDamage(2.0f);
    ASSERT_EQ(dead.size(), 1u);
    // The list holds interface pointers, so the enemy is cast to the same type before the
    // addresses are compared.
    EXPECT_EQ(dead[0], static_cast<IDamageableItem*>(enemy));
    EXPECT_EQ(enemy->GetPuppetBehaviour()->State(), Engine::EPuppetState::UNPINNED);
    EXPECT_FALSE(enemy->GetPuppetBehaviour()->CanGetUp());
    EXPECT_FALSE(Walking());
    EXPECT_FALSE(enemy->GetAnimatorController()->IsActive());

    // From here on an empty history proves that hits on the corpse change no face, not even for a
    // moment.
    Face(*enemy).history.clear();
    enemy->AddDamage(1.0f);
    enemy->AddDamage(0.0f);
    EXPECT_TRUE(Face(*enemy).history.empty());
    EXPECT_EQ(Face(*enemy).Emotion(), ECharacterEmotion::DEAD);
    EXPECT_EQ(dead.size(), 1u);
    ClipEvent(*enemy, "attack");
    EXPECT_EQ(player->GetHealth(), 5.0f) << "a dead enemy lands no blow";
}

TEST_F(EnemyFightTest, AFullRestartBringsTheEnemyBackAtItsStartFacingItsTargetWithTheDefaultFace)
{
    Start();
    const Engine::Vec3 start(0.0f); // where the level put it
    // Lets the enemy walk away from its start, otherwise the position check after the restart
    // would prove nothing.
    RunFrames(20);
    PlayerEnters();
    enemy->AddDamage(2.0f);
    RunFrames(5);

    enemy->Restart(true);
    EXPECT_TRUE(enemy->IsAlive());
    // A restart leaves the enemy switched off; the walk begins again only with the SetActive call
    // at the end.
    EXPECT_FALSE(enemy->IsActive());
    EXPECT_FALSE(enemy->IsUnpinned());
    EXPECT_EQ(enemy->GetPuppetBehaviour()->State(), Engine::EPuppetState::PUPPET);
    EXPECT_LT(glm::distance(enemy->GetMoveTransform().Position(), start), 1e-4f);
    // The dot product of two unit vectors is the cosine of the angle between them, so 0.999 allows
    // about 2.5 degrees.
    EXPECT_GT(glm::dot(Move(*enemy).GetRotationTransform().Forward(), Engine::Vec3(0.0f, 0.0f, 1.0f)), 0.999f);
    EXPECT_EQ(Face(*enemy).Emotion(), ECharacterEmotion::DEFAULT);
    EXPECT_EQ(enemy->GetDetectedPlayer(), nullptr) << "the zone forgot the player, so must the enemy";
    EXPECT_FALSE(Attacking());

    // The player still stands where the old attack zone was, so this strike would hurt if the
    // enemy remembered it.
    ClipEvent(*enemy, "attack");
    EXPECT_EQ(player->GetHealth(), 5.0f);
    enemy->SetActive(true, false);
    EXPECT_TRUE(Walking());
}

TEST_F(EnemyFightTest, AnEnemyKnockedLooseWhileAttackingKeepsThePlayerAndStandsUpOnlyIfAliveAndActive)
{
    struct Case {
        const char* name;
        void (*meanwhile)(EnemyCharacterController&);
        bool moves;
        ECharacterEmotion face;
    };
    const Case cases[] = {
        {"alive and active", [](EnemyCharacterController&) {}, true, ECharacterEmotion::DEFAULT},
        {"switched off meanwhile", [](EnemyCharacterController& e) { e.SetActive(false, false); }, false, ECharacterEmotion::DEFAULT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        PlayerEnters();
        // Leaves 1 of 2 health, so the enemy shows the hit face but is still able to get up.
        enemy->AddDamage(1.0f);
        enemy->GetPuppetBehaviour()->SetState(Engine::EPuppetState::UNPINNED);
        EXPECT_EQ(enemy->GetDetectedPlayer(), player) << "still recorded while loose";
        enemy->GetPuppetBehaviour()->onGetUpProne.Invoke();
        EXPECT_EQ(Face(*enemy).Emotion(), c.face) << "the face comes back with the get-up";
        // Runs after the get-up has begun and before it ends, so the enemy has to look at its
        // active state at the end and not at the start.
        c.meanwhile(*enemy);
        // Starts the get-up state from its beginning; the 60 frames give it time to play out and
        // hand control back.
        AnimatorOf(*enemy).Play("GetUpProne", 0, 0.0f);
        RunFrames(60);
        EXPECT_EQ(Walking(), c.moves);
        EXPECT_EQ(enemy->GetDetectedPlayer(), player);
    }
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
