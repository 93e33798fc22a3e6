// The skins in the real game scene, played headless in-process: the store before a level, its
// tabs and cards, the chosen knife in the player's hand, the progress after each level and the
// unlock screen, and saved choices that no longer fit.
#include "../gameloop/CombatHelpers.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "game/skins/EWeaponSkinId.h"
#include "game/skins/IWeaponSkinConfig.h"
#include "game/weapons/guns/EWeaponId.h"
#include "game/weapons/guns/IGunWeaponItem.h"
#include "game/weapons/guns/PlayerGunWeaponController.h"
#include "sdk/ads/MaxSdk.h"
#include "sdk/ads/TestAdsOverlay.h"
#include "ui/skins/SkinScreenButtons.h"
#include "ui/skins/UIWeaponSkinStoreItem.h"
#include "ui/skins/UIWeaponSkinUnlockScreen.h"
#include "ui/skins/UIWeaponSkinsStoreButtonPanel.h"
#include "ui/skins/UIWeaponSkinsStoreScreen.h"
#include "ui/skins/UIWeaponSkinsStoreTab.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

// Every run gets this frame budget, 60 * 240 = 14400 frames. A script that gets stuck then ends as
// a failed run that names the step it was waiting for, instead of hanging the test.
constexpr std::int64_t FlowFrameBudget = 60 * 240;
using Key = Tools::EPlayerPrefsKey;
namespace Skins = SkinScreenButtons;

/// The skin of the gun in the player's hand, or `NONE`.
EWeaponSkinId HeldSkin(const GameProbe& game)
{
    // The player, its gun controller and the item in hand are looked up in turn, and a null at any
    // link gives `NONE`. Script conditions can therefore ask while a level is still loading.
    PlayerCharacterController* player = game.Player();
    PlayerGunWeaponController* gun = player != nullptr ? player->GetPlayerGunWeaponController() : nullptr;
    IGunWeaponItem* item = gun != nullptr ? gun->GetCurrentWeaponItem() : nullptr;
    return item != nullptr ? item->SkinId() : EWeaponSkinId::NONE;
}

/// The level at `levelIndex` on screen behind a closed curtain, not yet started.
bool WaitsForFirstTap(const GameProbe& game, int levelIndex)
{
    // The inactive player is what tells a waiting level from a running one; the tap that follows
    // this condition starts it. The null check must come before `IsActive()`.
    return game.LevelReady() && game.LevelIndex() == levelIndex && game.IsClosed<UILevelInfoScreen>() && game.Player() != nullptr
        && !game.Player()->IsActive();
}

/// Starts the level at `levelIndex`, kills its enemies stage by stage and waits for the
/// complete screen; `onComplete` runs there.
void PlayLevel(GameScript& script, int levelIndex, GameScript::Action onComplete)
{
    // The level index goes into the step names, so `waitingFor` tells which level got stuck when a
    // script plays several.
    const std::string name = "level " + std::to_string(levelIndex);
    script.Then(name + " ready", [levelIndex](GameProbe& game) { return WaitsForFirstTap(game, levelIndex); },
        [](GameProbe& game) { game.Tap(); });
    // This condition acts as well as checks. Whenever it finds an active stage with living enemies
    // it kills them, so it clears one stage after another, however many the level has, until the
    // complete screen is open.
    script.Then(name + " complete screen", [](GameProbe& game) {
        if (game.StageActive() && game.AliveEnemies() > 0) {
            game.KillStageEnemies();
        }
        return game.IsOpen<UILevelCompleteScreen>();
    }, std::move(onComplete));
}

// Each test gets its own fixture object and so its own temporary folder. Progress saved by one
// test can't reach another, while several runs inside one test can share `_dataDir`.
class SkinsFlowTest : public ::testing::Test {
protected:
    Engine::Testing::TempFolder _folder{"pb-skins-flow"};
    // Built from `_folder`, so it must stay declared after it. The folder itself isn't created
    // here: tests that store values before the first run create it first.
    std::filesystem::path _dataDir = _folder / "data";

