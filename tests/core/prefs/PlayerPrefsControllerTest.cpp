/*
 * Pins down how PlayerPrefsController names keys, stores values and saves them. Its static calls
 * act on the current KeyValueStore, which the fixture creates in a temporary directory, so the
 * tests write through the controller and read back through the store or through the controller
 * itself. Persistence is checked by opening a second store on the same directory, which sees only
 * what was saved. Key naming needs no store and is tested without the fixture.
 */
#include "core/prefs/PlayerPrefsController.h"

#include "TempFolder.h"

#include "engine/prefs/KeyValueStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Quillmont::Tools {
namespace {

namespace fs = std::filesystem;
using Engine::KeyValueStore;
using Key = EPlayerPrefsKey;
using Prefs = PlayerPrefsController;

// A current store in a fresh data directory; `Reopen()` reads the directory as the next
// start of the game would.
class PlayerPrefsControllerTest : public ::testing::Test {
protected:
    PlayerPrefsControllerTest()
    {
        _store = std::make_unique<KeyValueStore>(_directory.Path());
        // The controller's static functions take no store, so this is what directs them to the
        // test's directory.
        KeyValueStore::SetCurrent(_store.get());
    }
    ~PlayerPrefsControllerTest() override
    {
        _store.reset();
    }

    KeyValueStore& Store() { return *_store; }
    // The new store is independent of the one in use, so changes not yet saved are invisible to
    // it.
    [[nodiscard]] std::unique_ptr<KeyValueStore> Reopen() const
    {
        return std::make_unique<KeyValueStore>(_directory.Path());
    }

private:
    // Declared before the store, so the directory outlives the store that works in it.
    Engine::Testing::TempFolder _directory{"pb-player-prefs"};
    std::unique_ptr<KeyValueStore> _store;
};

TEST(PlayerPrefsKeyTest, KeyIsTheMemberNameThenTheVerbatimPostfix)
{
    struct Case {
        Key key;
        std::string postfix;
        std::string expected;
    };
    // A postfix is joined with one underscore and is not trimmed, escaped or checked: a single
    // space gives "game_levels_completed_ ", and spaces, punctuation and non-ASCII bytes pass
    // through. An empty postfix adds no underscore, so it gives the same key as leaving the
    // postfix out.
    const std::vector<Case> cases{
        {Key::player_money, "", "player_money"},
        {Key::game_levels_started, "SIMPLE", "game_levels_started_SIMPLE"},
        {Key::player_level_current, "SIMPLE", "player_level_current_SIMPLE"},
        {Key::game_level_completed, "Desert Level 3", "game_level_completed_Desert Level 3"},
        {Key::game_location_completed, "Caf\xC3\xA9, #1!", "game_location_completed_Caf\xC3\xA9, #1!"},
        {Key::player_weapons_unlocked, "PISTOL_GOLD", "player_weapons_unlocked_PISTOL_GOLD"},
        {Key::player_weapons_selected_id, "7", "player_weapons_selected_id_7"},
        {Key::game_levels_completed, " ", "game_levels_completed_ "},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Prefs::GetKey(test.key, test.postfix), test.expected);
    }
    EXPECT_EQ(Prefs::GetKey(Key::player_money), "player_money");
}

TEST(PlayerPrefsKeyTest, EveryMemberHasItsOwnName)
{
    std::set<std::string_view> names;
    // The range is written by hand and has to grow with the enum, together with the count at the
    // end.
    for (int value = 0; value <= 20; ++value) {
        const auto key = static_cast<Key>(value);
        const std::string_view name = Engine::EnumName(key);
        EXPECT_FALSE(name.empty()) << value;
        // The name must lead back to the same member, so stored keys can be traced to the enum.
        EXPECT_EQ(Engine::EnumFromName<Key>(name), key) << name;
        names.insert(name);
    }
    // The set drops duplicates, so 21 entries for the values 0 to 20 mean that no two members
    // share a name. Two that did would overwrite each other's stored value.
    EXPECT_EQ(names.size(), 21u);
}

// A string literal converts to bool silently; these overloads must not swallow a postfix.
template <class Postfix>
concept SetBoolTakesPostfixAsValue = requires(Postfix postfix) {
    Prefs::SetBool(Key::player_weapons_opened, postfix);
};
template <class Postfix>
concept GetBoolTakesPostfixAsDefault = requires(Postfix postfix) {
    Prefs::GetBool(Key::player_weapons_opened, postfix);
};
// Checked at compile time. A pointer converts to bool by a built-in conversion, which overload
// resolution prefers to building a string object, so a bool overload that accepted pointers would
// take a literal postfix as the value true.
static_assert(!SetBoolTakesPostfixAsValue<const char*>);
static_assert(!GetBoolTakesPostfixAsDefault<const char*>);

