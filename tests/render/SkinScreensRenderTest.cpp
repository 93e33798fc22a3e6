// The skin screens drawn by the real game in a window (SDL's offscreen driver on a real GL
// context): the store before a level, its epic tab with the sword chosen, the unlock screen
// after the level that unlocks a knife, and the top bar and store button under a simulated
// notch and bottom inset with the test banner showing. Set PB_SCREENSHOTS_DIR to keep the frames as PNG files.
#include "../game/gameloop/CombatHelpers.h"
#include "GameFrameChecks.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiTree.h"
#include "game/skins/IWeaponSkinConfig.h"
#include "ui/skins/SkinScreenButtons.h"
#include "ui/skins/UIWeaponSkinStoreItem.h"
#include "ui/skins/UIWeaponSkinUnlockScreen.h"
#include "ui/skins/UIWeaponSkinsStoreScreen.h"
#include "ui/skins/UIWeaponSkinsStoreTab.h"

#include <gtest/gtest.h>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// How many pixels of `rect` differ clearly from `color`.
int CountFar(const Engine::CapturedFrame& frame, const Engine::Rect& rect, const Engine::Color& color)
{
    return static_cast<int>(rect.width * rect.height) - CountNear(frame, rect, color, 0.15f);
}

TEST(SkinScreensRender, TheStoreAndTheUnlockScreenAreDrawnAndNothingSitsUnderTheNotchOrTheBanner)
{
    const Engine::Testing::TempFolder folder("pb-skin-screens-render");
    Project::Game::LaunchOptions options = WindowOptions(folder, 60 * 60);
    options.safeAreaTop = 80;
    options.safeAreaBottom = 120;
    // The test banner from the first level on; no interstitial covers the unlock screen.
    options.adsMode = "ok";
    options.remoteConfigUrl = QuietRemoteSettings(folder, {{"ads_banner_min_level", "0"}, {"ads_interstitial_min_level", "1000"}});
    // One level-count step already counted: the next completed level unlocks the fork.
    StoreInt(folder / "data", Tools::EPlayerPrefsKey::player_weapons_unlock_value, "KNIFE_KNIFE_FORK", 1);
    // The sword is earned and opened, so it can be chosen on the epic tab.
    StoreInt(folder / "data", Tools::EPlayerPrefsKey::player_weapons_unlocked, "KNIFE_KNIFE_SWORD", 1);
    StoreInt(folder / "data", Tools::EPlayerPrefsKey::player_weapons_opened, "KNIFE_KNIFE_SWORD", 1);

    bool drewAnything = false;
    GameScript script;
    script.Always([](GameProbe& game) {
        if (game.StageActive() && game.AliveEnemies() > 0) {
            game.KillStageEnemies();
        }
    });
    script.Then("store button", [](GameProbe& game) {
        Engine::SceneObject* button = game.FindObject("WeaponSkinsStoreButtonPanel", SkinScreenButtons::StoreOpen);
        return game.LevelReady() && game.IsClosed<UILevelInfoScreen>() && button != nullptr && button->ActiveInHierarchy()
            && BannerStripRect().height > 0.0f && game.InputIdle();
    }, [&](GameProbe& game) {
        const Engine::CapturedFrame frame = CaptureGameFrame();
        ASSERT_FALSE(frame.Empty());
        drewAnything = true;
        KeepFrame(frame, "notch-and-banner");
        const float top = static_cast<float>(frame.height) - 80.0f;
        const Engine::Rect toggle = RectOf(game, "TopBar", "Bar/Settings/Toggle");
        EXPECT_LE(toggle.y + toggle.height, top + 0.5f) << "the settings toggle stays below the notch";
        // The white test banner sits on the bottom inset, the dark backdrop fills the inset below it.
        const Engine::Rect strip = BannerStripRect();
        EXPECT_NEAR(strip.y, 120.0f, 0.5f);
        EXPECT_GT(CountNear(frame, strip, {1.0f, 1.0f, 1.0f, 1.0f}, 0.1f), static_cast<int>(strip.width * strip.height * 0.6f))
            << "the banner is drawn";
        const Engine::Rect inset{0.0f, 0.0f, static_cast<float>(frame.width), 110.0f};
        EXPECT_GT(CountNear(frame, inset, {0.05f, 0.06f, 0.1f, 1.0f}, 0.12f), static_cast<int>(inset.width * inset.height * 0.9f))
            << "the backdrop fills the inset under the banner";
        const Engine::Rect store = RectOf(game, "WeaponSkinsStoreButtonPanel", std::string(SkinScreenButtons::StoreOpen));
        EXPECT_GE(store.y, strip.y + strip.height - 0.5f) << "the store button stays above the banner";
        EXPECT_TRUE(game.TapButton("WeaponSkinsStoreButtonPanel", SkinScreenButtons::StoreOpen));
    });
    script.Then("store open", [](GameProbe& game) { return game.IsOpen<UIWeaponSkinsStoreScreen>(); }, [](GameProbe& game) {
        const Engine::CapturedFrame frame = CaptureGameFrame();
        KeepFrame(frame, "store");
        // The gold letters of the title.
        const Engine::Rect title = RectOf(game, "WeaponSkinsStoreScreen", "Screen/Panel/Title");
        EXPECT_GT(CountNear(frame, title, {1.0f, 0.86f, 0.4f, 1.0f}, 0.12f), static_cast<int>(title.width * title.height * 0.03f));
        // The chosen knife's big icon is drawn over the panel.
        const Engine::Rect icon = RectOf(game, "WeaponSkinsStoreScreen", "Screen/Panel/Current/Icon");
        EXPECT_GT(CountFar(frame, icon, {0.1f, 0.11f, 0.2f, 1.0f}), static_cast<int>(icon.width * icon.height * 0.05f));
        EXPECT_TRUE(game.TapButton("WeaponSkinsStoreScreen", SkinScreenButtons::StoreTabEpic));
    });
    script.Then("epic tab", [](GameProbe& game) {
        return game.InputIdle() && game.Find<UIWeaponSkinsStoreScreen>()->GetTabs()[2]->IsActive();
    }, [](GameProbe& game) {
        Engine::UiTree::ApplyLayout();
        for (UIWeaponSkinStoreItem* card : game.Find<UIWeaponSkinsStoreScreen>()->GetTabs()[2]->GetItems()) {
            if (card->SkinConfig()->SkinId() == EWeaponSkinId::KNIFE_SWORD) {
                game.Tap(Engine::Testing::ViewportPointOn(card->Owner(), Engine::Input::Current()));
            }
        }
    });
    script.Then("sword in hand", [](GameProbe& game) {
        const IGunWeaponItem* gun = Weapon(game);
        return game.InputIdle() && gun != nullptr && gun->SkinId() == EWeaponSkinId::KNIFE_SWORD;
    }, [](GameProbe& game) {
        const Engine::CapturedFrame frame = CaptureGameFrame();
        KeepFrame(frame, "store-epic-sword");
        auto* store = game.Find<UIWeaponSkinsStoreScreen>();
        EXPECT_TRUE(store->IsVisible()) << "the knife changed while the store is open";
        EXPECT_EQ(store->GetCurrentItemIconImage()->GetSprite().name, "sword_big");
        const Engine::Rect icon = RectOf(game, "WeaponSkinsStoreScreen", "Screen/Panel/Current/Icon");
        EXPECT_GT(CountFar(frame, icon, {0.1f, 0.11f, 0.2f, 1.0f}), static_cast<int>(icon.width * icon.height * 0.05f))
            << "the sword's big icon is drawn";
        EXPECT_TRUE(game.TapButton("WeaponSkinsStoreScreen", SkinScreenButtons::StoreClose));
    });
    script.Then("store closed", [](GameProbe& game) { return game.IsClosed<UIWeaponSkinsStoreScreen>() && game.InputIdle(); },
        [](GameProbe& game) { game.Tap(); });
    script.Then("unlock screen", [](GameProbe& game) { return game.IsOpen<UIWeaponSkinUnlockScreen>(); }, [](GameProbe& game) {
        const Engine::CapturedFrame frame = CaptureGameFrame();
        KeepFrame(frame, "unlock");
        const Engine::Rect icon = RectOf(game, "WeaponSkinUnlockScreen", "Screen/Panel/Item/Icon");
        EXPECT_GT(CountFar(frame, icon, {0.03f, 0.04f, 0.08f, 1.0f}), static_cast<int>(icon.width * icon.height * 0.05f))
            << "the fork's icon is drawn";
        EXPECT_TRUE(game.TapButton("WeaponSkinUnlockScreen", SkinScreenButtons::UnlockSkip));
    });

    if (!PlayInWindow(options, script, drewAnything)) {
        GTEST_SKIP() << "no window with OpenGL on this machine";
    }
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
