/*
 * Loads bullet and skin configurations from JSON text and checks what comes out: values, defaults,
 * reported errors and the order of entries. The Read helper writes the text into the test's
 * content and loads it back through the asset store, so the real loading path is under test. The
 * last test leaves assets aside and checks how the chosen skin is saved in a key-value store and
 * announced by an event.
 */
#include "TempFolder.h"
#include "WeaponsFixture.h"

#include "engine/prefs/KeyValueStore.h"
#include "game/skins/PlayerWeaponsSkinsDataController.h"

#include <filesystem>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

class ConfigsTest : public WeaponsFixture {
protected:
    // Returns null both when the load gives nothing and when the asset is not a T, so callers
    // check the pointer before using it. Load errors go into the caller's vector.
    template <class T>
    std::shared_ptr<T> Read(const std::string& path, const std::string& text, std::vector<Engine::ContentError>& errors)
    {
        Write(path, text);
        return std::dynamic_pointer_cast<T>(store->LoadAsset(path, &errors));
    }
};

TEST_F(ConfigsTest, BulletConfigurationsReadWithDefaultsAndLayerLists)
{
    std::vector<Engine::ContentError> errors;
    // The mask comes in two forms here: a list sets one bit for each layer named, while a plain
    // number is the mask itself. The 6 below therefore stays 6, which has two bits set, and is not
    // read as layer 6.
    auto configs = Read<BulletsConfigs>("Configs/Bullets", R"({"type": "BulletsConfigs", "configsDictionary": {
        "KNIFE_DEFAULT": {"moveSpeed": 25, "collisionLayerMask": [0, 12, 14, 15], "damage": -1,
                          "hitEffectId": "HIT_KNIFE_DEFAULT", "assetPath": "Bullets/KnifeDefault"},
        "FIREBALL_DEFAULT": {"collisionLayerMask": 6}}})", errors);
    ASSERT_NE(configs, nullptr);
    EXPECT_TRUE(errors.empty());

    const IBulletConfig* knife = configs->GetItemConfig(EBulletId::KNIFE_DEFAULT);
    ASSERT_NE(knife, nullptr);
    EXPECT_EQ(knife->GetItemId(), EBulletId::KNIFE_DEFAULT) << "the key gives the id";
    EXPECT_FLOAT_EQ(knife->GetMoveSpeed(), 25.0f);
    // Neither life time nor radius is in the JSON, so 10 and 0.25 are the defaults. The damage of
    // -1 is an accepted value and raises no error.
    EXPECT_FLOAT_EQ(knife->GetLifeTime(), 10.0f);
    EXPECT_FLOAT_EQ(knife->GetCollisionRadius(), 0.25f);
    EXPECT_EQ(knife->GetCollisionLayerMask(), Engine::LayerBit(0) | Engine::LayerBit(12) | Engine::LayerBit(14) | Engine::LayerBit(15));
    EXPECT_FLOAT_EQ(knife->GetDamage(), -1.0f);
    EXPECT_EQ(knife->HitEffectId(), EEffectId::HIT_KNIFE_DEFAULT);
    EXPECT_EQ(knife->GetShotSoundId(), ESoundId::NONE);
    EXPECT_EQ(knife->GetAssetPath(), "Bullets/KnifeDefault");
    EXPECT_EQ(configs->GetItemConfig(EBulletId::FIREBALL_DEFAULT)->GetCollisionLayerMask(), 6u);
    EXPECT_EQ(configs->GetItemConfig(EBulletId::SPLITTER_DEFAULT), nullptr);
}

TEST_F(ConfigsTest, BadBulletValuesAreReportedAndTheDefaultsKept)
{
    // One bad entry: the JSON body stored under the KNIFE_DEFAULT key, and a piece of text the
    // first error must contain.
    struct Case {
        const char* name;
        const char* entry;
        const char* reported;
    };
    const std::vector<Case> cases = {
        {"a negative speed", R"({"moveSpeed": -3})", "moveSpeed"},
        {"a negative radius", R"({"collisionRadius": -0.1})", "collisionRadius"},
        {"a layer out of range", R"({"collisionLayerMask": [0, 40]})", "collisionLayerMask"},
        {"an id that is not its key", R"({"itemId": "FIREBALL_DEFAULT"})", "does not match"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Engine::ContentError> errors;
        // Each case gets a path of its own, Configs/Bad0, Configs/Bad1 and so on, so no case can
        // be answered with an asset loaded for another.
        auto configs = Read<BulletsConfigs>("Configs/Bad" + std::to_string(index++),
            std::string(R"({"type": "BulletsConfigs", "configsDictionary": {"KNIFE_DEFAULT": )") + c.entry + "}}", errors);
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors[0].ToString().find(c.reported), std::string::npos) << errors[0].ToString();
        // A bad entry may cost the whole asset or just the knife, so both are checked for null. If
        // the knife is there, its speed and radius must not be negative.
        if (configs != nullptr && configs->GetItemConfig(EBulletId::KNIFE_DEFAULT) != nullptr) {
            const IBulletConfig& knife = *configs->GetItemConfig(EBulletId::KNIFE_DEFAULT);
            EXPECT_GE(knife.GetMoveSpeed(), 0.0f);
            EXPECT_GE(knife.GetCollisionRadius(), 0.0f);
        }
    }
}