TEST_F(PlayerPrefsControllerTest, EveryOverloadWritesUnderTheKeyGetKeyNames)
{
    Prefs::SetString(Key::app_remote_config, "SIMPLE", "with postfix");
    Prefs::SetString(Key::app_remote_config, "bare");
    Prefs::SetInt(Key::game_level_completed, "Desert Level 3", 2);
    Prefs::SetInt(Key::player_money, 6);
    Prefs::SetFloat(Key::player_weapons_unlock_value, "PISTOL", 1.5f);
    // Writes to the key that held the integer 6 just before. A key has one value whatever its
    // type, so the later write wins.
    Prefs::SetFloat(Key::player_money, 2.5f);
    Prefs::SetBool(Key::player_weapons_opened, "PISTOL_GOLD", true);
    Prefs::SetBool(Key::settings_sounds_enable, false);
    // A key given as text skips the enum naming and is used unchanged.
    Prefs::SetInt("raw key, used as is!", 3);

    // Reads the store directly, so the exact key names are tested and not merely that setters and
    // getters agree. The fallbacks differ from the written values, so a missing key cannot pass as
    // a match.
    EXPECT_EQ(Store().GetString("app_remote_config_SIMPLE"), "with postfix");
    EXPECT_EQ(Store().GetString("app_remote_config"), "bare");
    EXPECT_EQ(Store().GetInt("game_level_completed_Desert Level 3", -1), 2);
    EXPECT_EQ(Store().GetFloat("player_weapons_unlock_value_PISTOL", -1.0f), 1.5f);
    EXPECT_EQ(Store().GetFloat("player_money", -1.0f), 2.5f) << "a float replaces the int";
    // Booleans are kept as integers, so the stored true reads as 1.
    EXPECT_EQ(Store().GetInt("player_weapons_opened_PISTOL_GOLD", -1), 1);
    EXPECT_FALSE(Store().HasKey("player_weapons_opened")) << "the postfix went to the bool overload";
    EXPECT_EQ(Store().GetInt("settings_sounds_enable", -1), 0);
    EXPECT_EQ(Store().GetInt("raw key, used as is!", -1), 3);

    EXPECT_EQ(Prefs::GetString(Key::app_remote_config, "SIMPLE", "none"), "with postfix");
    // With an empty postfix, the fallback can be given while still addressing the bare key.
    EXPECT_EQ(Prefs::GetString(Key::app_remote_config, "", "none"), "bare");
    EXPECT_EQ(Prefs::GetString("app_remote_config_SIMPLE", "none"), "with postfix");
    EXPECT_EQ(Prefs::GetInt(Key::game_level_completed, "Desert Level 3", 0), 2);
    EXPECT_EQ(Prefs::GetInt("raw key, used as is!", 0), 3);
    EXPECT_EQ(Prefs::GetFloat(Key::player_weapons_unlock_value, "PISTOL", 0.0f), 1.5f);
    EXPECT_EQ(Prefs::GetFloat(Key::player_money, 0.0f), 2.5f);
    EXPECT_EQ(Prefs::GetFloat("player_money", 0.0f), 2.5f);
    EXPECT_TRUE(Prefs::GetBool(Key::player_weapons_opened, "PISTOL_GOLD", false));
    EXPECT_TRUE(Prefs::GetBool("player_weapons_opened_PISTOL_GOLD", false));
    // The fallback is the opposite of the stored value, so the result can only come from the
    // store.
    EXPECT_FALSE(Prefs::GetBool(Key::settings_sounds_enable, true));
    EXPECT_TRUE(Prefs::HasKey(Key::game_level_completed, "Desert Level 3"));
    EXPECT_TRUE(Prefs::HasKey("raw key, used as is!"));

    Prefs::DeleteKey(Key::game_level_completed, "Desert Level 3");
    Prefs::DeleteKey(Key::app_remote_config);
    Prefs::DeleteKey("raw key, used as is!");
    EXPECT_FALSE(Prefs::HasKey(Key::game_level_completed, "Desert Level 3"));
    EXPECT_FALSE(Prefs::HasKey(Key::app_remote_config));
    EXPECT_FALSE(Prefs::HasKey("raw key, used as is!"));
    // Deleting the bare key must leave the same member's key with a postfix in place.
    EXPECT_TRUE(Prefs::HasKey(Key::app_remote_config, "SIMPLE"));
}

TEST_F(PlayerPrefsControllerTest, BooleansAreTheIntegersOneAndZeroAndAnyNonZeroReadsTrue)
{
    Prefs::SetBool(Key::app_rate_us_success, true);
    EXPECT_EQ(Prefs::GetInt(Key::app_rate_us_success, -1), 1);
    Prefs::SetBool(Key::app_rate_us_success, false);
    EXPECT_EQ(Prefs::GetInt(Key::app_rate_us_success, -1), 0);
    EXPECT_FALSE(Prefs::GetBool(Key::app_rate_us_success, true));

    // Reading tests for non-zero and not for one, so 7 and -1 both count as true.
    Prefs::SetInt(Key::settings_vibration_enable, 7);
    EXPECT_TRUE(Prefs::GetBool(Key::settings_vibration_enable, false));
    Prefs::SetInt(Key::settings_vibration_enable, -1);
    EXPECT_TRUE(Prefs::GetBool(Key::settings_vibration_enable, false));

    // Both fallbacks are tried, because a getter that returned a fixed value would pass with one
    // of them.
    for (const bool fallback : {false, true}) {
        EXPECT_EQ(Prefs::GetBool(Key::settings_sounds_enable, fallback), fallback) << "absent";
        // The text "1" is not converted to a number; a value of another type is treated like an
        // absent one.
        Prefs::SetString(Key::settings_sounds_enable, "1");
        EXPECT_EQ(Prefs::GetBool(Key::settings_sounds_enable, fallback), fallback) << "not an integer";
        // Removes the text again, so that the second pass also starts with the key absent.
        Prefs::DeleteKey(Key::settings_sounds_enable);
    }
}

