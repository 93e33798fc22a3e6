// The real game in a window (SDL's offscreen driver on a real GL context): the level screen, a
// level under its location's fog and sky, and the complete and failed screens, checked by the
// pixels of the frames the game drew.
#include "../game/gameloop/GameLoopFixture.h"

#include "engine/render/CapturedFrame.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// The Garden's fog colour (content/Configs/LocationsConfigs.json); the scene's own is grey.
const Engine::Color GardenFog{0.72f, 0.86f, 0.70f, 1.0f};
const Engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};

bool Near(const Engine::Color& a, const Engine::Color& b, float tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

/// How many pixels of `rect` (window pixels) are within `tolerance` of `color`.
int CountNear(const Engine::CapturedFrame& frame, const Engine::Rect& rect, const Engine::Color& color, float tolerance)
{
    int count = 0;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y) {
        for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) {
            count += Near(frame.Pixel(x, y), color, tolerance) ? 1 : 0;
        }
    }
    return count;
}

/// The window rectangle of a UI node, read from the running game.
Engine::Rect RectOf(const GameProbe& game, const std::string& root, const std::string& path)
{
    Engine::SceneObject* object = game.FindObject(root, path);
    auto* rect = object != nullptr ? object->GetComponent<Engine::RectTransform>() : nullptr;
    return rect != nullptr ? rect->PixelRect() : Engine::Rect{};
}

/// Text drawn in a title: a fair share of its rectangle carries the white of the letters, and
/// so does not the rest of the screen at the same height outside it (the letters, not a white
/// panel, make them).
void ExpectTitleText(const Engine::CapturedFrame& frame, const Engine::Rect& title, const char* what)
{
    ASSERT_GT(title.width * title.height, 100.0f) << what << ": the title has no size";
    const int letters = CountNear(frame, title, White, 0.08f);
    const float share = static_cast<float>(letters) / (title.width * title.height);
    EXPECT_GT(share, 0.03f) << what << ": white letters in the title area";
    EXPECT_LT(share, 0.7f) << what << ": the title area is not a white block";
}

Engine::CapturedFrame Capture()
{
    return Engine::Renderer::Current().CaptureFrame();
}

TEST(GameScreensRender, LevelScreenLevelUnderTheLocationsFogAndTheResultScreensAreDrawn)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const auto dataDir = Quillmont::Testing::FreshTempDir("game-screens-render") / "data";
    Project::Game::LaunchOptions options;
    options.dataDirectory = dataDir.string();
    options.logLevel = "off";
    options.frames = 60 * 90;

    bool drewAnything = false;
    GameScript script;
    script.Always([](GameProbe& game) {
        if (game.StageActive() && game.AliveEnemies() > 0 && game.LevelIndex() == 0) {
            game.KillStageEnemies();
        }
    });
    script.Then("level screen shown", [](GameProbe& game) { return game.IsOpen<UILevelInfoScreen>(); }, [&](GameProbe& game) {
        const Engine::CapturedFrame frame = Capture();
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
        const Engine::CapturedFrame frame = Capture();
        // The far ground fades into the Garden's fog: a band of the upper screen takes its colour.
        const Engine::Rect upper{0.0f, frame.height * 0.6f, static_cast<float>(frame.width), frame.height * 0.4f};
        const int fogged = CountNear(frame, upper, GardenFog, 0.05f);
        EXPECT_GT(fogged, static_cast<int>(upper.width * upper.height * 0.05f)) << "the location's fog is drawn";
        const Engine::Rect all{0.0f, 0.0f, static_cast<float>(frame.width), static_cast<float>(frame.height)};
        EXPECT_LT(CountNear(frame, all, {0.5f, 0.5f, 0.5f, 1.0f}, 0.02f), static_cast<int>(all.width * all.height * 0.01f))
            << "the scene's own grey fog was replaced";
        game.Tap();
    });
    script.Then("complete screen", [](GameProbe& game) { return game.IsOpen<UILevelCompleteScreen>(); }, [](GameProbe& game) {
        ExpectTitleText(Capture(), RectOf(game, "LevelCompleteScreen", "Screen/Panel/Card/Title"), "complete screen");
        EXPECT_TRUE(game.TapButton("LevelCompleteScreen", "Screen/Panel/Buttons/ContinueButton"));
    });
    script.Then("next level", [](GameProbe& game) {
        return game.LevelReady() && game.IsClosed<UILevelInfoScreen>() && game.LevelIndex() == 1;
    }, [](GameProbe& game) { game.Tap(); });
    script.Then("stage in play", [](GameProbe& game) { return game.StageActive() && game.AliveEnemies() > 0; },
        [](GameProbe& game) { game.KillPlayer(); });
    script.Then("failed screen", [](GameProbe& game) { return game.IsOpen<UILevelFailedScreen>(); }, [](GameProbe& game) {
        ExpectTitleText(Capture(), RectOf(game, "LevelFailedScreen", "Screen/Panel/Card/Title"), "failed screen");
    });

    Project::Game::Application application(options);
    GameProbe probe;
    application.SetFrameObserver([&](Engine::Runtime& runtime) {
        probe.Attach(runtime);
        return script.Step(probe);
    });
    const int exitCode = application.Run();
    probe.Detach();
    if (!drewAnything && exitCode != 0) {
        GTEST_SKIP() << "no window with OpenGL on this machine";
    }
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(script.IsDone()) << "stuck waiting for: " << script.Waiting();
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
