// The showcase's button and slider, driven by scripted pointer input through the real scene.
#include "ShowcaseLoader.h"

#include "EngineFixture.h"
#include "PointerTaps.h"
#include "app/showcase/ShowcaseClickCounter.h"
#include "app/showcase/ShowcaseFogSlider.h"
#include "engine/input/Input.h"
#include "engine/asset/Instantiate.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Quillmont::Testing {
namespace {

using namespace Quillmont::Engine;
using Project::Game::ShowcaseClickCounter;
using Project::Game::ShowcaseFogSlider;

// The application's engine systems, headless, in the application's order.
class ShowcaseControlsTest : public Engine::Testing::EngineFixture {
protected:
    // The size is fixed so that the fractions the tests aim at land on the same spots of the
    // layout in each run.
    static constexpr float ScreenWidth = 450.0f;
    static constexpr float ScreenHeight = 975.0f;

    // The screen size is set before the scene loads, and one frame runs after it, because the
    // tests read labels and fog straight away. If loading fails, the ASSERT also keeps the test
    // body from running.
    void SetUp() override
    {
        _input.SetScreenSize(static_cast<int>(ScreenWidth), static_cast<int>(ScreenHeight));
        ASSERT_TRUE(_loader.Load());
        RunFrames(1);
    }

    Text& TextAt(std::string_view path)
    {
        SceneObject* object = ShowcaseLoader::Find(GetWorld(), path);
        Text* text = object != nullptr ? object->GetComponent<Text>() : nullptr;
        if (text == nullptr) {
            // An ASSERT cannot be used in a function that returns a value, so a wrong path throws.
            // GoogleTest reports the exception as a failure of the test, with the path in it.
            throw std::runtime_error("no text at " + std::string(path));
        }
        return *text;
    }

    /// A viewport point (0..1) at `fraction` of the rect of the node at `path`.
    Vec2 PointOn(std::string_view path, Vec2 fraction)
    {
        SceneObject* object = ShowcaseLoader::Find(GetWorld(), path);
        if (object == nullptr) {
            throw std::runtime_error("no node at " + std::string(path));
        }
        // The fraction is not limited to the rect: the slider test passes -0.2 to land left of the
        // track by a fifth of its width.
        return Engine::Testing::ViewportPointOn(*object, _input, fraction);
    }

    /// Runs frames until the scripted gestures are done, plus one.
    void Play()
    {
        // The limit of 600 frames, ten seconds at 1/60 s a frame, keeps a script that never goes
        // idle from hanging the test run.
        for (int i = 0; i < 600 && !_script.IsIdle(); ++i) {
            RunFrames(1);
        }
        RunFrames(1);
    }

    // Read from the renderer and not from the slider's component, so the tests see the value that
    // rendering works with.
    float FogDensity() { return _renderer.Settings().fog.density; }

    Input _input;
    UiSystem _ui;
    Renderer _renderer{std::make_unique<NullRenderDevice>()};
    ScriptedInput _script;
    // Declared last, so the loader is built after the engine systems it relies on and destroyed
    // before them.
    ShowcaseLoader _loader{GetWorld()};
};

TEST_F(ShowcaseControlsTest, ClicksOnTheButtonCountInItsLabelAndTapsBesideItDoNot)
{
    Text& label = TextAt("ShowcaseUi/Panel/Button/Label");
    EXPECT_EQ(label.GetText(), "Clicks: 0");

    const Vec2 button = PointOn("ShowcaseUi/Panel/Button", {0.5f, 0.5f});
    // Times are given relative to the script's clock. These two taps start 0.3 s apart, so they
    // count as two clicks and not one.
    _script.Tap(button, _script.Now() + 0.1);
    _script.Tap(button, _script.Now() + 0.4);
    Play();
    EXPECT_EQ(label.GetText(), "Clicks: 2");

    // On the panel next to the button, and a press that slides off the button before lifting.
    _script.Tap(PointOn("ShowcaseUi/Panel", {0.03f, 0.5f}), _script.Now() + 0.1);
    _script.Drag(button, PointOn("ShowcaseUi/Panel", {0.03f, 0.75f}), _script.Now() + 0.3, 0.2);
    Play();
    EXPECT_EQ(label.GetText(), "Clicks: 2");
    // The component's own count is checked as well, since a label that stopped updating would also
    // still read "Clicks: 2".
    ShowcaseClickCounter* counter = GetWorld().FindFirst<ShowcaseClickCounter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->Clicks(), 2);
}