    // Writes the saved flags of a knife skin straight into the data folder, so it must be called
    // before `PlayGame`. With `opened` false the skin is earned but still has to be opened in the
    // store.
    void Unlock(std::string_view skin, bool opened)
    {
        // The key is the weapon's name followed by the skin's full name, so `KNIFE_SWORD` is
        // stored as `KNIFE_KNIFE_SWORD`. The doubled prefix is intended.
        StoreInt(_dataDir, Key::player_weapons_unlocked, std::string("KNIFE_") + std::string(skin), 1);
        if (opened) {
            StoreInt(_dataDir, Key::player_weapons_opened, std::string("KNIFE_") + std::string(skin), 1);
        }
    }
};

// The script is only put together here; nothing runs until `PlayGame` near the end. Each step
// waits for its condition and then runs its action, and most actions cause what the next step
// waits for, so the order of the steps matters.
TEST_F(SkinsFlowTest, TheStoreBeforeALevelListsEveryKnifeByTabAndChoosingOneArmsThePlayerAtOnceAndIsThrown)
{
    std::filesystem::create_directories(_dataDir);
    Unlock("KNIFE_SWORD", true);     // epic, opened: usable
    Unlock("KNIFE_JACK", false);     // simple, unlocked but still to be opened
    GameScript script;
    script.Then("store button before the level", [](GameProbe& game) {
        // The panel may not exist yet while the scene loads, so it is checked for null before its
        // state is read. The action can then use it without asking again.
        auto* panel = game.Find<UIWeaponSkinsStoreButtonPanel>();
        return WaitsForFirstTap(game, 0) && panel != nullptr && panel->ScreenState() == EScreenState::OPEN;
    }, [](GameProbe& game) {
        EXPECT_TRUE(game.Find<UIWeaponSkinsStoreButtonPanel>()->IsNotificationShown()) << "a skin waits to be opened";
        EXPECT_EQ(HeldSkin(game), EWeaponSkinId::KNIFE_DEFAULT);
        EXPECT_TRUE(game.TapButton("WeaponSkinsStoreButtonPanel", Skins::StoreOpen));
    });
    script.Then("store open", [](GameProbe& game) { return game.IsOpen<UIWeaponSkinsStoreScreen>(); }, [](GameProbe& game) {
        auto* store = game.Find<UIWeaponSkinsStoreScreen>();
        // `listed` collects the skins over all tabs, so a skin shown on two tabs is caught too.
        // `perTab` gains an entry only when a tab has a card, so an empty tab would lower its
        // size.
        std::set<EWeaponSkinId> listed;
        std::map<EWeaponSkinType, int> perTab;
        for (const Engine::Ref<UIWeaponSkinsStoreTab>& tab : store->GetTabs()) {
            // Nothing was chosen in the saved data, so the default knife is the current one and
            // the simple tab is the one expected to be active.
            EXPECT_EQ(tab->IsActive(), tab->SkinType() == EWeaponSkinType::SIMPLE) << "opens on the chosen skin's tab";
            for (UIWeaponSkinStoreItem* card : tab->GetItems()) {
                // A failing `ASSERT` leaves only this lambda, not the test. The tap on the epic
                // tab at its end is then not made, and the script stays at the next step.
                ASSERT_NE(card->SkinConfig(), nullptr);
                EXPECT_EQ(card->SkinConfig()->SkinType(), tab->SkinType());
                EXPECT_TRUE(listed.insert(card->SkinConfig()->SkinId()).second) << "listed once";
                ++perTab[tab->SkinType()];
                // The state each card shows: the chosen one marked, the rest by their flags.
                const EWeaponSkinId id = card->SkinConfig()->SkinId();
                EXPECT_EQ(card->IsCurrent(), id == EWeaponSkinId::KNIFE_DEFAULT);
                // Exactly one of the three state objects is expected on each card. The default and
                // the sword show `Available`, the jack, unlocked but not opened, shows `Open`, and
                // the other twelve show `Unlock`.
                const bool usable = id == EWeaponSkinId::KNIFE_DEFAULT || id == EWeaponSkinId::KNIFE_SWORD;
                EXPECT_EQ(card->Owner().Find("Available")->ActiveSelf(), usable) << Engine::EnumNameOrNumber(id);
                EXPECT_EQ(card->Owner().Find("Open")->ActiveSelf(), id == EWeaponSkinId::KNIFE_JACK) << Engine::EnumNameOrNumber(id);
                EXPECT_EQ(card->Owner().Find("Unlock")->ActiveSelf(), !usable && id != EWeaponSkinId::KNIFE_JACK);
            }
        }
        EXPECT_EQ(listed.size(), 15u) << "every knife skin once";
        EXPECT_EQ(perTab.size(), 3u);
        EXPECT_TRUE(game.TapButton("WeaponSkinsStoreScreen", Skins::StoreTabEpic));
    });
    script.Then("epic tab", [](GameProbe& game) {
        auto* store = game.Find<UIWeaponSkinsStoreScreen>();
        // Tabs are reached by position here: 0 is the simple tab and 2 the epic one. Waiting for
        // idle input makes sure the tap on the tab is over before the next one is made.
        return game.InputIdle() && store->GetTabs()[2]->IsActive();
    });
    script.Then("tap the sword", [](GameProbe&) { return true; }, [](GameProbe& game) {
        // Headless nothing is drawn, so the new tab's cards are laid out only by the next
        // press; lay them out now to find where the sword's card will be.
        Engine::UiTree::ApplyLayout();
        auto* store = game.Find<UIWeaponSkinsStoreScreen>();
        EXPECT_FALSE(store->GetTabs()[0]->IsActive());
        // If the sword has no card on this tab, no tap is made and the script ends waiting for
        // "sword chosen".
        for (UIWeaponSkinStoreItem* card : store->GetTabs()[2]->GetItems()) {
            if (card->SkinConfig()->SkinId() == EWeaponSkinId::KNIFE_SWORD) {
                game.Tap(Engine::Testing::ViewportPointOn(card->Owner(), Engine::Input::Current()));
            }
        }
    });
    // Waits on the gun in the hand rather than on the card, which shows that the choice reaches
    // the player without closing the store or starting the level.
    script.Then("sword chosen", [](GameProbe& game) { return HeldSkin(game) == EWeaponSkinId::KNIFE_SWORD; }, [](GameProbe& game) {
        auto* store = game.Find<UIWeaponSkinsStoreScreen>();
        EXPECT_TRUE(store->IsVisible()) << "the gun changed while the store is still open";
        EXPECT_EQ(store->GetCurrentItemIconImage()->GetSprite().name, "sword_big");
        EXPECT_TRUE(game.TapButton("WeaponSkinsStoreScreen", Skins::StoreTabSimple));
    });
    script.Then("simple tab again", [](GameProbe& game) {
        return game.InputIdle() && game.Find<UIWeaponSkinsStoreScreen>()->GetTabs()[0]->IsActive();
    }, [](GameProbe& game) {
        // The simple tab was the one with the marked card when the store opened. Going back to it
        // shows that the default knife lost its mark when the sword was chosen.
        for (UIWeaponSkinStoreItem* card : game.Find<UIWeaponSkinsStoreScreen>()->GetTabs()[0]->GetItems()) {
            EXPECT_FALSE(card->IsCurrent() || card->IsSelected()) << "the mark stays on the sword's own tab";
        }
        EXPECT_TRUE(game.TapButton("WeaponSkinsStoreScreen", Skins::StoreClose));
    });
    script.Then("store closed", [](GameProbe& game) { return game.IsClosed<UIWeaponSkinsStoreScreen>(); }, [](GameProbe& game) {
        // With the store out of the way, this tap reaches the game and starts the level.
        game.Tap();
    });
    script.Then("store button gone once the level runs", [](GameProbe& game) {
        return game.Level() != nullptr && game.Level()->IsActive()
            && game.Find<UIWeaponSkinsStoreButtonPanel>()->ScreenState() == EScreenState::CLOSE;
    });
    script.Then("a knife thrown at the first enemy", [](GameProbe& game) {
        const std::vector<IEnemyCharacterController*> enemies = StageEnemies(game, true);
        // The throw is part of the condition, so it is tried again until `ThrowAt` succeeds. The
        // checks before it keep `front()` from being called on an empty list.
        return game.StageActive() && !enemies.empty() && ThrowAt(game, *enemies.front());
    });
    // Looks at the bullets in use, not at the hand, so it proves that the chosen skin also decides
    // what is thrown.
    script.Then("the sword flies", [](GameProbe&) { return BulletsInUse(EBulletId::KNIFE_SWORD) > 0; },
        [](GameProbe&) { EXPECT_EQ(BulletsInUse(EBulletId::KNIFE_DEFAULT), 0u) << "no default knife was thrown"; });

    const GameRunResult result = PlayGame(HeadlessOptions(_dataDir, FlowFrameBudget), script);
    EXPECT_TRUE(result.finished) << "waiting for: " << result.waitingFor;
    // Read back after the run, to show that the choice was saved and not just applied to the gun
    // in the hand.
    EXPECT_EQ(StoredInt(_dataDir, Key::player_weapons_selected_id, "KNIFE"), 110);
}

