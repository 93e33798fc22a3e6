/*
 * Checks that the skin catalogue is read correctly from JSON, that faulty entries are reported
 * precisely, that the shipped knife catalogue is complete, and that a saved selection falls back
 * to the default skin when it cannot be used. The catalogue tests write or copy content files into
 * the fixture's store and load them as assets, looking at both the result and the collected
 * errors. The selection test builds its catalogue in code instead and plants values straight into
 * the preference store.
 */
#include "GameContentFixture.h"
#include "LogCapture.h"
#include "SkinsFixture.h"

#include "game/skins/PlayerWeaponsSkinsDataController.h"

#include <set>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

class WeaponSkinCatalogueTest : public GameContentFixture {
protected:
    WeaponSkinCatalogueTest()
        : GameContentFixture("pb_skin_catalogue_tests")
    {
    }
    // Writes the text as a content file and loads it back through the store, so parsing and
    // validation run as for a real asset. The result is null when nothing was loaded or the asset
    // has another type; problems are left in `errors` for the caller to judge.
    std::shared_ptr<WeaponsSkinsConfigs> Read(const std::string& path, const std::string& text,
        std::vector<Engine::ContentError>& errors)
    {
        Write(path, text);
        return std::dynamic_pointer_cast<WeaponsSkinsConfigs>(store->LoadAsset(path, &errors));
    }
};

TEST_F(WeaponSkinCatalogueTest, SkinsReadTheirIconsAndModesAndListByTabInCatalogueOrder)
{
    // The two sprites differ in size, 8 and 16, so a size of 16 on the sword's big icon proves
    // that "Icons#b" was resolved and not its neighbour.
    Write("Icons", R"({"type": "SpriteAtlas", "sprites": [
        {"name": "a", "size": [8, 8], "shapes": [{"type": "circle", "center": [4, 4], "radius": 3, "fill": "#ffffff"}]},
        {"name": "b", "size": [16, 16], "shapes": [{"type": "circle", "center": [8, 8], "radius": 6, "fill": "#ffffff"}]}]})");
    std::vector<Engine::ContentError> errors;
    // KNIFE_DEFAULT gives nothing but its model, so its other values show the defaults. The two
    // EPIC skins stand apart with a RARE one between them, which lets the tab listing prove that
    // it filters and still keeps catalogue order.
    auto configs = Read("Skins", R"({"type": "WeaponsSkinsConfigs", "configsDictionary": {"KNIFE": {"configsDictionary": {
        "KNIFE_DEFAULT": {"assetPath": "M"},
        "KNIFE_SWORD": {"skinType": "EPIC", "miniIconSprite": "Icons#a", "miniShadowIconSprite": "Icons#a",
                        "miniShadowOutlineIconSprite": "Icons#a", "bigIconSprite": "Icons#b",
                        "unlockMode": "BY_LEVELS_COUNT", "unlockValue": 4, "openMode": "BY_SOCIAL_INSTA", "assetPath": "M"},
        "KNIFE_FORK": {"skinType": "RARE", "unlockMode": "BY_ADS_COUNT", "unlockValue": 2, "openMode": "BY_ADS", "assetPath": "M"},
        "KNIFE_JACK": {"skinType": "EPIC", "assetPath": "M"}}}}})",
        errors);
    ASSERT_NE(configs, nullptr);
    // Errors are reported one by one, so a failing run shows the full list and not just its size.
    for (const Engine::ContentError& error : errors) {
        ADD_FAILURE() << error.ToString();
    }
    const WeaponSkinsConfigs& knives = *configs->GetItemConfig(EWeaponId::KNIFE);
    const WeaponSkinConfig& sword = *knives.GetItemConfig(EWeaponSkinId::KNIFE_SWORD);
    EXPECT_EQ(sword.UnlockMode(), EWeaponSkinUnlockMode::BY_LEVELS_COUNT);
    EXPECT_EQ(sword.UnlockValue(), 4);
    EXPECT_EQ(sword.OpenMode(), EWeaponSkinOpenMode::BY_SOCIAL_INSTA);
    EXPECT_EQ(sword.BigIconSprite().Size(), Engine::Vec2(16.0f, 16.0f));
    EXPECT_EQ(sword.MiniIconSprite().name, "a");
    const WeaponSkinConfig& plain = *knives.GetItemConfig(EWeaponSkinId::KNIFE_DEFAULT);
    EXPECT_EQ(plain.SkinType(), EWeaponSkinType::SIMPLE) << "defaults: a simple skin usable from the start";
    EXPECT_EQ(plain.UnlockMode(), EWeaponSkinUnlockMode::NONE);
    EXPECT_EQ(plain.OpenMode(), EWeaponSkinOpenMode::NONE);
    EXPECT_FALSE(plain.MiniIconSprite().IsValid());

    // Collects the ids in the order the catalogue returns them, so the comparisons below check
    // order as well as membership.
    const auto ids = [&](EWeaponSkinType type) {
        std::vector<EWeaponSkinId> found;
        for (const IWeaponSkinConfig* skin : knives.GetItemsConfigs(type)) {
            found.push_back(skin->SkinId());
        }
        return found;
    };
    EXPECT_EQ(ids(EWeaponSkinType::SIMPLE), std::vector<EWeaponSkinId>{EWeaponSkinId::KNIFE_DEFAULT});
    EXPECT_EQ(ids(EWeaponSkinType::RARE), std::vector<EWeaponSkinId>{EWeaponSkinId::KNIFE_FORK});
    EXPECT_EQ(ids(EWeaponSkinType::EPIC), (std::vector<EWeaponSkinId>{EWeaponSkinId::KNIFE_SWORD, EWeaponSkinId::KNIFE_JACK}));
    EXPECT_TRUE(ids(EWeaponSkinType::NONE).empty());
}

