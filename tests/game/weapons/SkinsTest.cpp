/*
 * Checks how weapon skins reach the player's hand: spawning and despawning through the skins
 * controller, and the shooter's switches when a skin is chosen, a weapon is set or the game
 * restarts. The tests share the fixture's in-memory skin choices, where `SetSelectedSkin` raises
 * an event that the shooter answers by swapping its gun. Shots are counted by hooking
 * `onWeaponSet` first and then each gun's `onShotBullet`. That listener has to be in place before
 * the weapon is set, or the gun it should watch goes unnoticed.
 */
#include "WeaponsFixture.h"

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

class SkinsTest : public WeaponsFixture {};

TEST_F(SkinsTest, SpawningWithoutASkinGivesTheWeaponsDefaultSkinAndAnUnknownSkinGivesNothing)
{
    Engine::SceneObject& root = GetWorld().CreateObject("Hand");
    IGunWeaponItem* spawned = nullptr;
    // The callback has to run before `SpawnItem` returns, because the assertion reads `spawned`
    // right after.
    skins->SpawnItem(EWeaponId::KNIFE, EWeaponSkinId::NONE, &root, true, [&](IGunWeaponItem* item) { spawned = item; });
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->SkinId(), EWeaponSkinId::KNIFE_DEFAULT);
    auto& gun = dynamic_cast<BaseGunWeaponItem&>(*spawned);
    EXPECT_EQ(gun.Owner().Parent(), &root);
    EXPECT_EQ(gun.GetBulletId(), EBulletId::KNIFE_DEFAULT);

    bool called = false;
    skins->SpawnItem(EWeaponId::KNIFE, EWeaponSkinId::KNIFE_FORK, &root, true, [&](IGunWeaponItem*) { called = true; });
    EXPECT_FALSE(called) << "a skin without configuration is never delivered";

    // Despawning keeps the object: it is switched off and reparented from the hand to the
    // controller's own object.
    skins->DespawnItem(gun, true, true);
    EXPECT_FALSE(gun.Owner().ActiveSelf());
    EXPECT_EQ(gun.Owner().Parent(), &skins->Owner());
}

TEST_F(SkinsTest, ChoosingASkinOfAnotherWeaponSwitchesWeaponAndBulletAtOnce)
{
    MakeShooter();
    // Held by reference across the switch, which works because the old gun is pooled and not
    // destroyed.
    auto& knife = Gun();
    skinsData.SetSelectedSkin(EWeaponId::FIREBALL, EWeaponSkinId::FIREBALL_DEFAULT);

    EXPECT_EQ(Gun().WeaponId(), EWeaponId::FIREBALL);
    EXPECT_EQ(Gun().GetBulletId(), EBulletId::FIREBALL_DEFAULT);
    EXPECT_TRUE(Gun().IsReadyToFire()) << "the new gun takes the controller's switch";
    EXPECT_EQ(Gun().Owner().Parent(), shooter->GetItemsRoot());
    EXPECT_FALSE(knife.Owner().ActiveSelf()) << "the knife thrower went back to its pool";

    // The FIREBALL choice is still in `skinsData` here, so the knife comes from the restart itself
    // and not from a cleared selection.
    shooter->Restart(true);
    EXPECT_EQ(Gun().WeaponId(), EWeaponId::KNIFE) << "a full restart returns to the default weapon";
}

TEST_F(SkinsTest, AWeaponSetWithoutASkinTakesTheChosenOne)
{
    // The chosen skin has no configuration here, so nothing arrives and the knife stays.
    skinsData.selected[EWeaponId::KNIFE] = EWeaponSkinId::KNIFE_FORK;
    MakeShooter();
    EXPECT_EQ(shooter->GetCurrentWeaponItem(), nullptr);
    // Clearing the map directly raises no event, so the knife can only come from the
    // `SetWeaponItem` call below.
    skinsData.selected.clear();
    shooter->SetWeaponItem(EWeaponId::KNIFE, EWeaponSkinId::NONE);
    ASSERT_NE(shooter->GetCurrentWeaponItem(), nullptr);
    EXPECT_EQ(Gun().SkinId(), EWeaponSkinId::KNIFE_DEFAULT);
}

