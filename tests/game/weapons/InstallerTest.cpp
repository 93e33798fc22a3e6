/*
 * Composes the weapons from the game's own content and installer, then plays one knife throw from
 * click to hit. The fixture copies the game's weapon, bullet and sprite content into the test's
 * content and sets up the saved preferences and the animation system. The installer reads its
 * configuration paths, binds its services into a container, and the container is composed before
 * the player's gun is injected and initialized. A second test leaves the configuration out and
 * expects composing to fail.
 */
#include "GameContentFixture.h"
#include "TempFolder.h"

#include "engine/asset/Archive.h"
#include "engine/di/CompositionError.h"
#include "engine/di/Container.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/World.h"
#include "game/installers/GamePlayerWeaponsInstaller.h"
#include "game/skins/IPlayerWeaponsSkinsDataController.h"
#include "game/skins/IWeaponsSkinsController.h"
#include "game/weapons/WeaponsRegistration.h"
#include "game/weapons/bullets/BulletsController.h"
#include "game/weapons/bullets/IBulletsConfigs.h"
#include "game/weapons/guns/BaseGunWeaponItem.h"
#include "game/weapons/guns/PlayerGunWeaponController.h"
#include "ui/controls/UIGameClickControls.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/prefs/KeyValueStore.h"

#include <filesystem>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// The game's own gun and bullet content, composed as the game scene composes it.
class WeaponsInstallerTest : public GameContentFixture {
protected:
    WeaponsInstallerTest()
        : GameContentFixture("pb_weapons_installer_tests")
    {
        // Component and asset types are registered first, so that the templates and configurations
        // copied below can be read by type name.
        RegisterWeaponsComponents(components);
        RegisterWeaponsAssetTypes(assetTypes);
        const std::filesystem::path content(PB_CONTENT_DIR);
        for (const char* folder : {"Weapons", "Bullets"}) {
            Copy(content / folder, folder);
        }
        Copy(content / "Configs" / "BulletsConfigs.json", "Configs/BulletsConfigs.json");
        Copy(content / "Configs" / "WeaponsSkinsConfigs.json", "Configs/WeaponsSkinsConfigs.json");
        Copy(content / "UI" / "Sprites", "UI/Sprites");
        Write("Test/Player", R"({"type": "Template", "name": "Player", "layer": 8,
            "components": [{"type": "PlayerGunWeaponController", "itemsRoot": "WeaponRoot"}],
            "children": [{"name": "WeaponRoot", "position": [0, 1.5, 0], "layer": 8}]})");
        _prefs = std::make_unique<Engine::KeyValueStore>(_prefsDirectory.Path());
        // Preferences are reached through a global pointer. An empty folder of their own means no
        // earlier skin choice can replace the default one.
        Engine::KeyValueStore::SetCurrent(_prefs.get());
        _animation = std::make_unique<Engine::AnimationSystem>();
    }
    ~WeaponsInstallerTest() override
    {
        // Cleared while the store still exists, since members are destroyed only after this body
        // has run.
        Engine::KeyValueStore::SetCurrent(nullptr);
        _animation.reset();
    }

    // Declared before the store that uses it, so it is destroyed after it.
    Engine::Testing::TempFolder _prefsDirectory{"pb_weapons_installer_prefs"};
    std::unique_ptr<Engine::KeyValueStore> _prefs;
    std::unique_ptr<Engine::AnimationSystem> _animation;
};