TEST_F(SkinsFlowTest, LevelsFillTheProgressOfTheNextKnifeAcrossRunsUntilItsUnlockScreenShows)
{
    // The first level-count knife of the shipped catalogue, the fork, needs two levels.
    GameScript first;
    PlayLevel(first, 0, {});
    // Polls the stored value while the game is still running, so the step has to be saved by the
    // time of the complete screen and can't depend on a later level. One of the fork's two levels
    // is now done.
    first.Then("one step saved", [this](GameProbe&) {
        return StoredInt(_dataDir, Key::player_weapons_unlock_value, "KNIFE_KNIFE_FORK") == 1;
    });
    GameRunResult result = PlayGame(HeadlessOptions(_dataDir, FlowFrameBudget), first);
    // The second run continues from what this one saved, so there is no point in going on if it
    // didn't finish.
    ASSERT_TRUE(result.finished) << "waiting for: " << result.waitingFor;

    GameScript second;
    // The new run uses the same data folder and is expected to begin at level index 1, which shows
    // that the level reached was kept as well as the knife's progress.
    PlayLevel(second, 1, {});
    second.Then("unlock screen over the complete screen", [](GameProbe& game) { return game.IsOpen<UIWeaponSkinUnlockScreen>(); },
        [](GameProbe& game) {
            auto* unlock = game.Find<UIWeaponSkinUnlockScreen>();
            // The lines below read through this pointer, so a null must end the action here.
            ASSERT_NE(unlock->GetCurrentSkinConfig(), nullptr);
            EXPECT_EQ(unlock->GetCurrentSkinConfig()->SkinId(), EWeaponSkinId::KNIFE_FORK);
            EXPECT_FALSE(game.FindObject("WeaponSkinUnlockScreen", "Screen/Panel/Open")->ActiveSelf())
                << "the fork needs no opening";
            EXPECT_FALSE(game.FindObject("WeaponSkinUnlockScreen", "Screen/Panel/Unlock")->ActiveSelf());
            EXPECT_FALSE(game.FindObject("LevelCompleteScreen", LevelScreenButtons::CompleteContinue)->ActiveInHierarchy())
                << "the level complete buttons wait for the unlock screen";
            EXPECT_TRUE(game.TapButton("WeaponSkinUnlockScreen", Skins::UnlockSkip));
        });
    // The continue button was checked as hidden under the unlock screen. Here it must come back
    // once that screen is closed, or the player would be stuck on the complete screen.
    second.Then("complete buttons after the skip", [](GameProbe& game) {
        return game.IsClosed<UIWeaponSkinUnlockScreen>()
            && game.FindObject("LevelCompleteScreen", LevelScreenButtons::CompleteContinue)->ActiveInHierarchy();
    });
    result = PlayGame(HeadlessOptions(_dataDir, FlowFrameBudget), second);
    EXPECT_TRUE(result.finished) << "waiting for: " << result.waitingFor;
    // Both levels are counted, 1 from the first run and 1 from the second, and reaching 2 of 2
    // sets the unlocked flag.
    EXPECT_EQ(StoredInt(_dataDir, Key::player_weapons_unlock_value, "KNIFE_KNIFE_FORK"), 2);
    EXPECT_EQ(StoredInt(_dataDir, Key::player_weapons_unlocked, "KNIFE_KNIFE_FORK"), 1);
    EXPECT_EQ(StoredInt(_dataDir, Key::player_weapons_selected_id, "KNIFE"), -1) << "skipping chooses nothing";
}

