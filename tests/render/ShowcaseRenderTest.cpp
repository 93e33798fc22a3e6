// The showcase scene from the game's content, drawn in a real GL context at the game's
// default window size, checked by its pixels.
#include "GlRenderFixture.h"
#include "PointerTaps.h"

#include "../app/showcase/ShowcaseLoader.h"

#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/render/ShaderProperty.h"
#include "engine/ui/GradientImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Quillmont::Engine {
namespace {

using Quillmont::Testing::ShowcaseLoader;
using Testing::PixelNear;

// Drops alpha so that light and fog can be worked out with vector arithmetic.
Vec3 Rgb(const Color& c)
{
    return {c.r, c.g, c.b};
}

// Loads the whole showcase afresh for each test and plays it briefly before the test body runs.
// CrateFace and Tap work on that live scene, so a setting changed by a tap shows up in the next
// CrateFace call.
class ShowcaseRenderTest : public Testing::GlRenderFixtureOf<450, 975> {
protected:
    void SetUp() override
    {
        GlRenderFixtureOf::SetUp();
        // The base fixture can skip the test. Returning here leaves the three pointers null, a
        // state TearDown has to cope with.
        if (IsSkipped()) {
            return;
        }
        _input = std::make_unique<Input>();
        _input->SetScreenSize(Width, Height);
        _ui = std::make_unique<UiSystem>();
        // The renderer is handed the address of the UI's draw list, so this link has to be cut
        // before `_ui` is destroyed.
        GetRenderer().SetOverlay(&_ui->DrawList());
        _loader = std::make_unique<ShowcaseLoader>(GetWorld());
        // A failed load is fatal: neither the frames below nor the test body will run.
        ASSERT_TRUE(_loader->Load());
        RunFrames(30); // half a second in: the first spark burst is in the air
    }
    void TearDown() override
    {
        // After a skipped SetUp `_ui` is null and no overlay was set, so there is nothing to
        // detach.
        if (_ui != nullptr) {
            GetRenderer().SetOverlay(nullptr);
        }
        // Members go in the reverse order of their creation, and the base fixture last. Resetting
        // a null pointer does nothing, so this also works after a skip.
        _loader.reset();
        _ui.reset();
        _input.reset();
        GlRenderFixtureOf::TearDown();
    }

    SceneObject& Object(std::string_view path)
    {
        SceneObject* object = ShowcaseLoader::Find(GetWorld(), path);
        if (object == nullptr) {
            // The exception fails the test with the path in its message, so callers can use the
            // returned reference without a null check.
            throw std::runtime_error("the showcase has no " + std::string(path));
        }
        return *object;
    }
    Camera& MainCamera() { return *Object("Camera").GetComponent<Camera>(); }

    /// Where the crate's face towards the camera is seen, and the colour it should have there:
    /// ambient plus the sun by angle, then the scene's exponential fog at that depth.
    struct Expected {
        int x = 0;
        int y = 0;
        Color color;
    };
    Expected CrateFace()
    {
        SceneObject& crate = Object("Crate");
        // The middle of the face, 0.6 from the crate's centre towards -Z. This holds as long as
        // the crate is not rotated.
        const Vec3 face = crate.GetTransform().Position() - Vec3(0, 0, 0.6f);
        const Vec3 screen = MainCamera().WorldToScreenPoint(face);
        const Color albedo = crate.GetComponent<MeshRenderer>()->SharedMaterial()->MainColor();
        const Light& sun = *Object("Sun").GetComponent<Light>();
        // The face's normal is -Z and the negated forward vector points back to the sun, so their
        // dot product is the cosine between them. The limit at 0 keeps a sun behind the face from
        // taking light away.
        const float facing = std::max(glm::dot(Vec3(0, 0, -1), -sun.GetTransform().Forward()), 0.0f);
        const RenderSettings& settings = GetRenderer().Settings();
        const FogSettings& fog = settings.fog;
        // The share of the crate's own colour that survives: density 0 gives 1, so no fog, while
        // density 0.1 at depth 10 would give about 0.37.
        const float clear = std::exp(-fog.density * screen.z);
        const Vec3 lit = Rgb(albedo) * (Rgb(settings.ambientColor) + Rgb(sun.LightColor()) * sun.Intensity() * facing);
        const Vec3 seen = glm::mix(Rgb(fog.color), lit, clear);
        return {static_cast<int>(screen.x), static_cast<int>(screen.y), {seen.r, seen.g, seen.b, 1}};
    }

