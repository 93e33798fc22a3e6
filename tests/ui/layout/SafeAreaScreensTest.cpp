// Every screen and panel the game shows, walked headless under a simulated notch and bottom
// inset while the stand-in network's banner shows: what a finger presses and what a player
// reads stays inside the safe area and above the banner, and every canvas of the game's UI is
// drawn by the UI camera.
#include "../../game/gameloop/GameLoopFixture.h"

#include "core/cameras/CameraManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "ui/skins/SkinScreenButtons.h"
#include "ui/skins/UIPickupWeaponScreen.h"
#include "ui/skins/UIWeaponSkinUnlockScreen.h"
#include "ui/skins/UIWeaponSkinsStoreScreen.h"
#include "ui/topbar/UIGameTopBarSettingsButtonsPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

// Pixels kept free at the bottom of the screen: given to the game in its options and compared with
// the safe area it then reports.
constexpr int BottomInsetPixels = 120;
// Half a pixel of slack, so that rounding in the layout does not fail a control lying right on the
// border.
constexpr float Tolerance = 0.5f;

/// The object's path from its scene root, for messages.
std::string PathOf(const Engine::SceneObject& object)
{
    // Built from the object upwards, each parent put in front, giving
    // "TopBar/Bar/Settings/Toggle". The `mustSee` paths are compared with this text exactly.
    std::string path = object.Name();
    for (const Engine::SceneObject* node = object.Parent(); node != nullptr; node = node->Parent()) {
        path = node->Name() + "/" + path;
    }
    return path;
}

bool IsAdNetworkCanvas(const Engine::Canvas& canvas)
{
    return canvas.Owner().GetComponentInParent<Sdk::TestAdsOverlay>() != nullptr;
}

/// Whether `element` is a control a finger can press or a text a player reads.
bool MustStayClear(const Engine::UiElement& element)
{
    // An opacity of 0.01 or less counts as invisible, here for the element and below for the
    // text's own colour.
    if (!element.drawn || element.alpha <= 0.01f || !element.graphic->IsActiveAndEnabled()) {
        return false;
    }
    // Texts are decided before controls, so a label counts even when it takes no touches.
    if (const auto* text = dynamic_cast<const Engine::Text*>(element.graphic)) {
        return !text->GetText().empty() && text->GetColor().a > 0.01f;
    }
    // The Selectable is looked for on the graphic's own object, so a picture deeper inside a
    // button does not count as a control. One that is disabled or lets touches through is skipped
    // too.
    const auto* control = element.graphic->Owner().GetComponent<Engine::Selectable>();
    return element.graphic->RaycastTarget() && element.blocksRaycasts && control != nullptr && control->IsActiveAndEnabled()
        && control->IsInteractable();
}