TEST_F(ConfigsTest, SkinCataloguesKeepTheirAuthoredOrder)
{
    std::vector<Engine::ContentError> errors;
    // The keys are deliberately out of alphabetical order: sorting them would put KNIFE_DEFAULT
    // before KNIFE_FORK and fail the index checks below.
    auto configs = Read<WeaponsSkinsConfigs>("Configs/Skins", R"({"type": "WeaponsSkinsConfigs", "configsDictionary": {
        "KNIFE": {"configsDictionary": {"KNIFE_FORK": {"assetPath": "A"}, "KNIFE_DEFAULT": {"assetPath": "B"},
                                        "KNIFE_JACK": {"assetPath": "C"}}}}})", errors);
    ASSERT_NE(configs, nullptr);
    EXPECT_TRUE(errors.empty());
    const WeaponSkinsConfigs* knives = configs->GetItemConfig(EWeaponId::KNIFE);
    ASSERT_NE(knives, nullptr);
    ASSERT_EQ(knives->ItemsCount(), 3);
    EXPECT_EQ(knives->GetItemConfig(0)->SkinId(), EWeaponSkinId::KNIFE_FORK);
    EXPECT_EQ(knives->GetItemConfig(1)->SkinId(), EWeaponSkinId::KNIFE_DEFAULT);
    // The entry itself names no weapon; the id comes from the outer KNIFE key.
    EXPECT_EQ(knives->GetItemConfig(1)->WeaponId(), EWeaponId::KNIFE);
    EXPECT_EQ(knives->GetItemConfig(EWeaponSkinId::KNIFE_JACK)->GetAssetPath(), "C");
    // Valid indexes run from 0 to 2, so -1 and 3 are the nearest ones outside and both give null.
    EXPECT_EQ(knives->GetItemConfig(-1), nullptr);
    EXPECT_EQ(knives->GetItemConfig(knives->ItemsCount()), nullptr);
    EXPECT_EQ(configs->GetItemConfig(EWeaponId::FIREBALL), nullptr);
}

TEST_F(ConfigsTest, TheChosenSkinIsTheDefaultUntilOneIsSavedAndChoosingRaisesOnceAfterSaving)
{
    const Engine::Testing::TempFolder directory("pb_weapons_skins_prefs");
    Engine::KeyValueStore prefs(directory.Path());
    // The data controller is handed no store, so it depends on the current one, which must be set
    // before the first read.
    Engine::KeyValueStore::SetCurrent(&prefs);
    PlayerWeaponsSkinsDataController data;

    EXPECT_EQ(data.GetSelectedSkin(EWeaponId::KNIFE), EWeaponSkinId::KNIFE_DEFAULT);
    EXPECT_EQ(data.GetSelectedSkin(EWeaponId::FIREBALL), EWeaponSkinId::FIREBALL_DEFAULT);
    std::vector<EWeaponSkinId> raised;
    data.onSetSelectedSkin.Add([&](EWeaponId weapon, EWeaponSkinId skin) {
        EXPECT_EQ(weapon, EWeaponId::KNIFE);
        EXPECT_EQ(data.GetSelectedSkin(EWeaponId::KNIFE), skin) << "saved before the event";
        raised.push_back(skin);
    });
    data.SetSelectedSkin(EWeaponId::KNIFE, EWeaponSkinId::KNIFE_FORK);
    EXPECT_EQ(raised, std::vector<EWeaponSkinId>{EWeaponSkinId::KNIFE_FORK});
    // The choice is saved as the skin's number under a key ending in the weapon's name. Changing
    // either would lose choices already saved.
    EXPECT_EQ(prefs.GetInt("player_weapons_selected_id_KNIFE", 0), 101);
    EXPECT_EQ(data.GetSelectedSkin(EWeaponId::FIREBALL), EWeaponSkinId::FIREBALL_DEFAULT) << "per weapon";

    // The store is a local of this test, so the global pointer is cleared before it goes out of
    // scope.
    Engine::KeyValueStore::SetCurrent(nullptr);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
