/*
 * Checks how the player predicts, from shots fired but not yet landed, that all enemies of the
 * current stage will die. Each test puts colliders on enemies, a wall or a bomb, passes bullets
 * with their aim hit to the player, and then asks for the prediction. No frames are run, so no
 * bullet flies or lands; health drops just where a test calls AddDamage itself. The tests work on
 * stage 0, where Tomato has 1 health and Onion 2.
 */
#include "PlayerFixture.h"

#include "engine/asset/Json.h"
#include "engine/physics/BoxCollider.h"
#include "game/characters/base/CharacterHealthController.h"
#include "game/weapons/hits/IBombHittableItem.h"
#include "game/weapons/hits/IExplosibleItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {

/// A blast receiver, as characters carry one next to their controller.
class TestExplosibleItem final : public Engine::Component, public IExplosibleItem {
public:
    void Explosion(float /*force*/, const Engine::Vec3& /*position*/, float /*radius*/, float /*damage*/) override {}
};

/// A bomb whose blast reaches the receivers it is given.
class TestBombItem final : public Engine::Component, public IBombHittableItem {
public:
    // Not owned; the receivers belong to scene objects and must outlive the calls that read this
    // list.
    std::vector<IExplosibleItem*> reach;
    bool alive = true;

    [[nodiscard]] EEffectId HitEffectId() const override { return EEffectId::NONE; }
    [[nodiscard]] ESoundId HitSoundId() const override { return ESoundId::NONE; }
    [[nodiscard]] Engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    [[nodiscard]] Engine::Transform& GetTargetTransform() const override { return Component::GetTransform(); }
    void SetHit(IBulletItem& /*bulletItem*/, IShotInfo& /*shotInfo*/) override {}
    [[nodiscard]] bool IsAlive() const override { return alive; }
    void AddDamage(float /*value*/) override {}
    void GetExplosionItems(std::vector<IExplosibleItem*>& items) const override
    {
        items.insert(items.end(), reach.begin(), reach.end());
    }
};

namespace {

/// The gun reports every bullet it fires with the aim hit; the collider aimed at decides what
/// the shot is expected to kill.
class PlayerShotPredictionTest : public PlayerFixture {
protected:
    PlayerShotPredictionTest()
    {
        // The player has to exist first, because StartLevel() hands the new level to it.
        MakePlayer();
        StartLevel();
    }

    Engine::Collider& ColliderOn(Engine::SceneObject& object)
    {
        auto& collider = object.AddComponent<Engine::BoxCollider>();
        collider.SetSize(Engine::Vec3(0.5f));
        return collider;
    }

    /// A bullet of `damage` fired at `collider` (nullptr: the aim hit has no collider).
    void Fire(Engine::Collider* collider, float damage = 1.0f)
    {
        // The configs outlive this call, and holding them by pointer keeps their addresses fixed
        // while the vector grows, so a bullet may go on referring to its own.
        _configs.emplace_back(std::make_unique<BulletConfig>());
        _configs.back()->SetDamage(damage);
        auto& bullet = GetWorld().CreateObject("Bullet").AddComponent<KnifeBulletItem>();
        bullet.Initialize(*_configs.back());
        Engine::RaycastHit aim;
        aim.collider = Engine::Ref<Engine::Collider>(collider);
        ShotInfo shot(0, nullptr, aim, Engine::Ray{});
        player->OnShotBullet(bullet, shot);
    }

