/*
 * Plays the weapon skin unlock screen against the real unlock rules and skin selection, while the
 * ads, remote values and message popup are under the test's control. The rules and the selection
 * share one catalogue, and the screen is given both of them. A tap asks for an ad, the test ends
 * it through ads.pending, and the outcome is read from the unlock progress, the selected skin, the
 * recorded messages and the screen state. The preference store is set through a static call, so
 * the fixture makes it current before spawning the screen and clears it at the end.
 */
#include "../screens/ScreenFixture.h"

#include "ScriptedRewardedAds.h"
#include "TempFolder.h"

#include "engine/prefs/KeyValueStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/levels/game/IMessagePopup.h"
#include "game/skins/IWeaponSkinUnlockConfigs.h"
#include "game/skins/PlayerWeaponsSkinsDataController.h"
#include "game/skins/WeaponSkinUnlockController.h"
#include "game/skins/WeaponSkinUnlockDataController.h"
#include "game/skins/WeaponsSkinsConfigs.h"
#include "ui/skins/SkinScreenButtons.h"
#include "ui/skins/UIWeaponSkinUnlockScreen.h"

#include <gtest/gtest.h>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

using Id = EWeaponSkinId;

/// Messages shown, in order.
class RecordingMessagePopup final : public IMessagePopup, public Engine::Lifetime {
public:
    std::vector<std::string> messages;
    // The callback is dropped, so nothing that waits for the popup to be dismissed would ever
    // continue here.
    void DoShow(const std::string& message, bool /*force*/, std::function<void()> /*callback*/) override { messages.push_back(message); }
};

// A boost is worth one step, which is a third of the way for the jack with its three levels.
class FixedUnlockConfigs final : public IWeaponSkinUnlockConfigs {
public:
    [[nodiscard]] int game_weapons_skins_boost_power() const override { return 1; }
    [[nodiscard]] std::string social_insta_page() const override { return {}; }
};

/// The game's unlock screen over the real unlock rules, a knife catalogue of the default knife,
/// a fork (one level, opened by an ad) and a jack (three levels, no opening), and ads the test
/// ends.
class WeaponSkinUnlockScreenTest : public ScreenFixture {
protected:
    // Members are initialised in the order they are declared, so prefs exists before screen. The
    // comma expression then makes the store current before the template is spawned, and yields the
    // spawned screen as its value.
    WeaponSkinUnlockScreenTest()
        : prefs(_folder.Path())
        , screen((Engine::KeyValueStore::SetCurrent(&prefs),
              *SpawnContent("UI/Screens/WeaponSkinUnlockScreen").GetComponent<UIWeaponSkinUnlockScreen>()))
    {
        WeaponSkinsConfigs knives;
        // Each tuple holds the skin id, the unlock mode, the number of steps and the open mode.
        // All three skins share one asset path, so the tests tell them apart by id.
        for (auto [id, mode, steps, open] : {std::tuple{Id::KNIFE_DEFAULT, EWeaponSkinUnlockMode::NONE, 1, EWeaponSkinOpenMode::NONE},
                 std::tuple{Id::KNIFE_FORK, EWeaponSkinUnlockMode::BY_LEVELS_COUNT, 1, EWeaponSkinOpenMode::BY_ADS},
                 std::tuple{Id::KNIFE_JACK, EWeaponSkinUnlockMode::BY_LEVELS_COUNT, 3, EWeaponSkinOpenMode::NONE}}) {
            WeaponSkinConfig skin;
            skin.SetSkinId(id);
            skin.SetUnlock(mode, steps);
            skin.SetOpenMode(open);
            skin.SetAssetPath("Weapons/Knife/KnifeDefault");
            knives.SetItemConfig(skin);
        }
        catalogues.SetItemConfig(EWeaponId::KNIFE, knives);
        // Two overloads are used: the first takes the catalogue, the progress data and the remote
        // values, the second the ads.
        rules.Initialize(catalogues, data, remote);
        rules.Initialize(&ads);
        selection.Initialize(&catalogues);
        screen.Initialize(rules, selection, &popup);
    }
    // The destructor body runs before the members are destroyed, so the current store is cleared
    // while prefs still exists.
    ~WeaponSkinUnlockScreenTest() override { Engine::KeyValueStore::SetCurrent(nullptr); }

    // Works only for the three ids registered in the constructor, as both lookups are dereferenced
    // unchecked.
    const IWeaponSkinConfig& Knife(Id id) const { return *catalogues.GetItemConfig(EWeaponId::KNIFE)->GetItemConfig(id); }
    void Open(Id id)
    {
        screen.DoShow(&Knife(id), false, nullptr);
        RunSeconds(0.5f);
        ASSERT_EQ(screen.ScreenState(), EScreenState::OPEN);
    }
    Engine::SceneObject& Part(std::string_view path) { return *screen.Owner().Find(path); }
    void Press(std::string_view path) { Tap(Part(path).GetComponent<Engine::RectTransform>()->PixelRect().Center()); }