/// What the level complete screen's skin panel shows: its bar's fill and its percent text.
struct RewardBar {
    // No real bar has a negative fill, so a bar that isn't found stays at -1 and fails the
    // comparison instead of passing as an empty one. An empty `text` does the same for the percent
    // label.
    float fill = -1.0f;
    std::string text;
};

// Reads the bar as it is at this moment. The bar changes while the complete screen is up, so the
// result depends on the step that calls it.
RewardBar ReadRewardBar(const GameProbe& game)
{
    RewardBar bar;
    if (Engine::SceneObject* fill = game.FindObject("LevelCompleteScreen", "Screen/Panel/SkinRewards/Progress/Fill")) {
        bar.fill = fill->GetComponent<Engine::Image>()->FillAmount();
    }
    if (Engine::SceneObject* value = game.FindObject("LevelCompleteScreen", "Screen/Panel/SkinRewards/Progress/Value")) {
        bar.text = value->GetComponent<Engine::Text>()->GetText();
    }
    return bar;
}

TEST_F(SkinsFlowTest, ThreeLevelsFillAThreeStepKnifesBarAThirdAtATimeAndTheThirdShowsItsUnlockScreen)
{
    // With the fork earned, the jack (three levels) is the next knife earned by levels.
    std::filesystem::create_directories(_dataDir);
    // Without this the fork would be next in line, and its two levels would fill the bar in halves
    // instead of thirds.
    Unlock("KNIFE_FORK", true);
    // Used both for the expected values and for what the run shows, so the two lists can be
    // compared index by index.
    struct Step {
        RewardBar before;
        RewardBar after;
        bool unlocks;
    };
    // Each row starts where the one before it ended. The percent is rounded, not cut off: 2/3 is
    // 66.67 percent and shows as 67%. Only the third level, which reaches 3 of 3, brings the
    // unlock screen.
    const std::vector<Step> steps = {{{0.0f, "0%"}, {1.0f / 3.0f, "33%"}, false},
        {{1.0f / 3.0f, "33%"}, {2.0f / 3.0f, "67%"}, false}, {{2.0f / 3.0f, "67%"}, {1.0f, "100%"}, true}};
    // Sized up front because the actions write to it by index through a reference. It has to
    // outlive `PlayGame`, which is when they run.
    std::vector<Step> seen(steps.size());
    GameScript script;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The level is captured by value, since the conditions run long after this loop has ended.
        const int level = static_cast<int>(i);
        const std::string name = "level " + std::to_string(level);
        script.Then(name + " ready", [level](GameProbe& game) { return WaitsForFirstTap(game, level); },
            [](GameProbe& game) { game.Tap(); });
        script.Then(name + " complete screen coming up", [](GameProbe& game) {
            if (game.StageActive() && game.AliveEnemies() > 0) {
                game.KillStageEnemies();
            }
            const auto* screen = game.Find<UILevelCompleteScreen>();
            // Any state but closed will do, so the bar is read while the screen is still coming
            // up. Waiting for it to be fully open could miss the value from before the level.
            return screen != nullptr && screen->ScreenState() != EScreenState::CLOSE;
        }, [&seen, i](GameProbe& game) { seen[i].before = ReadRewardBar(game); });
        // A level ends in one of two ways: the unlock screen opens or the continue button appears.
        // Accepting both lets the test record which one came, rather than get stuck on the wrong
        // one.
        script.Then(name + " bar filled", [](GameProbe& game) {
            return game.IsOpen<UIWeaponSkinUnlockScreen>() || game.LevelCompleteContinueShown();
        }, [&seen, i](GameProbe& game) {
            seen[i].after = ReadRewardBar(game);
            seen[i].unlocks = game.IsOpen<UIWeaponSkinUnlockScreen>();
            // After the third level nothing is tapped, because the last step still needs the
            // unlock screen. After the other levels the continue button leads to the next level,
            // which the next round of steps waits for.
            if (seen[i].unlocks) {
                const IWeaponSkinConfig* shown = game.Find<UIWeaponSkinUnlockScreen>()->GetCurrentSkinConfig();
                ASSERT_NE(shown, nullptr);
                EXPECT_EQ(shown->SkinId(), EWeaponSkinId::KNIFE_JACK);
            } else {
                EXPECT_TRUE(game.TapButton("LevelCompleteScreen", LevelScreenButtons::CompleteContinue));
            }
        });
    }
    // The text counts up over several frames, so its final value is waited for rather than checked
    // once.
    script.Then("the unlock screen counts up to the whole knife", [](GameProbe& game) {
        Engine::SceneObject* value = game.FindObject("WeaponSkinUnlockScreen", "Screen/Panel/Progress/Value");
        return value != nullptr && value->GetComponent<Engine::Text>()->GetText() == "100%";
    });
    const GameRunResult result = PlayGame(HeadlessOptions(_dataDir, FlowFrameBudget), script);
    EXPECT_TRUE(result.finished) << "waiting for: " << result.waitingFor;
    // The comparison is left until after the run, so a wrong value in one level doesn't hide those
    // of the others. If the run stopped early, the levels not reached still hold -1 and fail here
    // as well.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i));
        EXPECT_NEAR(seen[i].before.fill, steps[i].before.fill, 1e-4f) << "the bar first shows the progress before the level";
        EXPECT_EQ(seen[i].before.text, steps[i].before.text);
        EXPECT_NEAR(seen[i].after.fill, steps[i].after.fill, 1e-4f);
        EXPECT_EQ(seen[i].after.text, steps[i].after.text);
        EXPECT_EQ(seen[i].unlocks, steps[i].unlocks);
    }
    EXPECT_EQ(StoredInt(_dataDir, Key::player_weapons_unlocked, "KNIFE_KNIFE_JACK"), 1);
}

