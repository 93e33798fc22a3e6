/*
 * Checks how anchors, pivots, scale factors and insets turn into window pixels. Placement, scaling
 * and safe-area rules are driven by tables of cases, and single tests cover local scale, point
 * conversion, resizing and nested canvases. Expected values are worked out for the fixture's
 * window of 400 x 800 pixels with the origin at the bottom left. Tests that need a canvas or a
 * window use the fixture, while the scaler ones create a bare CanvasScaler and pass it a screen
 * size.
 */
#include "UiFixture.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"

#include <ostream>

namespace Quillmont::Engine {
namespace {

using Testing::UiFixture;

struct PlacementCase {
    const char* name;
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 pivot;
    // Offset of the pivot from its reference point, which lies between the two anchors in the
    // proportion given by the pivot.
    Vec2 anchoredPosition;
    // Added to the distance between the anchors. With equal anchors it is the whole size; with
    // stretched anchors a negative value is an inset.
    Vec2 sizeDelta;
    Rect expectedPixels;
};

// Lets GoogleTest print the case by name when it fails, instead of dumping the struct's bytes.
std::ostream& operator<<(std::ostream& out, const PlacementCase& c)
{
    return out << c.name;
}

class RectPlacementTest : public UiFixture, public ::testing::WithParamInterface<PlacementCase> {};

// Parent: a 200 x 100 panel whose bottom-left corner is at pixel (100, 300) of the window.
TEST_P(RectPlacementTest, ChildLandsOnExpectedPixels)
{
    const PlacementCase& c = GetParam();
    Canvas& canvas = MakeCanvas("Canvas");
    SceneObject& panel = MakeRect(canvas.Owner(), "Panel", {100, 300, 200, 100});
    SceneObject& child = panel.CreateChild("Child");
    RectTransform& rect = child.AddComponent<RectTransform>();
    // For StretchInset the anchors span the whole 200 x 100 panel, so the size is 200 - 20 by 100
    // - 10, or 180 x 90. The central pivot sits at the panel's centre, (200, 350), which puts the
    // bottom-left corner at (110, 305).
    rect.SetAnchors(c.anchorMin, c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetAnchoredPosition(c.anchoredPosition);
    rect.SetSizeDelta(c.sizeDelta);

    const Rect pixels = rect.PixelRect();
    EXPECT_FLOAT_EQ(pixels.x, c.expectedPixels.x);
    EXPECT_FLOAT_EQ(pixels.y, c.expectedPixels.y);
    EXPECT_FLOAT_EQ(pixels.width, c.expectedPixels.width);
    EXPECT_FLOAT_EQ(pixels.height, c.expectedPixels.height);
    // The local rect always puts the pivot at the origin.
    const Rect local = rect.GetRect();
    EXPECT_FLOAT_EQ(local.x, -c.pivot.x * local.width);
    EXPECT_FLOAT_EQ(local.y, -c.pivot.y * local.height);
}

// The last two cases show that anchors are neither clamped nor sorted. In NegativeSpanAnchors the
// horizontal anchors fall at pixels 250 and 150, a span of -100, and the size delta of 200 brings
// the width to 100. The lambda turns each name into part of the test's name, so names must be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Anchors, RectPlacementTest,
    ::testing::Values(
        PlacementCase{"CentredPoint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {180, 340, 40, 20}},
        PlacementCase{"BottomLeftPivotOffset", {0, 0}, {0, 0}, {0, 0}, {10, 5}, {40, 20}, {110, 305, 40, 20}},
        PlacementCase{"TopRightCornerPivot", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {40, 20}, {250, 370, 40, 20}},
        PlacementCase{"StretchFull", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 300, 200, 100}},
        PlacementCase{"StretchInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {110, 305, 180, 90}},
        PlacementCase{"StretchWidthTopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {100, 370, 200, 30}},
        PlacementCase{"AnchorsBeyondParent", {1.5f, -0.5f}, {1.5f, -0.5f}, {0, 0}, {0, 0}, {10, 10}, {400, 250, 10, 10}},
        PlacementCase{"NegativeSpanAnchors", {0.75f, 0}, {0.25f, 1}, {0.5f, 0.5f}, {0, 0}, {200, 0}, {150, 300, 100, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, LocalScaleScalesAboutThePivot)
{
    Canvas& canvas = MakeCanvas("Canvas");
    SceneObject& box = MakeRect(canvas.Owner(), "Box", {100, 100, 100, 50});
    box.GetComponent<RectTransform>()->SetPivot(Vec2(0.5f));
    // Moving the pivot to the centre would shift the box, so the position is set to that centre,
    // (150, 125), to keep it at 100..200 by 100..150. Scaling about this point gives x = 150 - 100
    // = 50 and y = 125 - 12.5 = 112.5.
    box.GetComponent<RectTransform>()->SetAnchoredPosition({150, 125});
    box.GetTransform().SetLocalScale(Vec3(2.0f, 0.5f, 1.0f));
    const Rect pixels = box.GetComponent<RectTransform>()->PixelRect();
    EXPECT_FLOAT_EQ(pixels.x, 50.0f);
    EXPECT_FLOAT_EQ(pixels.width, 200.0f);
    EXPECT_FLOAT_EQ(pixels.y, 112.5f);
    EXPECT_FLOAT_EQ(pixels.height, 25.0f);
}

TEST_F(RectTransformTest, WorldCornersAndScreenPointToLocalPoint)
{
    Canvas& canvas = MakeCanvas("Canvas");
    canvas.SetScaleFactor(2.0f);
    SceneObject& box = MakeRect(canvas.Owner(), "Box", {10, 20, 30, 40});
    RectTransform& rect = *box.GetComponent<RectTransform>();
    const auto corners = rect.GetWorldCorners();
    // Corners run clockwise from the bottom left, in pixels: at scale 2 the box from (10, 20) to
    // (40, 60) becomes (20, 40) to (80, 120).
    EXPECT_EQ(corners[0], Vec2(20, 40));
    EXPECT_EQ(corners[1], Vec2(20, 120));
    EXPECT_EQ(corners[2], Vec2(80, 120));
    EXPECT_EQ(corners[3], Vec2(80, 40));
    // Local points are canvas units from the pivot (bottom-left here).
    const std::optional<Vec2> local = rect.ScreenPointToLocalPoint(Vec2(50, 60));
    ASSERT_TRUE(local.has_value());
    // (50, 60) is (30, 20) pixels from the pivot at (20, 40), and dividing by the scale of 2 gives
    // (15, 10).
    EXPECT_EQ(*local, Vec2(15, 10));
    // The far edges count as inside, so the top-right corner itself is a hit and one pixel further
    // right is not.
    EXPECT_TRUE(rect.ContainsScreenPoint(Vec2(80, 120)));
    EXPECT_FALSE(rect.ContainsScreenPoint(Vec2(81, 60)));

    // A zero scale maps every x to the same pixel, so the conversion cannot be inverted and must
    // return no value.
    box.GetTransform().SetLocalScale(Vec3(0.0f, 1.0f, 1.0f));
    EXPECT_FALSE(rect.ScreenPointToLocalPoint(Vec2(50, 60)).has_value()) << "a collapsed rect has no local points";
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsKeepsStretching)
{
    Canvas& canvas = MakeCanvas("Canvas");
    SceneObject& bar = canvas.Owner().CreateChild("Bar");
    RectTransform& rect = bar.AddComponent<RectTransform>();
    rect.SetAnchors(Vec2(0.0f, 0.5f), Vec2(1.0f, 0.5f));
    rect.SetSizeWithCurrentAnchors(EUiAxis::HORIZONTAL, 300.0f);
    rect.SetSizeWithCurrentAnchors(EUiAxis::VERTICAL, 50.0f);
    // Horizontally the anchors span the 400-unit window, so a width of 300 is stored as -100.
    // Vertically they coincide, so the height is stored unchanged.
    EXPECT_EQ(rect.SizeDelta(), Vec2(300.0f - ScreenWidth, 50.0f));
    EXPECT_EQ(rect.Size(), Vec2(300.0f, 50.0f));
}

TEST_F(RectTransformTest, RootCanvasCoversTheWindowInReferenceUnits)
{
    Canvas& canvas = MakeCanvas("Canvas");
    CanvasScaler& scaler = canvas.Owner().AddComponent<CanvasScaler>();
    // Both axes give the same ratio, 400 / 800 and 800 / 1600, so the result does not depend on
    // how width and height are weighted.
    scaler.SetReferenceResolution({800, 1600});
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    const RectTransform& rect = *canvas.Owner().GetComponent<RectTransform>();
    EXPECT_EQ(rect.Size(), Vec2(800, 1600));
    EXPECT_EQ(rect.PixelRect(), (Rect{0, 0, ScreenWidth, ScreenHeight}));

    SceneObject& nested = canvas.Owner().CreateChild("Nested");
    nested.AddComponent<RectTransform>();
    Canvas& inner = nested.AddComponent<Canvas>();
    EXPECT_FALSE(inner.IsRootCanvas());
    EXPECT_EQ(&inner.RootCanvas(), &canvas);
    EXPECT_FLOAT_EQ(inner.ScaleFactor(), 0.5f) << "nested canvases scale with their root";
}

struct ScalerCase {
    Vec2 screen;
    // 0 follows the width alone, 1 the height alone, and values between blend the two.
    float match;
    float expected;
};

class CanvasScalerTest : public ::testing::TestWithParam<ScalerCase> {};

// At 2160 x 1170 the width ratio is 2 and the height ratio 0.5. Averaging their logarithms gives
// exactly 1, where a plain average would give 1.25.
TEST_P(CanvasScalerTest, BlendsWidthAndHeightInLogSpace)
{
    const ScalerCase& c = GetParam();
    CanvasScaler scaler;
    scaler.SetReferenceResolution({1080, 2340});
    scaler.SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(scaler.ComputeScaleFactor(c.screen), c.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Reference1080x2340, CanvasScalerTest,
    ::testing::Values(ScalerCase{{1080, 2340}, 0.0f, 1.0f}, ScalerCase{{450, 975}, 0.0f, 450.0f / 1080.0f},
        ScalerCase{{450, 975}, 1.0f, 975.0f / 2340.0f},
        // A window twice as wide and half as tall as the reference fits it at 0.5.
        ScalerCase{{2160, 1170}, 0.5f, 1.0f}, ScalerCase{{2160, 1170}, 0.0f, 2.0f}, ScalerCase{{2160, 1170}, 1.0f, 0.5f},
        // Before the window has a size the factor stays usable.
        ScalerCase{{0, 0}, 0.5f, 1.0f}));

TEST(CanvasScalerClampTest, MatchIsClampedAndConstantModeIgnoresTheWindow)
{
    CanvasScaler scaler;
    scaler.SetMatchWidthOrHeight(3.0f);
    EXPECT_FLOAT_EQ(scaler.MatchWidthOrHeight(), 1.0f);
    scaler.SetScaleMode(ECanvasScaleMode::CONSTANT_PIXEL_SIZE);
    scaler.SetConstantScaleFactor(2.0f);
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({123, 456}), 2.0f);
}

// Insets are in pixels. For 88 and 150 the area starts at y = 150 and is 800 - 88 - 150 = 562
// high; negative insets count as zero.
struct SafeAreaCase {
    int top;
    int bottom;
    Rect expected;
};

class SafeAreaTest : public UiFixture, public ::testing::WithParamInterface<SafeAreaCase> {};

TEST_P(SafeAreaTest, InsetsCutTheTopAndBottomOfTheWindow)
{
    const SafeAreaCase& c = GetParam();
    Screen::SetSimulatedSafeArea(c.top, c.bottom);
    EXPECT_EQ(Screen::SafeArea(), c.expected);
    EXPECT_EQ(Screen::Width(), ScreenWidth);
    EXPECT_EQ(Screen::Height(), ScreenHeight);
    EXPECT_EQ(Screen::Orientation(), EScreenOrientation::PORTRAIT);
}

INSTANTIATE_TEST_SUITE_P(Insets, SafeAreaTest,
    ::testing::Values(SafeAreaCase{0, 0, {0, 0, 400, 800}}, SafeAreaCase{88, 0, {0, 0, 400, 712}},
        SafeAreaCase{88, 150, {0, 150, 400, 562}}, SafeAreaCase{-5, -5, {0, 0, 400, 800}},
        // Insets taller than the window leave an empty area rather than a negative one.
        SafeAreaCase{600, 500, {0, 500, 400, 0}}));

// Uses no fixture, so there is no window to measure. Zero must also be read when fixture tests ran
// earlier in the same process.
TEST(ScreenWithoutInputTest, ReadsZeroAtStartUp)
{
    EXPECT_EQ(Screen::Width(), 0);
    EXPECT_EQ(Screen::Height(), 0);
    EXPECT_EQ(Screen::SafeArea(), Rect{});
}

} // namespace
} // namespace Quillmont::Engine
