// The real game in a window (SDL's offscreen driver on a real GL context): the level screen, a
// level under its location's fog and sky, and the complete and failed screens, checked by the
// pixels of the frames the game drew.
#include "GameFrameChecks.h"

#include <gtest/gtest.h>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// The Garden's fog colour (content/Configs/LocationsConfigs.json); the scene's own is grey.
const Engine::Color GardenFog{0.72f, 0.86f, 0.70f, 1.0f};

TEST(GameScreensRender, LevelScreenLevelUnderTheLocationsFogAndTheResultScreensAreDrawn)
{
    const Engine::Testing::TempFolder folder("pb-game-screens-render");
    const Project::Game::LaunchOptions options = WindowOptions(folder, 60 * 90);

    bool drewAnything = false;
    GameScript script;
    script.Always([](GameProbe& game) {
        if (game.StageActive() && game.AliveEnemies() > 0 && game.LevelIndex() == 0) {
            game.KillStageEnemies();
        }
    });
    script.Then("level screen shown", [](GameProbe& game) { return game.IsOpen<UILevelInfoScreen>(); }, [&](GameProbe& game) {
        const Engine::CapturedFrame frame = CaptureGameFrame();
        ASSERT_FALSE(frame.Empty());
        drewAnything = true;
        ExpectTitleText(frame, RectOf(game, "LevelInfoScreen", "Screen/Title"), "level screen");
        // The curtain's warm gradient covers the whole window.
        const Engine::Color corner = frame.Pixel(4, 4);
        EXPECT_GT(corner.r, 0.8f);
        EXPECT_LT(corner.b, 0.35f);
    });
    script.Then("level in view", [](GameProbe& game) {
        return game.LevelReady() && game.IsClosed<UILevelInfoScreen>() && game.LevelIndex() == 0;
    }, [](GameProbe& game) {
        const Engine::CapturedFrame frame = CaptureGameFrame();
        // The far ground fades into the Garden's fog: a band of the upper screen takes its colour.
        const Engine::Rect upper{0.0f, frame.height * 0.6f, static_cast<float>(frame.width), frame.height * 0.4f};
        const int fogged = CountNear(frame, upper, GardenFog, 0.05f);
        EXPECT_GT(fogged, static_cast<int>(upper.width * upper.height * 0.05f)) << "the location's fog is drawn";
        const Engine::Rect all{0.0f, 0.0f, static_cast<float>(frame.width), static_cast<float>(frame.height)};
        EXPECT_LT(CountNear(frame, all, {0.5f, 0.5f, 0.5f, 1.0f}, 0.02f), static_cast<int>(all.width * all.height * 0.01f))
            << "the scene's own grey fog was replaced";
        game.Tap();
    });
    script.Then("complete screen", [](GameProbe& game) { return game.LevelCompleteContinueShown(); }, [](GameProbe& game) {
        ExpectTitleText(CaptureGameFrame(), RectOf(game, "LevelCompleteScreen", "Screen/Panel/Card/Title"), "complete screen");
        EXPECT_TRUE(game.TapButton("LevelCompleteScreen", PulpBlitz::Game::LevelScreenButtons::CompleteContinue));
    });
    script.Then("next level", [](GameProbe& game) {
        return game.LevelReady() && game.IsClosed<UILevelInfoScreen>() && game.LevelIndex() == 1;
    }, [](GameProbe& game) { game.Tap(); });
    script.Then("stage in play", [](GameProbe& game) { return game.StageActive() && game.AliveEnemies() > 0; },
        [](GameProbe& game) { game.KillPlayer(); });
    script.Then("failed screen", [](GameProbe& game) { return game.IsOpen<UILevelFailedScreen>(); }, [](GameProbe& game) {
        ExpectTitleText(CaptureGameFrame(), RectOf(game, "LevelFailedScreen", "Screen/Panel/Card/Title"), "failed screen");
    });

    if (!PlayInWindow(options, script, drewAnything)) {
        GTEST_SKIP() << "no window with OpenGL on this machine";
    }
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