/// Expects every control and text on screen (outside the ad network's own overlay) inside the
/// safe area and above the banner strip (which must show when `withBanner`), and `mustSee`
/// (paths from scene roots) among them.
void ExpectClearOfNotchAndBanner(const std::string& what, const std::set<std::string>& mustSee, bool withBanner = true)
{
    SCOPED_TRACE(what);
    const Engine::Rect strip = BannerStripRect();
    if (withBanner) {
        // A failed ASSERT leaves this function alone; the script step that called it goes on with
        // its tap.
        ASSERT_GT(strip.height, 0.0f) << "the banner shows";
    }
    const Engine::Rect safe = Engine::Screen::SafeArea();
    // Pixels are counted from the bottom up, so the lower edge of the safe area equals the inset.
    // This shows that the simulated inset took effect before anything is measured against it.
    ASSERT_FLOAT_EQ(safe.y, static_cast<float>(BottomInsetPixels));
    // The higher of the two edges counts. A strip at y = 120 with a height of 100 puts the limit
    // at 220; a strip of all zeros leaves it at 120.
    const float bottom = std::max(safe.y, strip.y + strip.height);
    const float top = safe.y + safe.height;

    // The layout is brought up to date before collecting, so that the rectangles match what the
    // screens hold now.
    Engine::UiTree::ApplyLayout();
    std::vector<Engine::UiElement> elements;
    Engine::UiTree::Collect(elements);
    std::set<std::string> seen;
    for (const Engine::UiElement& element : elements) {
        if (IsAdNetworkCanvas(*element.canvas) || !MustStayClear(element)) {
            continue;
        }
        Engine::Rect rect = element.geometry.PixelRect();
        if (element.clip) {
            // A card scrolled out of its list's view is not on screen.
            const Engine::Vec2 low = glm::max(rect.Min(), element.clip->Min());
            const Engine::Vec2 high = glm::min(rect.Max(), element.clip->Max());
            if (high.x <= low.x || high.y <= low.y) {
                continue;
            }
            // A card cut by the edge of its list is judged by the part that shows: one from 100 to
            // 300 in a view from 250 to 900 counts as 250 to 300.
            rect = Engine::Rect::MinMax(low, high);
        }
        const std::string path = PathOf(element.graphic->Owner());
        // Recorded before the position checks, so a misplaced control gives its own message and
        // not also that it is missing.
        seen.insert(path);
        EXPECT_GE(rect.y, bottom - Tolerance) << path << " reaches into the bottom inset or the banner";
        EXPECT_LE(rect.y + rect.height, top + Tolerance) << path << " reaches under the notch";
        EXPECT_GE(rect.x, safe.x - Tolerance) << path;
        EXPECT_LE(rect.x + rect.width, safe.x + safe.width + Tolerance) << path;
    }
    // Without this list a screen that drew nothing would pass.
    for (const std::string& path : mustSee) {
        EXPECT_TRUE(seen.contains(path)) << path << " is on screen";
    }
}

/// Every drawing canvas of the game's UI is drawn by the UI camera.
void ExpectCanvasesOnTheUiCamera()
{
    // The camera entry is dereferenced further down, so a missing one has to end the check here.
    Tools::ICameraItem* item = Tools::CameraManager::Instance().GetCamera(Tools::ECameraType::UI);
    ASSERT_NE(item, nullptr);
    std::vector<Engine::Canvas*> canvases;
    Engine::UiTree::DrawingCanvases(canvases);
    // The loop below proves nothing when there are no canvases.
    ASSERT_FALSE(canvases.empty());
    for (const Engine::Canvas* canvas : canvases) {
        if (!IsAdNetworkCanvas(*canvas)) {
            EXPECT_EQ(canvas->WorldCamera(), item->Camera()) << PathOf(canvas->Owner());
        }
    }
}

// The moment to measure or tap: no input is still under way and the banner has a height, which
// ExpectClearOfNotchAndBanner insists on by default.
bool Settled(const GameProbe& game)
{
    return game.InputIdle() && BannerStripRect().height > 0.0f;
}

// The parameter is the height of the notch in pixels, passed on as the top inset.
class SafeAreaScreensTest : public ::testing::TestWithParam<int> {};

// The notch of the window flag's example, and a deep one that would cover the top panels
// where they sit on a phone without one.
INSTANTIATE_TEST_SUITE_P(Notches, SafeAreaScreensTest, ::testing::Values(80, 150));