TEST_F(WeaponsInstallerTest, TheGamesKnifeThrowerHitsWhatTheTapAimedAt)
{
    Engine::SceneObject& root = GetWorld().CreateHeldObject("GameContext", GetWorld().PersistentScene());
    auto& installer = root.AddComponent<GamePlayerWeaponsInstaller>();
    const nlohmann::json fields = {
        {"bulletsConfigs", "Configs/BulletsConfigs"}, {"weaponsSkinsConfigs", "Configs/WeaponsSkinsConfigs"}};
    // Feeds the installer the two paths through an archive, as a scene file would, so its field
    // names are tested along with its bindings.
    Engine::ReadArchive reader(fields, "content/Scenes/Game.json", "", {store.get()});
    installer.Visit(reader);
    ASSERT_FALSE(reader.HasErrors());
    auto& clicks = GetWorld().CreateObject("Controls").AddComponent<UIGameClickControls>();

    Engine::Di::Container container("Game", nullptr, &root);
    installer.InstallBindings(container);
    // The click controls are bound by the test and not by the installer, and this has to happen
    // before Compose.
    container.BindAll<UIGameClickControls>().FromInstance(&clicks);
    container.Compose();
    // The root stays held while its fields are read and the container is composed, and is let go
    // only when the services exist.
    GetWorld().Release(root);
    ASSERT_NE(container.TryResolve<IBulletsConfigs>(), nullptr);
    ASSERT_NE(container.TryResolve<IPlayerWeaponsSkinsDataController>(), nullptr);
    ASSERT_NE(container.TryResolve<IWeaponsSkinsController>(), nullptr);
    ASSERT_NE(BulletsController::Instance(), nullptr);

    auto* gun = Instantiate("Test/Player").GetComponent<PlayerGunWeaponController>();
    ASSERT_NE(gun, nullptr);
    // Injection comes before Initialize, so the gun has its services when it starts to set itself
    // up.
    container.InjectComponent(*gun);
    gun->Initialize();
    gun->SetActive(true, false);
    auto* item = dynamic_cast<BaseGunWeaponItem*>(gun->GetCurrentWeaponItem());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->SkinId(), EWeaponSkinId::KNIFE_DEFAULT) << "the default weapon in its default skin";

    // A crate on the Item layer, which the game's knife sweeps.
    Engine::SceneObject& crate = GetWorld().CreateObject("Crate");
    crate.SetLayer(12);
    // The crate sits at the height of the weapon root and on the line of the click below. Its size
    // of 1 puts the front face at z = 7.5.
    crate.GetTransform().SetPosition(Engine::Vec3(0.0f, 1.5f, 8.0f));
    crate.AddComponent<Engine::BoxCollider>().SetSize(Engine::Vec3(1.0f));
    int hits = 0;
    gun->onBulletHit.Add([&](IBulletItem& bullet, IShotInfo& shot) {
        ++hits;
        EXPECT_EQ(bullet.GetBulletId(), EBulletId::KNIFE_DEFAULT);
        // A failed ASSERT leaves only this callback, which is enough to keep the next line from
        // reading an empty hit.
        ASSERT_TRUE(shot.GetHitRaycastHit().has_value());
        EXPECT_EQ(shot.GetHitRaycastHit()->collider.Get()->Owner().Name(), "Crate");
    });
    gun->CheckClick(Engine::Ray{Engine::Vec3(0.0f, 1.5f, -5.0f), Engine::Vec3(0.0f, 0.0f, 1.0f)});
    // Stops at the first hit or after 100 frames, so a knife that misses fails the count below and
    // does not hang the test.
    for (int i = 0; i < 100 && hits == 0; ++i) {
        RunFrames(1);
    }
    EXPECT_EQ(hits, 1);
    // Torn down while the world, the preferences and the animation system are all still there.
    container.TearDown();
}

TEST_F(WeaponsInstallerTest, AMissingConfigurationIsACompositionError)
{
    Engine::SceneObject& root = GetWorld().CreateHeldObject("GameContext", GetWorld().PersistentScene());
    auto& installer = root.AddComponent<GamePlayerWeaponsInstaller>();
    Engine::Di::Container container("Game", nullptr, &root);
    // The installer's fields were never read, so it has no configuration paths. Installing still
    // has to succeed; the error belongs to Compose.
    installer.InstallBindings(container);
    EXPECT_THROW(container.Compose(), Engine::Di::CompositionError);
    // EXPECT_THROW lets the test go on after a failure, so the held root is released either way.
    GetWorld().Release(root);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