    Engine::SceneObject& EnemyObject(int index) const
    {
        // A cross-cast from the enemy interface to the component that implements it; the reference
        // form throws std::bad_cast if the enemy is not a component.
        return dynamic_cast<Engine::Component&>(Enemy(0, index)).Owner();
    }

private:
    std::vector<std::unique_ptr<BulletConfig>> _configs;
};

TEST_F(PlayerShotPredictionTest, ShotsAimedAtAnEnemysBodyCountTowardsItsDeath)
{
    // Tomato has 1 health, Onion 2; the aim hits a collider on a child of each.
    Engine::SceneObject& tomatoBody = EnemyObject(0).CreateChild("Body");
    // With the collider on a child, the player has to get from the collider hit to the controller
    // on the parent object.
    Engine::SceneObject& onionBody = EnemyObject(1).CreateChild("Body");
    Engine::Collider& tomato = ColliderOn(tomatoBody);
    Engine::Collider& onion = ColliderOn(onionBody);

    Fire(&tomato);
    // Predicted damage is now 1 of 1 for Tomato and 1 of 2 for Onion. The second shot at Onion
    // makes it 2 of 2, and the answer turns true.
    Fire(&onion);
    EXPECT_FALSE(player->CheckAllEnemiesProbablyKilled()) << "the onion has a health left";
    Fire(&onion);
    EXPECT_TRUE(player->CheckAllEnemiesProbablyKilled());
}

TEST_F(PlayerShotPredictionTest, AnEnemyIsFoundByItsControllerWhicheverOfItsPartsIsListedFirst)
{
    // The same level with every enemy's health part listed before its controller.
    std::ifstream file(std::filesystem::path(PB_TEST_DATA_DIR) / "player" / "PlayerLevel.json");
    Engine::Json healthFirst = Engine::Json::parse(file);
    // Walks the prefab tree and reverses the component list of each node whose components mention
    // the enemy controller. It is a std::function because a lambda cannot call itself by its own
    // name.
    std::function<void(Engine::Json&)> reverseEnemies = [&](Engine::Json& node) {
        if (node.contains("components") && node["components"].dump().find("SimpleEnemyCharacterController") != std::string::npos) {
            std::reverse(node["components"].begin(), node["components"].end());
        }
        if (node.contains("children")) {
            for (Engine::Json& child : node["children"]) {
                reverseEnemies(child);
            }
        }
    };
    reverseEnemies(healthFirst);
    Write("Levels/HealthFirstLevel", healthFirst.dump());

    for (const char* path : {"Levels/PlayerLevel", "Levels/HealthFirstLevel"}) {
        SCOPED_TRACE(path);
        // Each pass brings in new enemies at full health, so predictions made for the previous
        // level must not count towards them.
        StartLevel(path);
        // Guards the test's own setup: the health part must be first in the reversed level and not
        // in the original, or both passes would test the same order.
        ASSERT_EQ(dynamic_cast<CharacterHealthController*>(&EnemyObject(0).GetComponentAt(0)) != nullptr,
            std::string(path) == "Levels/HealthFirstLevel");
        Fire(&ColliderOn(EnemyObject(0)));
        Fire(&ColliderOn(EnemyObject(1)));
        EXPECT_FALSE(player->CheckAllEnemiesProbablyKilled()) << "the onion has a health left";
        Fire(&ColliderOn(EnemyObject(1)));
        EXPECT_TRUE(player->CheckAllEnemiesProbablyKilled());
    }
}

TEST_F(PlayerShotPredictionTest, ANegativeDamageShotPredictsDeathWhateverTheHealth)
{
    Fire(&ColliderOn(EnemyObject(0)), -1.0f);
    // Onion has 2 health, yet one shot of -1 is enough, so a negative damage is not added up like
    // an ordinary one.
    Fire(&ColliderOn(EnemyObject(1)), -1.0f);
    EXPECT_TRUE(player->CheckAllEnemiesProbablyKilled());
}

TEST_F(PlayerShotPredictionTest, ShotsAtNothingDamageableChangeNothing)
{
    Engine::SceneObject& wall = GetWorld().CreateObject("Wall");
    // A damage of -1 dooms any enemy it is credited to, so a shot wrongly assigned to Onion would
    // show at once.
    Fire(&ColliderOn(wall), -1.0f);
    Fire(nullptr, -1.0f);
    // Really kills Tomato, which leaves Onion alone to decide the answer.
    Enemy(0, 0).AddDamage(1.0f);
    EXPECT_FALSE(player->CheckAllEnemiesProbablyKilled()) << "the onion lives and nothing aimed at it";
}

TEST_F(PlayerShotPredictionTest, AShotAtALivingBombDoomsTheEnemiesItsBlastReaches)
{
    // The receiver sits on Onion's own object, which is what links the bomb's reach to that enemy.
    auto& onionBlast = EnemyObject(1).AddComponent<TestExplosibleItem>();
    Engine::SceneObject& barrel = GetWorld().CreateObject("Barrel");
    auto& bomb = barrel.AddComponent<TestBombItem>();
    Engine::Collider& barrelCollider = ColliderOn(barrel);

    bomb.reach = {&onionBlast};
    bomb.alive = false;
    // The shot carries the default damage of 1, less than Onion's 2 health, so the later true
    // cannot come from the bullet's damage alone.
    Fire(&barrelCollider);
    Enemy(0, 0).AddDamage(1.0f);
    EXPECT_FALSE(player->CheckAllEnemiesProbablyKilled()) << "a dead bomb does not explode again";

    bomb.alive = true;
    Fire(&barrelCollider);
    EXPECT_TRUE(player->CheckAllEnemiesProbablyKilled());
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