// One run through the game from before the first level to the continue offer on the second. A step
// of the script has a name, a condition to wait for and an action; the action measures the screen,
// brings up the next one, or does both. The order matters, since a step starts from the state the
// one before it left.
TEST_P(SafeAreaScreensTest, EveryScreenKeepsItsControlsAndTextsClearOfTheNotchAndTheBanner)
{
    namespace Skins = SkinScreenButtons;
    namespace Level = LevelScreenButtons;
    // Declared before the run so that the folder outlives it; it is removed at the end of the
    // test.
    const Engine::Testing::TempFolder folder("pb-safe-area-screens");
    const std::filesystem::path dataDir = folder / "data";
    std::filesystem::create_directories(dataDir);
    // One level-count step already counted: the first completed level unlocks the fork.
    StoreInt(dataDir, Tools::EPlayerPrefsKey::player_weapons_unlock_value, "KNIFE_KNIFE_FORK", 1);
    Project::Game::LaunchOptions options = HeadlessOptions(dataDir, 60 * 120);
    options.adsMode = "ok";
    // The banner from the first level on, and no interstitial in the way.
    options.remoteConfigUrl = QuietRemoteSettings(folder, {{"ads_banner_min_level", "0"}, {"ads_interstitial_min_level", "1000"}});
    options.safeAreaTop = GetParam();
    options.safeAreaBottom = BottomInsetPixels;

    GameScript script;
    script.Then("before the first level", [](GameProbe& game) {
        Engine::SceneObject* store = game.FindObject("WeaponSkinsStoreButtonPanel", Skins::StoreOpen);
        return Settled(game) && game.LevelReady() && game.IsClosed<UILevelInfoScreen>() && store != nullptr
            && store->ActiveInHierarchy();
    }, [](GameProbe& game) {
        ExpectCanvasesOnTheUiCamera();
        ExpectClearOfNotchAndBanner("before the level", {"TopBar/Bar/Settings/Toggle", "WeaponSkinsStoreButtonPanel/Safe/Button"});
        EXPECT_TRUE(game.TapButton("TopBar", "Bar/Settings/Toggle"));
    });
    // Waits for the panel to report OPEN, so that its buttons are measured in their final places
    // and not on the way there.
    script.Then("settings open", [](GameProbe& game) {
        const auto* buttons = game.Find<UIGameTopBarSettingsButtonsPanel>();
        return Settled(game) && buttons != nullptr && buttons->ScreenState() == EScreenState::OPEN;
    }, [](GameProbe& game) {
        ExpectClearOfNotchAndBanner("settings open", {"TopBar/Bar/Settings/Buttons/Sounds"});
        EXPECT_TRUE(game.TapButton("TopBar", "Bar/Settings/Toggle"));
    });
    // The same toggle closes the panel again, and CLOSE is awaited before the store button is
    // tapped.
    script.Then("settings closed", [](GameProbe& game) {
        const auto* buttons = game.Find<UIGameTopBarSettingsButtonsPanel>();
        return Settled(game) && buttons != nullptr && buttons->ScreenState() == EScreenState::CLOSE;
    }, [](GameProbe& game) { EXPECT_TRUE(game.TapButton("WeaponSkinsStoreButtonPanel", Skins::StoreOpen)); });
    script.Then("store open", [](GameProbe& game) { return Settled(game) && game.IsOpen<UIWeaponSkinsStoreScreen>(); },
        [](GameProbe& game) {
            ExpectClearOfNotchAndBanner("store", {"WeaponSkinsStoreScreen/Screen/Panel/Close",
                                                     "WeaponSkinsStoreScreen/Screen/Panel/TabButtons/Epic"});
            EXPECT_TRUE(game.TapButton("WeaponSkinsStoreScreen", Skins::StoreClose));
        });
    // The pick-up screen is opened by a direct call here, not by a tap.
    script.Then("store closed", [](GameProbe& game) { return Settled(game) && game.IsClosed<UIWeaponSkinsStoreScreen>(); },
        [](GameProbe& game) { game.Find<UIPickupWeaponScreen>()->ShowPickupWeapon(); });
    // An open screen is not enough: the close button's scale must have come to about 1, or it
    // would be measured and tapped while still small.
    script.Then("pick-up screen", [](GameProbe& game) {
        Engine::SceneObject* close = game.FindObject("PickupWeaponScreen", Skins::PickupClose);
        return Settled(game) && game.IsOpen<UIPickupWeaponScreen>() && close != nullptr && close->GetTransform().LocalScale().x > 0.99f;
    }, [](GameProbe& game) {
        ExpectClearOfNotchAndBanner("pick-up", {"PickupWeaponScreen/Screen/Panel/Close", "PickupWeaponScreen/Screen/Panel/ClaimByAds"});
        EXPECT_TRUE(game.TapButton("PickupWeaponScreen", Skins::PickupClose));
    });
    script.Then("pick-up closed", [](GameProbe& game) { return Settled(game) && game.IsClosed<UIPickupWeaponScreen>(); },
        [](GameProbe& game) { game.Tap(); });
    script.Then("level in play", [](GameProbe& game) { return Settled(game) && game.StageActive() && game.AliveEnemies() > 0; },
        [](GameProbe& game) {
            ExpectClearOfNotchAndBanner("level in play", {"TopBar/Bar/Settings/Toggle"});
            game.KillStageEnemies();
        });
    // This condition also acts: while it is being waited for, it kills the enemies of further
    // stages, so the level can reach its end. The action before it dealt with one stage.
    script.Then("unlock screen", [](GameProbe& game) {
        if (game.StageActive() && game.AliveEnemies() > 0) {
            game.KillStageEnemies();
        }
        return Settled(game) && game.IsOpen<UIWeaponSkinUnlockScreen>();
    }, [](GameProbe& game) {
        ExpectClearOfNotchAndBanner("unlock", {"WeaponSkinUnlockScreen/Screen/Panel/Skip"});
        EXPECT_TRUE(game.TapButton("WeaponSkinUnlockScreen", Skins::UnlockSkip));
    });
    script.Then("level complete", [](GameProbe& game) { return Settled(game) && game.LevelCompleteContinueShown(); },
        [](GameProbe& game) {
            ExpectClearOfNotchAndBanner("level complete", {"LevelCompleteScreen/Screen/Panel/Buttons/ContinueButton"});
            EXPECT_TRUE(game.TapButton("LevelCompleteScreen", Level::CompleteContinue));
        });
    // Level indices start at zero, so 1 is the second level. Both screens must be closed before
    // the tap that starts play.
    script.Then("second level", [](GameProbe& game) {
        return Settled(game) && game.LevelIndex() == 1 && game.LevelReady() && game.IsClosed<UILevelInfoScreen>()
            && game.IsClosed<UIPickupWeaponScreen>();
    }, [](GameProbe& game) { game.Tap(); });
    // The ad is not asked about here; the step waits for more than 2 seconds instead. Settled is
    // not needed, as nothing is measured or tapped.
    script.Then("in play with a rewarded ad loaded", [](GameProbe& game) {
        return game.StageActive() && game.AliveEnemies() > 0 && game.Seconds() > 2.0;
    }, [](GameProbe& game) { game.KillPlayer(); });
    // The failed screen being open does not yet mean a continue is offered, so the button itself
    // must be active.
    script.Then("continue offered", [](GameProbe& game) {
        Engine::SceneObject* offer = game.FindObject("LevelFailedScreen", Level::FailedContinue);
        return Settled(game) && game.IsOpen<UILevelFailedScreen>() && offer != nullptr && offer->ActiveInHierarchy();
    }, [](GameProbe&) {
        ExpectClearOfNotchAndBanner("continue offer", {"LevelFailedScreen/Screen/Panel/Card/ContinuePanel/ContinueButton"});
    });

    // When the script does not get through, the message names the step whose condition was still
    // being waited for.
    const GameRunResult result = PlayGame(options, script);
    EXPECT_TRUE(result.finished) << "waiting for: " << result.waitingFor;
}

