// The hostages, the boss fight and the location progress panel in a window (SDL's offscreen
// driver on a real GL context), checked by the pixels of the frames the game drew. With
// PB_SCREENSHOTS_DIR set, the frames are also kept there as PNG files.
#include "GameFrameChecks.h"

#include "app/autoplay/AutoplayBot.h"
#include "core/cameras/CameraManager.h"
#include "core/cameras/ECameraType.h"
#include "core/cameras/ICameraItem.h"
#include "engine/render/Camera.h"
#include "game/characters/bosses/BossEnemyCharacterController.h"
#include "game/characters/bosses/BossEnemyCharacterPartItem.h"
#include "game/characters/hostages/LevelStageHostagesController.h"
#include "game/levels/items/BossFightLevelItem.h"
#include "ui/progress/UILocationProgressPanel.h"
#include "ui/screens/level/UILevelStageBossBarPanel.h"

#include <gtest/gtest.h>


namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// The woman hostage's dress and the boss bar's fill (their content files).
const Engine::Color DressRed{0.86f, 0.2f, 0.32f, 1.0f};
const Engine::Color BarRed{0.93f, 0.25f, 0.3f, 1.0f};
/// The current level's marker on the progress panel.
const Engine::Color CurrentMarker{1.0f, 0.84f, 0.3f, 1.0f};

/// A box of `half` pixels around where `world` is on the window.
Engine::Rect AroundOnScreen(const Engine::Vec3& world, float half)
{
    Tools::ICameraItem* item = Tools::CameraManager::Instance().GetCamera(Tools::ECameraType::GAME);
    const Engine::Vec3 screen = item->Camera()->WorldToScreenPoint(world);
    return {screen.x - half, screen.y - half, half * 2.0f, half * 2.0f};
}

TEST(HostagesAndBossesRender, AHostageStageTheProgressPanelAndABossFightWithItsBarAreDrawn)
{
    const Engine::Testing::TempFolder folder("pb-hostages-render");
    bool drewAnything = false;
    GameScript script;
    script.Then("the first level with its hostage and the progress panel", [](GameProbe& game) {
        return game.LevelReady() && game.IsClosed<UILevelInfoScreen>() && game.IsOpen<UILocationProgressPanel>();
    }, [&](GameProbe& game) {
        const Engine::CapturedFrame frame = CaptureGameFrame();
        ASSERT_FALSE(frame.Empty());
        drewAnything = true;
        KeepFrame(frame, "hostage-stage-and-progress-panel");
        EXPECT_GT(CountNear(frame, RectOf(game, "LocationProgressPanel", "Safe/Panel"), CurrentMarker, 0.08f), 50)
            << "the current level's marker";
        const ICharacterController* hostage = game.Stage()->GetHostagesController()->GetCharacterItem(0);
        ASSERT_NE(hostage, nullptr);
        const Engine::Rect around = AroundOnScreen(Project::Game::AutoplayBot::BodyCentre(*hostage), 40.0f);
        EXPECT_GT(CountNear(frame, around, DressRed, 0.25f), 20) << "the woman's red dress where she stands";
    });
    script.Then("quit", [](GameProbe&) { return true; });
    const Project::Game::LaunchOptions first = WindowOptions(folder, 60 * 30);
    if (!PlayInWindow(first, script, drewAnything)) {
        GTEST_SKIP() << "no window with OpenGL on this machine";
    }

    // The garden's boss level.
    StoreInt(folder / "data", Tools::EPlayerPrefsKey::player_level_current, "SIMPLE", 5);
    GameScript fight;
    int fullBar = 0;
    // The boss level may offer a weapon first; the fight is played with the knife.
    fight.Always([](GameProbe& game) { game.DeclinePickupWeaponScreen(); });
    fight.Then("the boss level", [](GameProbe& game) {
        return game.LevelReady() && game.IsClosed<UILevelInfoScreen>() && game.IsClosed<UIPickupWeaponScreen>() && game.InputIdle();
    }, [](GameProbe& game) { game.Tap(); });
    fight.Then("the bar over the fight", [](GameProbe& game) {
        return game.StageActive() && game.IsOpen<UILevelStageBossBarPanel>();
    }, [&](GameProbe& game) {
        const Engine::CapturedFrame frame = CaptureGameFrame();
        KeepFrame(frame, "boss-fight-with-bar");
        fullBar = CountNear(frame, RectOf(game, "LevelStageBossBarPanel", "Safe/Panel/Slider"), BarRed, 0.08f);
        EXPECT_GT(fullBar, 200) << "the bar is full";
        auto* boss = dynamic_cast<BossFightLevelItem*>(game.Level())->GetBossEnemyCharacterController();
        boss->GetPartItem(0)->Kill();
        boss->GetPartItem(1)->Kill();
    });
    int frames = 0;
    fight.Then("the bar after two parts", [&](GameProbe&) { return ++frames > 10; }, [&](GameProbe& game) {
        const Engine::CapturedFrame frame = CaptureGameFrame();
        KeepFrame(frame, "boss-fight-two-parts-off");
        const int bar = CountNear(frame, RectOf(game, "LevelStageBossBarPanel", "Safe/Panel/Slider"), BarRed, 0.08f);
        EXPECT_LT(bar, fullBar * 0.85f) << "the bar fell";
        EXPECT_GT(bar, 0);
    });
    bool drewFight = false;
    fight.Then("quit", [&](GameProbe&) { return drewFight = true; });
    PlayInWindow(WindowOptions(folder, 60 * 40), fight, drewFight);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
