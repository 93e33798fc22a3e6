// The loading scene in a window (SDL's offscreen driver on a real GL context): a player sees
// the game's picture, its title and a bar that follows the load, not a blank window.
#include "GameFrameChecks.h"

#include "engine/ui/Slider.h"
#include "ui/loading/UILoadingScreen.h"

#include <gtest/gtest.h>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// The loading screen's progress slider, or null outside the loading scene.
Engine::Slider* LoadingSlider(const GameProbe& game)
{
    Engine::SceneObject* bar = game.FindObject("LoadingScreen", "Screen/Progress");
    return bar != nullptr ? bar->GetComponent<Engine::Slider>() : nullptr;
}

TEST(LoadingScreenRender, ThePictureTheTitleAndABarFilledAsFarAsTheLoadAreDrawn)
{
    const Engine::Testing::TempFolder folder("pb-loading-screen-render");
    const Project::Game::LaunchOptions options = WindowOptions(folder, 60 * 5);

    bool drewAnything = false;
    GameScript script;
    // The load reports a share below one on at least one frame before the game scene replaces
    // the loading scene.
    script.Then("loading screen part-way", [](GameProbe& game) {
        const Engine::Slider* slider = LoadingSlider(game);
        return slider != nullptr && slider->Value() > 0.3f && slider->Value() < 1.0f;
    }, [&](GameProbe& game) {
        const Engine::CapturedFrame frame = CaptureGameFrame();
        ASSERT_FALSE(frame.Empty());
        drewAnything = true;
        // The background's dark green at the bottom of the window, where the picture leaves it bare.
        EXPECT_TRUE(Near(frame.Pixel(4, 4), {0.09f, 0.36f, 0.22f, 1.0f}, 0.08f))
            << "background at the bottom corner: " << frame.Pixel(4, 4).r << ", " << frame.Pixel(4, 4).g << ", "
            << frame.Pixel(4, 4).b;
        // Fruit of the picture: the tomato's red near the top-left corner.
        const Engine::Rect tomato = RectOf(game, "LoadingScreen", "Screen/Picture/Tomato");
        const Engine::Color red = frame.Pixel(static_cast<int>(tomato.Center().x), static_cast<int>(tomato.Center().y));
        EXPECT_TRUE(Near(red, {0.91f, 0.25f, 0.2f, 1.0f}, 0.1f)) << "tomato: " << red.r << ", " << red.g << ", " << red.b;
        ExpectTitleText(frame, RectOf(game, "LoadingScreen", "Screen/Title"), "loading title");

        // The bar is orange up to the load's share and dark beyond it.
        const float value = LoadingSlider(game)->Value();
        const Engine::Rect track = RectOf(game, "LoadingScreen", "Screen/Progress/Track");
        ASSERT_GT(track.width, 100.0f);
        const int y = static_cast<int>(track.Center().y);
        const Engine::Color filled = frame.Pixel(static_cast<int>(track.x + track.width * value * 0.5f), y);
        EXPECT_GT(filled.r, 0.9f) << "filled part at " << value;
        EXPECT_GT(filled.g, 0.55f);
        EXPECT_LT(filled.b, 0.4f);
        const Engine::Color empty = frame.Pixel(static_cast<int>(track.x + track.width * (value + (1.0f - value) * 0.5f)), y);
        EXPECT_LT(empty.r, 0.2f) << "part not loaded yet, beyond " << value;
        EXPECT_LT(empty.g, 0.35f);
    });
    script.Then("the level screen replaces it",
        [](GameProbe& game) { return LoadingSlider(game) == nullptr && game.IsOpen<UILevelInfoScreen>(); });

    if (!PlayInWindow(options, script, drewAnything)) {
        GTEST_SKIP() << "no window with OpenGL on this machine";
    }
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