TEST(SafeAreaScreensDevTest, TheDeveloperScenesRestartButtonStaysBelowTheNotch)
{
    const Engine::Testing::TempFolder folder("pb-safe-area-dev");
    Project::Game::LaunchOptions options = HeadlessOptions(folder / "data", 60 * 30);
    options.devLevelPath = "Levels/Garden/Level_02";
    options.safeAreaTop = 80;
    options.safeAreaBottom = BottomInsetPixels;
    GameScript script;
    script.Then("developer level in play", [](GameProbe& game) {
        return game.LevelReady() && game.IsClosed<UILevelInfoScreen>() && game.InputIdle();
    }, [](GameProbe& game) { game.Tap(); });
    // The steps of this run wait for InputIdle instead of Settled, which would also demand a
    // banner; the `false` below drops that demand from the check as well. Both insets are still
    // set, so the restart button is held to the same limits.
    script.Then("restart button up", [](GameProbe& game) {
        Engine::SceneObject* restart = game.FindObject("TopBar", "Bar/RestartButton");
        return game.StageActive() && game.InputIdle() && restart != nullptr && restart->ActiveInHierarchy();
    }, [](GameProbe&) { ExpectClearOfNotchAndBanner("developer level", {"TopBar/Bar/RestartButton"}, false); });
    const GameRunResult result = PlayGame(options, script);
    EXPECT_TRUE(result.finished) << "waiting for: " << result.waitingFor;
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