TEST_F(SkinsFlowTest, AStoreCardOfAKnifeEarnedByAdsCountsTheWatchedAdsOfItsTotal)
{
    // `watched` is saved before the run, and `progress` is the text the card should then show. For
    // example, 1 saved for the opener, which needs two ads, gives "1/2".
    struct Case {
        const char* skin;
        int watched;
        const char* progress; // "" for a one-ad knife, which shows its label instead
    };
    const std::vector<Case> cases = {
        {"KNIFE_OPENER", 1, "1/2"}, {"KNIFE_PROFI", 1, "1/3"}, {"KNIFE_KARAMBIT", 0, "0/4"}, {"KNIFE_STATIONERY", 0, ""}};
    std::filesystem::create_directories(_dataDir);
    for (const Case& c : cases) {
        StoreInt(_dataDir, Key::player_weapons_unlock_value, std::string("KNIFE_") + c.skin, c.watched);
    }
    GameScript script;
    script.Then("store button", [](GameProbe& game) {
        auto* panel = game.Find<UIWeaponSkinsStoreButtonPanel>();
        return WaitsForFirstTap(game, 0) && panel != nullptr && panel->ScreenState() == EScreenState::OPEN;
    }, [](GameProbe& game) { EXPECT_TRUE(game.TapButton("WeaponSkinsStoreButtonPanel", Skins::StoreOpen)); });
    script.Then("store open", [](GameProbe& game) { return game.IsOpen<UIWeaponSkinsStoreScreen>(); }, [&cases](GameProbe& game) {
        // Keyed by the enum's name, the same text the cases use for their saved keys, so a case
        // finds its card on whichever tab it sits.
        std::map<std::string, const UIWeaponSkinStoreItem*> cards;
        for (const Engine::Ref<UIWeaponSkinsStoreTab>& tab : game.Find<UIWeaponSkinsStoreScreen>()->GetTabs()) {
            for (const UIWeaponSkinStoreItem* card : tab->GetItems()) {
                cards[std::string(Engine::EnumNameOrNumber(card->SkinConfig()->SkinId()))] = card;
            }
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(c.skin);
            // Must stop here when a card is missing: `cards[...]` would otherwise add a null
            // pointer, and the next line would dereference it.
            ASSERT_TRUE(cards.contains(c.skin));
            const UIWeaponSkinStoreItem& card = *cards[c.skin];
            EXPECT_TRUE(card.Owner().Find("Unlock")->ActiveSelf()) << "still to be earned";
            const Engine::Text* progress = card.GetUnlockByAdsProgressText();
            ASSERT_NE(progress, nullptr);
            // Wrapped in a `string_view` to compare the characters. Comparing the bare `const
            // char*` with "" would compare addresses.
            EXPECT_EQ(progress->Owner().ActiveSelf(), std::string_view(c.progress) != "");
            if (std::string_view(c.progress) != "") {
                EXPECT_EQ(progress->GetText(), c.progress);
            }
        }
    });
    const GameRunResult result = PlayGame(HeadlessOptions(_dataDir, FlowFrameBudget), script);
    EXPECT_TRUE(result.finished) << "waiting for: " << result.waitingFor;
}