    /// Presses and lets go at `fraction` of the rect of the node at `path`.
    void Tap(std::string_view path, Vec2 fraction)
    {
        Testing::FeedTap(*_input, Testing::PixelOn(Object(path), fraction));
        // The UI acts on the tap when a frame runs, so its effects can be checked as soon as this
        // returns.
        RunFrames(1);
    }

    std::unique_ptr<Input> _input;
    std::unique_ptr<UiSystem> _ui;
    std::unique_ptr<ShowcaseLoader> _loader;
};

TEST_F(ShowcaseRenderTest, SkyLitMeshAndPanelShow)
{
    const CapturedFrame frame = Capture();
    ASSERT_EQ(frame.width, Width);
    ASSERT_EQ(frame.height, Height);

    namespace SP = ShaderProperty;
    const Material& sky = *GetRenderer().Settings().skyMaterial.Get();
    for (const int x : {4, Width / 2, Width - 5}) {
        const int y = Height - 3;
        // Adding half a pixel sends the ray through the pixel's centre, where the colour is
        // computed.
        const Vec3 up = MainCamera().ScreenPointToRay({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 0}).direction;
        // The blend below holds only above the horizon, and a negative height raised to a
        // fractional power would be NaN.
        ASSERT_GT(up.y, 0.0f);
        const float t = std::pow(up.y, sky.GetFloat(SP::Exponent()));
        const Color horizon = sky.GetColor(SP::HorizonColor());
        const Color top = sky.GetColor(SP::TopColor());
        const Color expected{horizon.r + (top.r - horizon.r) * t, horizon.g + (top.g - horizon.g) * t,
            horizon.b + (top.b - horizon.b) * t, 1};
        EXPECT_TRUE(PixelNear(frame, x, y, expected, 4)) << "the sky gradient at the top, column " << x;
    }

    const Expected crate = CrateFace();
    EXPECT_TRUE(PixelNear(frame, crate.x, crate.y, crate.color, 4)) << "the lit, lightly fogged crate";

    // The panel's left margin, where none of its widgets are: its gradient, bottom to top.
    const GradientImage& panel = *Object("ShowcaseUi/Panel").GetComponent<GradientImage>();
    const Rect rect = Object("ShowcaseUi/Panel").GetComponent<RectTransform>()->PixelRect();
    for (const float height : {0.1f, 0.5f, 0.9f}) {
        const auto x = static_cast<int>(rect.x + 6);
        // Fraction 0 is the bottom edge with ColorFrom and 1 the top edge with ColorTo, so 0.5
        // expects the midpoint of the two.
        const auto y = static_cast<int>(rect.y + rect.height * height);
        const Color from = panel.ColorFrom();
        const Color to = panel.ColorTo();
        const Color expected{from.r + (to.r - from.r) * height, from.g + (to.g - from.g) * height,
            from.b + (to.b - from.b) * height, 1};
        EXPECT_TRUE(PixelNear(frame, x, y, expected, 6)) << "the panel at " << height << " of its height";
    }
    const Rect button = Object("ShowcaseUi/Panel/Button").GetComponent<RectTransform>()->PixelRect();
    const auto orange = frame.PixelBytes(static_cast<int>(button.x + 8), static_cast<int>(button.Center().y));
    EXPECT_GT(orange[0], 220) << "the orange button";
    EXPECT_LT(orange[2], 150);
}

TEST_F(ShowcaseRenderTest, TheSliderDrivesTheFogOnScreen)
{
    struct Case {
        float along;
        const char* label;
    };
    std::vector<int> blue;
    for (const Case& c : {Case{0.0f, "Fog 0.00"}, Case{1.0f, "Fog 1.00"}}) {
        Tap("ShowcaseUi/Panel/Slider/Track", {c.along, 0.5f});
        EXPECT_EQ(Object("ShowcaseUi/Panel/FogLabel").GetComponent<Text>()->GetText(), c.label);
        // Has to follow the tap, because the expected colour is worked out from the fog settings
        // as they stand now.
        const Expected crate = CrateFace();
        const CapturedFrame frame = Capture();
        EXPECT_TRUE(PixelNear(frame, crate.x, crate.y, crate.color, 4)) << c.label;
        blue.push_back(frame.PixelBytes(crate.x, crate.y)[2]);
    }
    // CrateFace reads the renderer's own settings, so the pixel checks above would also pass with
    // unchanged fog. The rise in blue shows that the slider really thickened it.
    EXPECT_GT(blue[1], blue[0] + 60) << "thick fog turns the red crate towards the pale blue fog";
}

} // namespace
} // namespace Quillmont::Engine
