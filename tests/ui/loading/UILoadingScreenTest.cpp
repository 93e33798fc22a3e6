#include "../../game/gameloop/GameLoopFixture.h"
#include "../screens/ScreenFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "ui/loading/ILoadingProgress.h"
#include "ui/loading/UILoadingScreen.h"

#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game {
namespace {

using Project::Game::ILoadingProgress;
using Project::Game::UILoadingScreen;

struct FakeLoadingProgress : ILoadingProgress {};

/// Which progress displays a loading screen references. The slider, when referenced, shows the
/// progress; otherwise the filled image, when referenced; a display not referenced keeps the
/// 0.7 it was authored with.
struct DisplayCase {
    const char* name;
    bool hasSlider;
    bool hasImage;
};

const DisplayCase DisplayCases[] = {
    {"SliderOnly", true, false},
    {"ImageOnly", false, true},
    {"TheSliderWinsOverTheImage", true, true},
    {"NeitherShowsNothingAndDoesNotFail", false, false},
};

class UILoadingScreenTest : public Testing::ScreenFixture, public ::testing::WithParamInterface<DisplayCase> {
protected:
    /// A loading screen with a slider child and a filled image child, both authored at 0.7,
    /// referencing only the ones the case names.
    UILoadingScreen& SpawnLoadingScreen(const DisplayCase& c)
    {
        std::string fields;
        if (c.hasSlider) {
            fields += R"(, "progressSlider": "Bar#Slider")";
        }
        if (c.hasImage) {
            fields += R"(, "progressImage": "Fill#Image")";
        }
        return SpawnScreen<UILoadingScreen>(R"({"type": "Template", "name": "Loading",
            "components": [{"type": "RectTransform"}, {"type": "UILoadingScreen")" + fields + R"(}],
            "children": [
                {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Slider", "value": 0.7}]},
                {"name": "Fill", "components": [{"type": "RectTransform"},
                    {"type": "Image", "imageType": "FILLED", "fillAmount": 0.7}]}
            ]})");
    }
    Engine::Slider& SliderOf(UILoadingScreen& screen) { return *screen.Owner().Find("Bar")->GetComponent<Engine::Slider>(); }
    Engine::Image& ImageOf(UILoadingScreen& screen) { return *screen.Owner().Find("Fill")->GetComponent<Engine::Image>(); }
};

TEST_P(UILoadingScreenTest, ShowsZeroOnCreationThenTheReportedProgressOnItsSliderElseItsImage)
{
    const DisplayCase& c = GetParam();
    const bool sliderShows = c.hasSlider;
    const bool imageShows = c.hasImage && !c.hasSlider;
    UILoadingScreen& screen = SpawnLoadingScreen(c);
    EXPECT_EQ(SliderOf(screen).Value(), sliderShows ? 0.0f : 0.7f);
    EXPECT_EQ(ImageOf(screen).FillAmount(), imageShows ? 0.0f : 0.7f);

    FakeLoadingProgress progress;
    screen.Initialize(progress);
    progress.onProgress.Invoke(0.45f);
    EXPECT_FLOAT_EQ(SliderOf(screen).Value(), sliderShows ? 0.45f : 0.7f);
    EXPECT_FLOAT_EQ(ImageOf(screen).FillAmount(), imageShows ? 0.45f : 0.7f);
}

INSTANTIATE_TEST_SUITE_P(Displays, UILoadingScreenTest, ::testing::ValuesIn(DisplayCases),
    [](const ::testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.name); });

TEST(LoadingSceneTest, ItsSliderFollowsTheGameScenesLoadUpToTheLastFrameShown)
{
    const Engine::Testing::TempFolder folder("pb-loading-scene");
    const auto dataDir = folder / "data";
    std::vector<float> shown;
    Testing::GameScript script;
    script.Always([&](Testing::GameProbe& game) {
        Engine::SceneObject* bar = game.FindObject("LoadingScreen", "Screen/Progress");
        if (auto* slider = bar != nullptr ? bar->GetComponent<Engine::Slider>() : nullptr) {
            shown.push_back(slider->Value());
        }
    });
    script.Then("game scene", [](Testing::GameProbe& game) { return game.Game() != nullptr; });
    const Testing::GameRunResult run = Testing::PlayGame(Testing::HeadlessOptions(dataDir, 600), script);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.finished) << "stuck waiting for: " << run.waitingFor;

    ASSERT_GE(shown.size(), 2u) << "the loading screen is on screen for more than one frame";
    EXPECT_EQ(shown.front(), 0.0f);
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_GE(shown[i], shown[i - 1]) << "frame " << i;
    }
    // The last frame of the loading scene shows the load as ready (0.9); the step to 1 and the
    // switch to the game scene happen within the next frame.
    EXPECT_GE(shown.back(), 0.9f);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game