TEST_F(ShowcaseControlsTest, TheSliderSetsTheFogDensityAndShowsItsValue)
{
    Text& label = TextAt("ShowcaseUi/Panel/FogLabel");
    ShowcaseFogSlider* fog = GetWorld().FindFirst<ShowcaseFogSlider>();
    ASSERT_NE(fog, nullptr);
    // The slider's authored value wins over the scene's authored density from the first frame.
    EXPECT_EQ(label.GetText(), "Fog 0.40");
    // The slider's 0..1 value is scaled by 0.08, the density at the right end: 0.4 gives 0.032,
    // and 0.75 gives the 0.06 expected below.
    EXPECT_FLOAT_EQ(FogDensity(), 0.4f * 0.08f);
    EXPECT_TRUE(_renderer.Settings().fog.enabled);

    struct Case {
        const char* what;
        // Both ends of the drag are fractions of the track's width.
        float from;
        float to;
        const char* text;
        float density;
    };
    // The cases share one scene, so each begins where the last left the slider. A press need not
    // hit the handle: the second starts at 0.9 with the value at 1.00. Ending at -0.2 must clamp
    // to 0.
    for (const Case& c : {Case{"dragged to the right end", 0.4f, 1.0f, "Fog 1.00", 0.08f},
             Case{"dragged past the left end", 0.9f, -0.2f, "Fog 0.00", 0.0f},
             Case{"dragged to three quarters", 0.1f, 0.75f, "Fog 0.75", 0.06f}}) {
        _script.Drag(PointOn("ShowcaseUi/Panel/Slider/Track", {c.from, 0.5f}),
            PointOn("ShowcaseUi/Panel/Slider/Track", {c.to, 0.5f}), _script.Now() + 0.1, 0.3);
        Play();
        EXPECT_EQ(label.GetText(), c.text) << c.what;
        // The end point passes through layout and pointer coordinates, so a small error is
        // allowed. In slider terms 1e-4 is 0.00125, well under the 0.01 the label can show.
        EXPECT_NEAR(FogDensity(), c.density, 1e-4f) << c.what;
        EXPECT_FLOAT_EQ(fog->Density(), FogDensity()) << c.what;
    }
}

TEST_F(ShowcaseControlsTest, SparksShrinkOverTheirLifeAndACopyKeepsIt)
{
    SceneObject* sparks = ShowcaseLoader::Find(GetWorld(), "Sparks");
    ASSERT_NE(sparks, nullptr);
    std::vector<Engine::ContentError> errors;
    SceneObject* copy = Instantiate(*sparks, nullptr, &errors);
    ASSERT_NE(copy, nullptr);
    // The streamed text is evaluated only when the expectation fails, which is when the list has
    // an entry, so front() is not called on an empty vector.
    EXPECT_TRUE(errors.empty()) << errors.front().ToString();
    for (const SceneObject* object : {sparks, copy}) {
        // The range is used as start and end rather than as low and high, which is why min (1.0)
        // is larger than max (0.3).
        const FloatRange size = object->GetComponent<ParticleSystem>()->Settings().sizeOverLifetime;
        EXPECT_FLOAT_EQ(size.min, 1.0f) << "at birth";
        EXPECT_FLOAT_EQ(size.max, 0.3f) << "at death";
    }
}

} // namespace
} // namespace Quillmont::Testing
