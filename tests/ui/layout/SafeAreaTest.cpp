/*
 * Checks how screen insets become RectTransform anchors, from single calculators up to a whole
 * panel and the banner area. A calculator yields insets as fractions of the screen, the panel adds
 * up those of its calculators, and the sum moves its anchors inwards. Most tests set the simulated
 * screen first, spawn a panel and run a frame so that the panel picks the values up. The banner
 * test instead drives the area through ad events, and the density test checks the rounding that
 * turns dpi into a pixel scale.
 */
#include "../screens/ScreenFixture.h"

#include "FakeAdsControllerBase.h"
#include "LogCapture.h"

#include "engine/object/Lifetime.h"
#include "ui/layout/UIAdsBannerArea.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "ui/layout/BaseSafeAreaPanelCalculator.h"
#include "ui/layout/UISafeAreaNotchCalculator.h"
#include "ui/layout/UISafeAreaPanel.h"

#include <gtest/gtest.h>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// A calculator whose insets the test sets.
class FixedSafeAreaCalculator final : public BaseSafeAreaPanelCalculator {
public:
    SafeAreaInsets insets{};
    // Raises the base class's update flag. Changing `insets` alone does not raise it, so the tests
    // call this after each change and before the next frame.
    void Ask() { _needUpdate = true; }

protected:
    [[nodiscard]] SafeAreaInsets CalculateSafeAreaOffsets(Engine::Vec2 /*screenResolution*/) override { return insets; }
};

class SafeAreaTest : public ScreenFixture {
protected:
    /// A full-screen panel with a notch calculator and a fixed one, in this order.
    UISafeAreaPanel& MakePanel()
    {
        // The registry belongs to the fixture, so the guard lets a test make several panels
        // without registering the type twice.
        if (!GetComponents().Contains("FixedSafeAreaCalculator")) {
            GetComponents().Register<FixedSafeAreaCalculator>();
        }
        return SpawnScreen<UISafeAreaPanel>(R"({"type": "Template", "name": "Safe", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "UISafeAreaNotchCalculator"}, {"type": "FixedSafeAreaCalculator"},
            {"type": "UISafeAreaPanel", "calculators": ["#UISafeAreaNotchCalculator", "#FixedSafeAreaCalculator"]}]})");
    }
    static Engine::RectTransform& Rect(UISafeAreaPanel& panel) { return *panel.Owner().GetComponent<Engine::RectTransform>(); }
};

TEST_F(SafeAreaTest, ACalculatorReportsOnlyTheSidesItIsSetTo)
{
    // A top cut-out of 80 pixels and a bottom gesture bar of 120 on a 450 x 975 screen.
    Engine::Screen::SetSimulatedSafeArea(80, 120);
    const Engine::Vec2 screen(450.0f, 975.0f);
    // Insets are fractions of the screen: `height` carries the top one, 80 / 975, and `y` the
    // bottom one, 120 / 975. `x` and `width` belong to the other two sides, which have no cut-out
    // here.
    const SafeAreaInsets device = UISafeAreaNotchCalculator::InsetsOf(Engine::Screen::SafeArea(), screen);
    EXPECT_FLOAT_EQ(device.height, 80.0f / 975.0f);
    EXPECT_FLOAT_EQ(device.y, 120.0f / 975.0f);
    struct Case {
        ESafeAreaSide sides;
        float top;
        float bottom;
    };
    for (const Case& c : {Case{ESafeAreaSide::ALL, 80.0f, 120.0f}, Case{ESafeAreaSide::TOP, 80.0f, 0.0f},
             Case{ESafeAreaSide::BOTTOM | ESafeAreaSide::LEFT, 0.0f, 120.0f}, Case{ESafeAreaSide::NONE, 0.0f, 0.0f}}) {
        SCOPED_TRACE(Engine::EnumNameOrNumber(c.sides));
        // Sides outside the mask come back as 0. With BOTTOM | LEFT the top 80 pixels are dropped
        // and the bottom 120 kept, while `x` stays 0 because the device has no inset there to
        // keep.
        const SafeAreaInsets kept = BaseSafeAreaPanelCalculator::CheckSides(screen, device, c.sides);
        EXPECT_FLOAT_EQ(kept.height * 975.0f, c.top);
        EXPECT_FLOAT_EQ(kept.y * 975.0f, c.bottom);
        EXPECT_FLOAT_EQ(kept.x, 0.0f);
        EXPECT_FLOAT_EQ(kept.width, 0.0f);
    }
}