/// The weapon in the player's hand, or `NONE`.
EWeaponId HeldWeapon(const GameProbe& game)
{
    // The same chain of lookups as in `HeldSkin`, so a missing player, gun or item again gives
    // `NONE`.
    PlayerCharacterController* player = game.Player();
    PlayerGunWeaponController* gun = player != nullptr ? player->GetPlayerGunWeaponController() : nullptr;
    IGunWeaponItem* item = gun != nullptr ? gun->GetCurrentWeaponItem() : nullptr;
    return item != nullptr ? item->WeaponId() : EWeaponId::NONE;
}

TEST_F(SkinsFlowTest, TheSecondLevelsFireballIsPickedUpOnTheWayUnlessPickingStartsAtThatLevel)
{
    // The second Garden level lays a fireball between the first stage's start and its exit.
    struct Case {
        const char* name;
        const char* minLevel;
        EWeaponId afterFirstStage;
    };
    // The level played second has index 1. With a minimum of 3 it lies below, so the fireball is
    // picked up and held. With a minimum of 1 it is no longer below, and the knife stays in the
    // hand.
    for (const Case& c : {Case{"below the minimum level", "3", EWeaponId::FIREBALL}, Case{"from the minimum level on", "1", EWeaponId::KNIFE}}) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so the second one also starts at the first level, with no
        // progress left over from the first.
        const Engine::Testing::TempFolder folder("pb-skins-pickup");
        const std::filesystem::path remote = folder / "remote.json";
        {
            // Starts from the settings shipped with the game and changes one value, so everything
            // else in the run behaves as it does by default.
            std::ifstream bundled(std::filesystem::path(PB_CONTENT_DIR) / "Configs" / "RemoteConfigDefault.json");
            nlohmann::json settings = nlohmann::json::parse(bundled);
            settings["values"]["game_weapons_min_level"] = c.minLevel;
            // The temporary stream is closed at the end of this statement, so the file is complete
            // before the game reads it.
            std::ofstream(remote) << settings.dump();
        }
        GameScript script;
        // The result of this tap is ignored on purpose, as the button may not be up yet when the
        // screen opens. The next step waits for the button and checks its tap.
        PlayLevel(script, 0, [](GameProbe& game) { game.TapButton("LevelCompleteScreen", LevelScreenButtons::CompleteContinue); });
        script.Then("continue shown", [](GameProbe& game) { return game.LevelCompleteContinueShown(); },
            [](GameProbe& game) { EXPECT_TRUE(game.TapButton("LevelCompleteScreen", LevelScreenButtons::CompleteContinue)); });
        script.Then("second level ready", [](GameProbe& game) { return WaitsForFirstTap(game, 1); }, [](GameProbe& game) {
            EXPECT_EQ(HeldWeapon(game), EWeaponId::KNIFE);
            game.Tap();
        });
        script.Then("first stage walked", [](GameProbe& game) {
            if (game.StageActive() && game.AliveEnemies() > 0) {
                game.KillStageEnemies();
            }
            ILevelStageItem* stage = game.Stage();
            // Stage index 1 is the second stage, so by now the player has walked the whole way
            // past the place where the fireball lies.
            return stage != nullptr && stage->GetIndex() == 1;
        }, [&c](GameProbe& game) { EXPECT_EQ(HeldWeapon(game), c.afterFirstStage); });
        Project::Game::LaunchOptions options = HeadlessOptions(folder / "data", FlowFrameBudget);
        options.remoteConfigUrl = "file://" + remote.string();
        const GameRunResult result = PlayGame(options, script);
        EXPECT_TRUE(result.finished) << "waiting for: " << result.waitingFor;
    }
}