TEST_F(WeaponSkinCatalogueTest, ABrokenSkinEntryIsReportedWithItsFileAndField)
{
    // `catalogues` is the inside of the outer configsDictionary, without its braces. `pointer`
    // must match the reported JSON pointer exactly, while `reason` is a fragment that has to occur
    // in the message.
    struct Case {
        const char* name;
        const char* catalogues;
        const char* pointer;
        const char* reason;
    };
    // Every entry has a single fault, because the loop expects exactly one error. The FIREBALL
    // entry, for example, carries a matching weaponId so that the duplicate skin is its one
    // problem, and the error lands on the second catalogue. For the missing model the pointer
    // names the absent assetPath field itself.
    const Case cases[] = {
        {"two skins with one id",
            R"("KNIFE": {"configsDictionary": {"KNIFE_FORK": {"assetPath": "M"}, "KNIFE_JACK": {"skinId": "KNIFE_FORK", "assetPath": "M"}}})",
            "/configsDictionary/KNIFE/configsDictionary/KNIFE_JACK/skinId", "does not match its key"},
        {"one skin in two catalogues",
            R"("KNIFE": {"configsDictionary": {"KNIFE_FORK": {"assetPath": "M"}}},
               "FIREBALL": {"configsDictionary": {"KNIFE_FORK": {"weaponId": "FIREBALL", "assetPath": "M"}}})",
            "/configsDictionary/FIREBALL/configsDictionary/KNIFE_FORK", "both"},
        {"a skin with no model", R"("KNIFE": {"configsDictionary": {"KNIFE_FORK": {"skinType": "RARE"}}})",
            "/configsDictionary/KNIFE/configsDictionary/KNIFE_FORK/assetPath", "gun item template"},
        {"an unlock step of zero",
            R"("KNIFE": {"configsDictionary": {"KNIFE_FORK": {"unlockMode": "BY_LEVELS_COUNT", "unlockValue": 0, "assetPath": "M"}}})",
            "/configsDictionary/KNIFE/configsDictionary/KNIFE_FORK/unlockValue", "at least 1"},
        {"a negative ad count",
            R"("KNIFE": {"configsDictionary": {"KNIFE_FORK": {"unlockMode": "BY_ADS_COUNT", "unlockValue": -2, "assetPath": "M"}}})",
            "/configsDictionary/KNIFE/configsDictionary/KNIFE_FORK/unlockValue", "at least 1"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Engine::ContentError> errors;
        // A file name of its own per case lets the check on `file` prove that the error names this
        // case's content and not an earlier one.
        const std::string path = "Broken" + std::to_string(index++);
        Read(path, std::string(R"({"type": "WeaponsSkinsConfigs", "configsDictionary": {)") + c.catalogues + "}}", errors);
        // An assertion that ends the test, since the lines below read errors[0].
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].file.find(path), std::string::npos) << errors[0].ToString();
        EXPECT_EQ(errors[0].pointer, c.pointer) << errors[0].ToString();
        EXPECT_NE(errors[0].reason.find(c.reason), std::string::npos) << errors[0].ToString();
    }
}