TEST_F(PlayerPrefsControllerTest, AutoSaveReachesTheNextStartAndPlainWritesDoNot)
{
    struct Case {
        const char* name;
        std::function<void(bool autoSave)> write;
        // Receives a freshly opened store and tells whether the write has reached the disk.
        std::function<bool(const KeyValueStore& nextStart)> written;
    };
    // The order matters, because the cases share one store. DeleteKey needs the player_money saved
    // by the first case, and Clear needs the player_level_current_SIMPLE saved by the second;
    // without them their checks would already hold before anything was saved.
    const std::vector<Case> cases{
        {"SetInt", [](bool save) { Prefs::SetInt(Key::player_money, 5, save); },
            [](const KeyValueStore& s) { return s.GetInt("player_money", 0) == 5; }},
        {"SetInt postfix", [](bool save) { Prefs::SetInt(Key::player_level_current, "SIMPLE", 4, save); },
            [](const KeyValueStore& s) { return s.GetInt("player_level_current_SIMPLE", 0) == 4; }},
        {"SetFloat", [](bool save) { Prefs::SetFloat("volume", 0.25f, save); },
            [](const KeyValueStore& s) { return s.GetFloat("volume", 0.0f) == 0.25f; }},
        {"SetString", [](bool save) { Prefs::SetString(Key::app_remote_config, "{}", save); },
            [](const KeyValueStore& s) { return s.GetString("app_remote_config") == "{}"; }},
        {"SetBool postfix",
            [](bool save) { Prefs::SetBool(Key::player_weapons_unlocked, "PISTOL_GOLD", true, save); },
            [](const KeyValueStore& s) { return s.GetInt("player_weapons_unlocked_PISTOL_GOLD", 0) == 1; }},
        {"DeleteKey", [](bool save) { Prefs::DeleteKey(Key::player_money, save); },
            [](const KeyValueStore& s) { return !s.HasKey("player_money"); }},
        {"Clear", [](bool save) { Prefs::Clear(save); },
            [](const KeyValueStore& s) { return !s.HasKey("player_level_current_SIMPLE"); }},
    };

    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The same write is made twice. After the first, a new store must still show the old
        // state: for SetInt that is the fallback 0 and not 5, for DeleteKey the key that is still
        // there. Only the second, with the save, may change it.
        test.write(false);
        EXPECT_FALSE(test.written(*Reopen())) << "written without a save";
        test.write(true);
        EXPECT_TRUE(test.written(*Reopen()));
    }

    Prefs::SetInt(Key::app_rate_us_level_next, 12);
    // Save also carries out an earlier write that was made without saving.
    Prefs::Save();
    EXPECT_EQ(Reopen()->GetInt("app_rate_us_level_next", 0), 12);
}

TEST_F(PlayerPrefsControllerTest, AfterClearTheNextStartIsAFirstStart)
{
    Prefs::SetInt(Key::player_money, 100);
    Prefs::SetInt(Key::player_level_current, "SIMPLE", 3);
    Prefs::SetInt(Key::game_levels_started, 9);
    Prefs::SetBool(Key::settings_sounds_enable, false);
    Prefs::SetBool(Key::settings_vibration_enable, false);
    // Saved, so that the directory holds data which Clear has to remove. The key belongs to no
    // enum member, which shows that Clear empties the whole store and not just the known keys.
    Prefs::SetString("someone else's key", "x", true);

    Prefs::Clear(true);

    // Run twice, first on the store that was cleared and then on one opened afterwards.
    auto expectFirstStart = [] {
        EXPECT_EQ(Prefs::GetInt(Key::player_money, 0), 0);
        EXPECT_EQ(Prefs::GetInt(Key::player_level_current, "SIMPLE", 0), 0);
        EXPECT_EQ(Prefs::GetInt(Key::game_levels_started, 0), 0);
        // Both settings were stored as false, so reading true proves that the fallback was used.
        EXPECT_TRUE(Prefs::GetBool(Key::settings_sounds_enable, true));
        EXPECT_TRUE(Prefs::GetBool(Key::settings_vibration_enable, true));
        EXPECT_FALSE(Prefs::HasKey("someone else's key"));
    };
    expectFirstStart();

    auto nextStart = Reopen();
    // Points the controller at the reopened store; otherwise the second check would only repeat
    // the first.
    KeyValueStore::SetCurrent(nextStart.get());
    expectFirstStart();
}

} // namespace
} // namespace Quillmont::Tools
