/*
 * Shows the level information screen and judges the captured frame by counting near-white pixels
 * inside the text rectangles and by sampling the gradient beside them. The fixture adds input, UI,
 * tweens and the content store to the GL fixture. A test spawns a template, shows it, runs frames
 * until the show has ended and then draws. Drawing hands the renderer a pointer to the UI's own
 * list, so that list must be detached before the UI is destroyed.
 */
#include "GlRenderFixture.h"

#include "app/shell/GameTypes.h"
#include "engine/asset/AssetStore.h"
#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/asset/Instantiate.h"
#include "engine/asset/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "ui/screens/level/UILevelInfoScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

namespace Quillmont::PulpBlitz::Game {
namespace {

/// The level information screen from content/, drawn by the GL device into an offscreen
/// window of the game's portrait size.
class LevelScreensRenderTest : public Engine::Testing::GlRenderFixtureOf<450, 975> {
protected:
    void SetUp() override
    {
        GlRenderFixtureOf::SetUp();
        // The skip inside the base method returns from that method alone, so without this check
        // the set-up would carry on with no renderer.
        if (IsSkipped()) {
            return;
        }
        _input = std::make_unique<Engine::Input>();
        _input->SetScreenSize(Width, Height);
        _ui = std::make_unique<Engine::UiSystem>();
        _tweens = std::make_unique<Engine::TweenRunner>();
        // Both registries are filled before the store that is given them loads its first template.
        Project::Game::RegisterComponents(_components);
        Project::Game::RegisterAssetTypes(_assetTypes);
        _content = std::make_unique<Engine::AssetStore>(PB_CONTENT_DIR, _components, _assetTypes);
        AddCamera({0, 0, 0});
    }
    void TearDown() override
    {
        // TearDown also runs after a skipped SetUp. `_ui` is null then, and so is the renderer
        // that GetRenderer() would dereference.
        if (_ui != nullptr) {
            GetRenderer().SetOverlay(nullptr);
        }
        _content.reset();
        _tweens.reset();
        _ui.reset();
        _input.reset();
        GlRenderFixtureOf::TearDown();
    }

    // Failures are thrown because a method that returns a reference cannot use the ASSERT macros;
    // the test framework reports the exception as a failed test.
    Engine::SceneObject& Spawn(const std::string& path)
    {
        _template = _content->Load<Engine::Template>(path);
        if (_template == nullptr) {
            throw std::runtime_error("no template " + path);
        }
        Engine::SceneObject* root = Engine::Instantiate(*_template);
        if (root == nullptr) {
            throw std::runtime_error("no copy of " + path);
        }
        return *root;
    }

    // The list is rebuilt on each call, so the frame shows the UI as it stands now and not as it
    // was at the last draw.
    Engine::CapturedFrame Draw()
    {
        _ui->BuildDrawList();
        GetRenderer().SetOverlay(&_ui->DrawList());
        return Capture();
    }

    /// Pixels inside `rect` (window pixels) that are close to white.
    static int CountWhite(const Engine::CapturedFrame& frame, const Engine::Rect& rect)
    {
        // The edges are cut down to whole pixels and the far edge is left out, so an empty
        // rectangle counts 0. White means above 230 of 255 in all three channels.
        int count = 0;
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y) {
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) {
                const auto b = frame.PixelBytes(x, y);
                count += b[0] > 230 && b[1] > 230 && b[2] > 230 ? 1 : 0;
            }
        }
        return count;
    }

private:
    std::unique_ptr<Engine::Input> _input;
    std::unique_ptr<Engine::UiSystem> _ui;
    std::unique_ptr<Engine::TweenRunner> _tweens;
    Engine::ComponentRegistry _components;
    Engine::AssetTypeRegistry _assetTypes;
    std::unique_ptr<Engine::AssetStore> _content;
    std::shared_ptr<Engine::Template> _template;
};

TEST_F(LevelScreensRenderTest, TheInfoScreenDrawsItsTitleAndNumberOverTheGradient)
{
    Engine::SceneObject& root = Spawn("UI/Screens/LevelInfoScreen");
    UILevelInfoScreen& screen = *root.GetComponent<UILevelInfoScreen>();
    EXPECT_EQ(CountWhite(Draw(), {0, 0, Width, Height}), 0) << "hidden until shown";

    // The level index counts from zero: 2 is shown as the number 3.
    screen.DoShow(2, nullptr, true, nullptr);
    // The show time plus a margin of 0.1 s, in frames at 60 a second and rounded up: a show of 0.4
    // s gives 30 frames.
    RunFrames(static_cast<int>(std::ceil((screen.GetShowDuration() + 0.1f) * 60.0f)));
    ASSERT_EQ(screen.ScreenState(), EScreenState::OPEN);
    const Engine::CapturedFrame frame = Draw();
    ASSERT_EQ(frame.width, Width);
    ASSERT_EQ(frame.height, Height);

    const Engine::Rect title = root.Find("Screen/Title")->GetComponent<Engine::RectTransform>()->PixelRect();
    ASSERT_GT(title.width * title.height, 0.0f);
    // For a title of 10000 pixels the white count must lie between 200 and 5000: missing letters
    // fail the lower bound, a solid white block the upper.
    const int titleArea = static_cast<int>(title.width * title.height);
    const int titleInk = CountWhite(frame, title);
    EXPECT_GT(titleInk, titleArea / 50) << "the letters of the title are drawn";
    EXPECT_LT(titleInk, titleArea / 2) << "and the gradient shows between them";

    const Engine::Rect number = root.Find("Screen/Number")->GetComponent<Engine::RectTransform>()->PixelRect();
    EXPECT_GT(CountWhite(frame, number), static_cast<int>(number.width * number.height) / 100) << "the number 3";

    // Away from the texts the curtain is the gradient: warm at the top, redder at the bottom.
    const Engine::Color top = frame.Pixel(8, Height - 8);
    // Row 0 is the bottom of the frame, so row 8 is near the lower edge and Height - 8 near the
    // upper one.
    const Engine::Color bottom = frame.Pixel(8, 8);
    EXPECT_GT(top.r, 0.85f);
    EXPECT_GT(top.g, bottom.g + 0.2f);
    EXPECT_LT(bottom.b, 0.35f);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game