TEST_F(SkinsFlowTest, APickupScreenAtALevelsStartHandsOverItsWeaponForATestAdWatchedToTheEnd)
{
    // The third level of the location offers a weapon for an ad; no interstitial in the way.
    Project::Game::LaunchOptions options = HeadlessOptions(_dataDir, FlowFrameBudget);
    options.adsMode = "ok";
    // The levels are counted from 0, so "[2]" names the third level, the one the script waits for
    // below as `LevelIndex() == 2`.
    options.remoteConfigUrl = QuietRemoteSettings(_folder / "remote", {{"game_weapons_min_level", "0"},
        {"game_weapons_randomize_levels", "[2]"}, {"ads_interstitial_min_level", "1000"}});
    // The actions share these two values by reference: the weapon is noted when it is offered and
    // compared once it is in the hand. They must live until `PlayGame` returns.
    EWeaponId offered = EWeaponId::NONE;
    double adStart = 0.0;
    GameScript script;
    // Runs alongside all the steps and moves the game on from each complete screen, which is why
    // the `PlayLevel` calls below pass no action. It waits for idle input so that one tap doesn't
    // cut into another.
    script.Always([](GameProbe& game) {
        game.SkipSkinUnlockScreen();
        if (game.LevelCompleteContinueShown() && game.InputIdle()) {
            game.TapButton("LevelCompleteScreen", LevelScreenButtons::CompleteContinue);
        }
    });
    PlayLevel(script, 0, {});
    PlayLevel(script, 1, {});
    // The screen being open isn't enough to tap it: the level info screen must be gone, the input
    // idle and the claim button visible, or the single tap below could be lost.
    script.Then("the pick-up screen at the third level", [](GameProbe& game) {
        Engine::SceneObject* claim = game.FindObject("PickupWeaponScreen", Skins::PickupClaimByAds);
        return game.LevelIndex() == 2 && game.IsOpen<UIPickupWeaponScreen>() && game.IsClosed<UILevelInfoScreen>()
            && game.InputIdle() && claim != nullptr && claim->ActiveInHierarchy();
    }, [&offered](GameProbe& game) {
        offered = game.Find<UIPickupWeaponScreen>()->GetCurrentWeaponId();
        EXPECT_NE(offered, EWeaponId::NONE);
        EXPECT_EQ(HeldWeapon(game), EWeaponId::KNIFE);
        EXPECT_TRUE(game.TapButton("PickupWeaponScreen", Skins::PickupClaimByAds));
    });
    script.Then("the test ad is up", [](GameProbe&) {
        const Sdk::TestAdsOverlay* overlay = Sdk::TestAdsOverlay::Current();
        return overlay != nullptr && overlay->IsOpen();
    }, [&adStart](GameProbe& game) {
        EXPECT_EQ(HeldWeapon(game), EWeaponId::KNIFE) << "nothing before the ad is watched";
        adStart = game.Seconds();
    });
    // The time is counted from when the overlay was first seen open. The extra 0.2 seconds keep
    // the close button from being tapped right at the limit, before the reward is due.
    script.Then("watched to the end", [&adStart](GameProbe& game) {
        return game.Seconds() > adStart + Sdk::MaxSdk::RewardedSeconds + 0.2;
    }, [](GameProbe& game) {
        game.Tap(Engine::Testing::ViewportPointOn(*Sdk::TestAdsOverlay::Current()->GetCloseButtonObject(), Engine::Input::Current()));
    });
    script.Then("the weapon in hand", [&offered](GameProbe& game) {
        // The check against `NONE` matters because an empty hand also reads as `NONE`. Without it,
        // a missing offer would match a player holding nothing.
        return offered != EWeaponId::NONE && HeldWeapon(game) == offered && game.IsClosed<UIPickupWeaponScreen>();
    });
    const GameRunResult result = PlayGame(options, script);
    EXPECT_TRUE(result.finished) << "waiting for: " << result.waitingFor;
}

TEST_F(SkinsFlowTest, ASavedKnifeThatIsNoKnifeSkinIsReplacedByTheDefaultWithALogLine)
{
    std::filesystem::create_directories(_dataDir);
    // 4242 stands for a saved id that matches no knife skin. It has to be written before the run,
    // because the game reads the choice while arming the player.
    StoreInt(_dataDir, Key::player_weapons_selected_id, "KNIFE", 4242);
    GameScript script;
    script.Then("level ready", [](GameProbe& game) { return WaitsForFirstTap(game, 0); },
        [](GameProbe& game) { EXPECT_EQ(HeldSkin(game), EWeaponSkinId::KNIFE_DEFAULT) << "armed, not empty-handed"; });
    const GameRunResult result = PlayGame(HeadlessOptions(_dataDir, FlowFrameBudget), script);
    EXPECT_TRUE(result.finished) << "waiting for: " << result.waitingFor;
    // At least one line is asked for, not exactly one, so the test doesn't depend on how often the
    // game reads the saved choice.
    EXPECT_GE(result.CountLog("PlayerWeaponsSkinsDataController -> GetSelectedSkin -> saved skin 4242 is no skin of KNIFE"), 1);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