TEST_F(WeaponSkinCatalogueTest, TheShippedKnivesFillThreeTabsWithIconsAndOnlyTheDefaultIsUsableFromTheStart)
{
    // The sprites are copied along with the catalogue because its icon references must resolve for
    // the IsValid checks below.
    Copy(std::filesystem::path(PB_CONTENT_DIR) / "UI" / "Sprites", "UI/Sprites");
    Copy(std::filesystem::path(PB_CONTENT_DIR) / "Configs" / "WeaponsSkinsConfigs.json", "Configs/WeaponsSkinsConfigs.json");
    std::vector<Engine::ContentError> errors;
    auto configs = std::dynamic_pointer_cast<WeaponsSkinsConfigs>(store->LoadAsset("Configs/WeaponsSkinsConfigs", &errors));
    ASSERT_NE(configs, nullptr);
    // The message is evaluated only when the check fails, so errors[0] is not touched while the
    // list is empty.
    EXPECT_TRUE(errors.empty()) << errors[0].ToString();
    const WeaponSkinsConfigs& knives = *configs->GetItemConfig(EWeaponId::KNIFE);
    EXPECT_GE(knives.ItemsCount(), 12);
    EXPECT_EQ(knives.GetItemConfig(0)->SkinId(), EWeaponSkinId::KNIFE_DEFAULT);
    std::set<EWeaponSkinUnlockMode> modes;
    for (int i = 0; i < knives.ItemsCount(); ++i) {
        const WeaponSkinConfig& skin = *knives.GetItemConfig(i);
        SCOPED_TRACE(Engine::EnumNameOrNumber(skin.SkinId()));
        EXPECT_TRUE(skin.MiniIconSprite().IsValid() && skin.MiniShadowIconSprite().IsValid()
            && skin.MiniShadowOutlineIconSprite().IsValid() && skin.BigIconSprite().IsValid());
        // Comparing the two conditions checks both directions: the first skin must be free, and no
        // later skin may be.
        EXPECT_EQ(skin.UnlockMode() == EWeaponSkinUnlockMode::NONE, i == 0);
        modes.insert(skin.UnlockMode());
    }
    EXPECT_EQ(modes.size(), 3u) << "free, by levels and by ads";
    for (EWeaponSkinType type : {EWeaponSkinType::SIMPLE, EWeaponSkinType::RARE, EWeaponSkinType::EPIC}) {
        EXPECT_GE(knives.GetItemsConfigs(type).size(), 3u) << Engine::EnumNameOrNumber(type);
    }
}

class SelectedSkinTest : public SkinsFixture {};

TEST_F(SelectedSkinTest, ASavedSkinThatIsNoSkinOfTheWeaponReadsAsTheDefaultWithALogLine)
{
    // The catalogue holds two skins on purpose, so that another valid knife id can be saved that
    // is missing from it.
    SetKnives({Skin(EWeaponSkinId::KNIFE_DEFAULT), Skin(EWeaponSkinId::KNIFE_FORK)});
    PlayerWeaponsSkinsDataController selection;
    selection.Initialize(&catalogues);
    struct Case {
        const char* name;
        std::function<void()> save;
        EWeaponSkinId read;
        const char* logged; // the line that says why, "" for none
    };
    constexpr const char* NoSkin = "PlayerWeaponsSkinsDataController -> GetSelectedSkin -> saved skin";
    // The selection is stored as a number: 101 reads back as KNIFE_FORK, while 99999, 113 and 200
    // give the default and a log line. Nothing saved is a normal state and stays silent. Text
    // under the key is reported with a different line, about the stored value itself. The cases
    // share one key, so each step replaces what the one before left.
    const std::vector<Case> cases = {
        {"a skin of the catalogue", [&] { prefs->SetInt("player_weapons_selected_id_KNIFE", 101); }, EWeaponSkinId::KNIFE_FORK, ""},
        {"nothing saved", [&] { prefs->DeleteKey("player_weapons_selected_id_KNIFE"); }, EWeaponSkinId::KNIFE_DEFAULT, ""},
        {"an id out of range", [&] { prefs->SetInt("player_weapons_selected_id_KNIFE", 99999); }, EWeaponSkinId::KNIFE_DEFAULT, NoSkin},
        {"a knife skin missing from the catalogue", [&] { prefs->SetInt("player_weapons_selected_id_KNIFE", 113); },
            EWeaponSkinId::KNIFE_DEFAULT, NoSkin},
        {"another weapon's skin", [&] { prefs->SetInt("player_weapons_selected_id_KNIFE", 200); }, EWeaponSkinId::KNIFE_DEFAULT, NoSkin},
        {"a corrupt value, text where the id is kept", [&] { prefs->SetString("player_weapons_selected_id_KNIFE", "sword"); },
            EWeaponSkinId::KNIFE_DEFAULT, "value \"player_weapons_selected_id_KNIFE\" holds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.save();
        // The capture opens after the save, so the counts cover the read alone.
        Engine::Testing::LogCapture log;
        EXPECT_EQ(selection.GetSelectedSkin(EWeaponId::KNIFE), c.read);
        if (std::string_view(c.logged).empty()) {
            EXPECT_EQ(log.Count(NoSkin), 0);
        } else {
            // Exactly one line: a bad value must be explained, but not repeated within a single
            // read.
            EXPECT_EQ(log.Count(c.logged), 1);
        }
    }
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