TEST_F(SafeAreaTest, APanelFitsInsideTheInsetsOfAllItsCalculatorsAddedUp)
{
    Engine::Screen::SetSimulatedSafeArea(80, 120);
    UISafeAreaPanel& panel = MakePanel();
    auto& banner = *panel.Owner().GetComponent<FixedSafeAreaCalculator>();
    // This is already a fraction of the screen height, unlike the pixel values given to the
    // simulated safe area.
    banner.insets.y = 0.1f; // a band over the bottom inset
    banner.Ask();
    RunFrames(1);
    EXPECT_FLOAT_EQ(Rect(panel).AnchorMax().y, 1.0f - 80.0f / 975.0f);
    // The bottom anchor is 120 / 975 + 0.1, about 0.223; the top one moves only by the notch, to
    // about 0.918.
    EXPECT_FLOAT_EQ(Rect(panel).AnchorMin().y, 120.0f / 975.0f + 0.1f) << "the bottom moves by both";
    EXPECT_FALSE(banner.NeedUpdate()) << "the panel took it";

    // Insets that together pass the screen would put an anchor below 0: the fit is kept.
    banner.insets.x = -0.5f;
    // The first request was used up by the frame above, so the new inset needs another one. A
    // rejected fit leaves both the x and the y anchor at their last good values.
    banner.Ask();
    RunFrames(1);
    EXPECT_FLOAT_EQ(Rect(panel).AnchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(Rect(panel).AnchorMin().y, 120.0f / 975.0f + 0.1f);
}

TEST_F(SafeAreaTest, AScreenOfNoSizeTouchesNoAnchorsButIsRemembered)
{
    UISafeAreaPanel& panel = MakePanel();
    RunFrames(1);
    const Engine::Vec2 before = Rect(panel).AnchorMin();
    // Dividing by a zero screen size could give no usable anchors, so they must stay as they were,
    // while the rectangle passed in is still stored as the last safe area.
    panel.ApplySafeArea(Engine::Vec2(0.0f, 0.0f), Engine::Rect{10.0f, 20.0f, 30.0f, 40.0f});
    EXPECT_EQ(Rect(panel).AnchorMin(), before);
    EXPECT_EQ(panel.GetLastSafeArea().width, 30.0f);
}

TEST_F(SafeAreaTest, APanelWithoutARectangleSaysSoAndGoes)
{
    // The capture has to exist before the object is spawned, so that no message from its start is
    // missed.
    Engine::Testing::LogCapture log;
    Engine::SceneObject& object = Spawn(R"({"type": "Template", "name": "NoRect", "components": [{"type": "UISafeAreaPanel"}]})");
    // The reference does not keep the object alive; it turns invalid once the object is destroyed,
    // which is how the last check sees the removal.
    const Engine::Ref<Engine::SceneObject> held(&object);
    RunFrames(1);
    EXPECT_EQ(log.Count("Cannot apply safe area - no RectTransform found on NoRect"), 1);
    EXPECT_FALSE(held.IsValid());
}


TEST(ScreenDensityTest, TheDensityBucketRoundsHalvesToTheEvenNeighbour)
{
    struct Case {
        float dpi;
        int bucket;
    };
    // The bucket is dpi / 160, rounded: 420 gives 2.625 and so 3. 400 gives 2.5, which goes to the
    // even 2 where rounding halves up would give 3. 240 (1.5) and 560 (3.5) go up to 2 and 4 under
    // either rule.
    for (const Case& c : {Case{420.0f, 3}, Case{400.0f, 2}, Case{240.0f, 2}, Case{160.0f, 1}, Case{560.0f, 4}, Case{0.0f, 0}}) {
        EXPECT_EQ(Engine::Screen::DensityBucket(c.dpi), c.bucket) << c.dpi;
    }
}

/// A banner of 50 density-independent pixels that shows when the test says so.
class FakeBannerAds final : public FakeAdsControllerBase, public Engine::Lifetime {
public:
    bool showing = false;
    [[nodiscard]] bool IsBannerAdShowing(EAdPlacement /*placement*/) const override { return showing; }
    [[nodiscard]] int GetBannerHeight() const override { return 50; }
};

TEST_F(SafeAreaTest, TheBannerAreaKeepsItsPanelAboveTheBannerBandWhileTheBannerShows)
{
    Engine::Screen::SetDpi(420.0f);
    auto& area = SpawnScreen<UIAdsBannerArea>(R"({"type": "Template", "name": "Area", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "UIAdsBannerArea"}]})");
    FakeBannerAds ads;
    area.Initialize(&ads);
    RunFrames(1);
    auto& rect = *area.Owner().GetComponent<Engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect.AnchorMin().y, 0.0f);

    // The flag is set before the event, so a listener that asks about the banner while handling it
    // gets the new answer. No frame runs before the checks, so the event alone must move the
    // panel.
    ads.showing = true;
    ads.onAdDisplayed.Invoke(EAdType::BANNER, EAdPlacement::B_DEFAULT);
    // 50 dp at 420 dpi (bucket 3) is 150 pixels, times the canvas scale.
    const float band = 150.0f * area.Owner().GetComponentInParent<Engine::Canvas>()->RootCanvas().ScaleFactor();
    EXPECT_NEAR(area.GetLastSafeArea().y, band, 0.01f);
    // The band is in pixels, and the anchor is that band as a fraction of the screen height.
    EXPECT_NEAR(rect.AnchorMin().y, band / static_cast<float>(ScreenHeight), 1e-5f);

    ads.showing = false;
    // The banner is already off here, but an interstitial event must not trigger a refresh; the
    // anchor returns to 0 only when the next frame looks at the state again.
    ads.onAdClosed.Invoke(EAdType::INTERSTITIAL, EAdPlacement::I_DEFAULT);
    EXPECT_NEAR(rect.AnchorMin().y, band / static_cast<float>(ScreenHeight), 1e-5f) << "other ad types are not the banner";
    RunFrames(1);
    EXPECT_FLOAT_EQ(rect.AnchorMin().y, 0.0f) << "a frame later the changed state is seen anyway";
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