TEST_F(SkinsTest, ChoosingAKnifeSkinThrowsThatSkinsKnifeFromTheNextShotOn)
{
    WeaponSkinsConfigs knives;
    for (const auto& [skinId, path] : {std::pair{EWeaponSkinId::KNIFE_DEFAULT, "Weapons/Knife/KnifeDefault"},
             std::pair{EWeaponSkinId::KNIFE_SWORD, "Weapons/Knife/KnifeSword"}}) {
        WeaponSkinConfig skin;
        skin.SetSkinId(skinId);
        skin.SetAssetPath(path);
        knives.SetItemConfig(skin);
    }
    // The skins controller was initialized in the fixture's constructor, so the test relies on it
    // seeing skins configured afterwards.
    skinsConfigs.SetItemConfig(EWeaponId::KNIFE, knives);
    AddBullet(EBulletId::KNIFE_SWORD, "Bullets/KnifeSword");
    Target("Target", Engine::Vec3(0.0f, 1.5f, 20.0f), Engine::Vec3(2.0f));
    MakeShooter();
    std::vector<std::string> thrown;
    shooter->onWeaponSet.Add([&](IGunWeaponItem& item) {
        item.onShotBullet.Add([&](IBulletItem& bullet, IShotInfo&) {
            thrown.push_back(dynamic_cast<BaseBulletItem&>(bullet).Owner().Name());
        });
    });
    const auto throwOnce = [&] {
        const std::size_t before = thrown.size();
        shooter->CheckClick(RayTo(Engine::Vec3(0.0f, 1.5f, -5.0f), Engine::Vec3(0.0f, 1.5f, 20.0f)));
        // Waiting for readiness as well as for the bullet lets the next throw start from a gun
        // that can fire.
        ASSERT_TRUE(RunUntil([&] { return thrown.size() > before && Gun().IsReadyToFire(); }, 2.0f));
    };
    // The gun was set inside `MakeShooter`, before the listener existed; setting it again
    // announces it.
    shooter->SetWeaponItem(Gun());
    throwOnce();
    skinsData.SetSelectedSkin(EWeaponId::KNIFE, EWeaponSkinId::KNIFE_SWORD);
    EXPECT_EQ(Gun().SkinId(), EWeaponSkinId::KNIFE_SWORD) << "the held knife changes at once";
    throwOnce();
    EXPECT_EQ(thrown, (std::vector<std::string>{"KnifeDefault", "KnifeSword"}));
}

TEST_F(SkinsTest, SettingTheSameItemAgainLeavesOneShotListener)
{
    MakeShooter();
    int shots = 0;
    // A listener that subscribes afresh to every gun it is told about, as the player does.
    shooter->onWeaponSet.Add([&](IGunWeaponItem& item) { item.onShotBullet.Add([&](IBulletItem&, IShotInfo&) { ++shots; }); });
    // Two calls mean two subscriptions on the same gun. If the first survived, a single shot would
    // count as 2.
    shooter->SetWeaponItem(Gun());
    shooter->SetWeaponItem(Gun());
    Target("Target", Engine::Vec3(0.0f, 1.5f, 20.0f), Engine::Vec3(2.0f));
    shooter->CheckClick(RayTo(Engine::Vec3(0.0f, 1.5f, -5.0f), Engine::Vec3(0.0f, 1.5f, 20.0f)));
    ASSERT_TRUE(RunUntil([&] { return shots > 0; }, 1.0f));
    // Extra frames give an unwanted second shot time to show up in the count.
    Frames(5);
    EXPECT_EQ(shots, 1);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