    // Declared before prefs, which needs its path; destruction runs in reverse, so the store goes
    // before its folder.
    Engine::Testing::TempFolder _folder{"pb-unlock-screen"};
    Engine::KeyValueStore prefs;
    WeaponsSkinsConfigs catalogues;
    WeaponSkinUnlockDataController data;
    FixedUnlockConfigs remote;
    ScriptedRewardedAds ads;
    WeaponSkinUnlockController rules;
    PlayerWeaponsSkinsDataController selection;
    RecordingMessagePopup popup;
    UIWeaponSkinUnlockScreen& screen;
};

TEST_F(WeaponSkinUnlockScreenTest, OpeningAnUnlockedKnifeForAWatchedAdChoosesItAndClosesTheScreen)
{
    // The fork needs one step, so this single increment unlocks it before the screen is shown, and
    // the panel offers Open instead of Unlock.
    rules.IncWeaponSkinUnlockValue(Knife(Id::KNIFE_FORK), 1);
    Open(Id::KNIFE_FORK);
    EXPECT_TRUE(Part("Screen/Panel/Open").ActiveSelf());
    EXPECT_FALSE(Part("Screen/Panel/Unlock").ActiveSelf());
    EXPECT_TRUE(screen.IsShinePlaying());

    Press(SkinScreenButtons::UnlockOpen);
    ASSERT_EQ(ads.shown, std::vector<EAdPlacement>{EAdPlacement::R_WEAPON_SKIN_OPEN});
    // An ad that is closed early gives a message and nothing else: the default knife stays
    // selected and the screen stays open for another try.
    ads.pending.back()(EAdResult::CLOSED);
    EXPECT_EQ(popup.messages, std::vector<std::string>{"Something went wrong"});
    EXPECT_EQ(selection.GetSelectedSkin(EWeaponId::KNIFE), Id::KNIFE_DEFAULT);
    EXPECT_EQ(screen.ScreenState(), EScreenState::OPEN);

    Press(SkinScreenButtons::UnlockOpen);
    ASSERT_EQ(ads.pending.size(), 2u) << "the buttons came back";
    ads.pending.back()(EAdResult::COMPLETED);
    EXPECT_EQ(selection.GetSelectedSkin(EWeaponId::KNIFE), Id::KNIFE_FORK);
    EXPECT_EQ(screen.ScreenState(), EScreenState::CLOSING);
    // The shine is checked only after the closing has had time to finish, as the state just above
    // is still CLOSING.
    RunSeconds(0.5f);
    EXPECT_FALSE(screen.IsShinePlaying());
}

TEST_F(WeaponSkinUnlockScreenTest, ABoostAddsTheRemoteStepsToALockedKnifeAndARefusedAdSaysSoOnce)
{
    Open(Id::KNIFE_JACK);
    EXPECT_TRUE(Part("Screen/Panel/Unlock").ActiveSelf());
    EXPECT_FALSE(Part("Screen/Panel/Open").ActiveSelf());
    EXPECT_TRUE(Part("Screen/Panel/Item/Locked").ActiveSelf()) << "the outline covers the locked knife";

    Press(SkinScreenButtons::UnlockBoost);
    ASSERT_EQ(ads.shown, std::vector<EAdPlacement>{EAdPlacement::R_WEAPON_SKIN_UNLOCK_BOOST});
    ads.pending.back()(EAdResult::COMPLETED);
    RunSeconds(0.6f);
    // The jack goes from 0 to 1 of 3 steps, and 1 / 3 = 33.3 %, which the label shows as 33%.
    EXPECT_EQ(rules.GetWeaponSkinUnlockValue(Knife(Id::KNIFE_JACK)), 1);
    EXPECT_EQ(Part("Screen/Panel/Progress/Value").GetComponent<Engine::Text>()->GetText(), "33%");

    // From here an ad is refused at once, with no callback for the test to call. The completed
    // boost left no message, so the list must hold exactly this one.
    ads.ready = false;
    Press(SkinScreenButtons::UnlockBoost);
    EXPECT_EQ(popup.messages, std::vector<std::string>{"Something went wrong"}) << "once, not twice";
    // Skipping closes the screen without an ad, and the progress just gained does not change the
    // selection.
    Press(SkinScreenButtons::UnlockSkip);
    EXPECT_EQ(screen.ScreenState(), EScreenState::CLOSING);
    EXPECT_EQ(selection.GetSelectedSkin(EWeaponId::KNIFE), Id::KNIFE_DEFAULT) << "skipping chooses nothing";
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
