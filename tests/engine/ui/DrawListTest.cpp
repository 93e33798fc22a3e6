/*
 * Builds small canvases, lets the UI turn them into a UiDrawList, and checks the quads that come
 * out: their order, colour, corners, texture coordinates and clip rectangle. Quads are listed back
 * to front, and y grows upwards, so a quad's max corner is its top right. The tests mostly change
 * a component, call Draw and look at the new list. The last test leaves the canvases aside and
 * reads texels of the default sprite atlas.
 */
#include "UiFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DefaultSpriteSheet.h"
#include "engine/ui/GradientImage.h"
#include "engine/ui/Mask.h"

#include <numeric>

namespace Quillmont::Engine {
namespace {

using Testing::UiFixture;

float Area(const UiQuad& quad)
{
    return (quad.max.x - quad.min.x) * (quad.max.y - quad.min.y);
}

// Overlapping quads would be counted twice, so the sum equals the covered area just as long as the
// quads lie side by side.
float TotalArea(const UiDrawList& list)
{
    return std::accumulate(list.quads.begin(), list.quads.end(), 0.0f, [](float sum, const UiQuad& q) { return sum + Area(q); });
}

class DrawListTest : public UiFixture {};

TEST_F(DrawListTest, ListIsBuiltAtRenderTimeBackToFront)
{
    // The canvas with the higher sorting order is made first on purpose: its quad must still come
    // last. Within one canvas, B1 comes before B2, as they were created.
    Canvas& top = MakeCanvas("Top", 2);
    Canvas& bottom = MakeCanvas("Bottom", 1);
    MakeImage(top.Owner(), "T", {0, 0, 10, 10}).SetColor({1, 0, 0, 1});
    MakeImage(bottom.Owner(), "B1", {0, 0, 20, 20}).SetColor({0, 1, 0, 1});
    MakeImage(bottom.Owner(), "B2", {0, 0, 30, 30}).SetColor({0, 0, 1, 1});
    RunFrames(1);
    const UiDrawList& list = GetUi().DrawList();
    ASSERT_EQ(list.quads.size(), 3u);
    EXPECT_EQ(list.quads[0].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(list.quads[1].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(list.quads[2].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(list.quads[2].max, Vec2(10, 10));
    EXPECT_EQ(list.quads[0].image, nullptr) << "an image without a sprite is plain colour";
}

TEST_F(DrawListTest, CanvasGroupAlphaMultipliesDownTheTree)
{
    Canvas& canvas = MakeCanvas("Canvas");
    SceneObject& outer = MakeRect(canvas.Owner(), "Outer", {0, 0, 100, 100});
    outer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    MakeImage(outer, "A", {0, 0, 10, 10}).SetColor({1, 1, 1, 0.8f});
    SceneObject& inner = MakeRect(outer, "Inner", {0, 0, 100, 100});
    inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    MakeImage(inner, "B", {0, 0, 10, 10});
    const UiDrawList& list = Draw();
    ASSERT_EQ(list.quads.size(), 2u);
    // A has 0.8 of its own times the outer 0.5. B is opaque itself but sits under both groups, so
    // it gets 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(list.quads[0].color.a, 0.4f);
    EXPECT_FLOAT_EQ(list.quads[1].color.a, 0.25f);
    EXPECT_FLOAT_EQ(list.quads[1].color.r, 1.0f) << "alpha fades, it does not darken";

    inner.GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    // Cut off from the outer group, B keeps just the inner 0.5.
    EXPECT_FLOAT_EQ(Draw().quads[1].color.a, 0.5f);
    outer.GetComponent<CanvasGroup>()->SetAlpha(0.0f);
    // The quad left over is B, whose group still ignores its parents; A went to alpha 0 with the
    // outer group.
    EXPECT_EQ(Draw().quads.size(), 1u) << "fully faded graphics are not drawn";
}

TEST_F(DrawListTest, DisabledCanvasAndItsNestedCanvasesDrawNothing)
{
    Canvas& canvas = MakeCanvas("Canvas");
    MakeImage(canvas.Owner(), "A", {0, 0, 10, 10});
    SceneObject& nestedObject = MakeRect(canvas.Owner(), "Nested", {0, 0, 100, 100});
    Canvas& nested = nestedObject.AddComponent<Canvas>();
    // Its own sorting order places the nested canvas apart from its parent in the drawing order,
    // yet it must still vanish when the parent is disabled.
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(10);
    MakeImage(nestedObject, "B", {0, 0, 10, 10});
    EXPECT_EQ(Draw().quads.size(), 2u);
    nested.SetEnabled(false);
    EXPECT_EQ(Draw().quads.size(), 1u);
    // Switched back on first, so that the empty list below can come from the outer canvas alone.
    nested.SetEnabled(true);
    canvas.SetEnabled(false);
    EXPECT_TRUE(Draw().quads.empty());
}

// One linear fill of the bar at {100, 100, 200, 40}; expected is the part still drawn, as position
// and size in pixels.
struct FillCase {
    const char* name;
    EFillMethod method;
    EFillOrigin origin;
    float amount;
    Rect expected;
};

class FilledImageTest : public UiFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FilledImageTest, LinearFillShowsThatShareOfTheQuadAndItsTexture)
{
    const FillCase& c = GetParam();
    Canvas& canvas = MakeCanvas("Canvas");
    Image& bar = MakeImage(canvas.Owner(), "Bar", {100, 100, 200, 40});
    // The texture checks below divide by the sprite's UV span, so the bar needs a sprite with a
    // real area in the atlas.
    bar.SetSprite(*DefaultSpriteSheet::Get()->Find("white"));
    bar.SetType(EImageType::FILLED);
    bar.SetFillMethod(c.method);
    bar.SetFillOrigin(c.origin);
    bar.SetFillAmount(c.amount);
    const UiDrawList& list = Draw();
    ASSERT_EQ(list.quads.size(), 1u);
    const UiQuad& quad = list.quads[0];
    EXPECT_EQ(quad.min, c.expected.Min());
    EXPECT_EQ(quad.max, c.expected.Max());
    // The texture is cut in step, so the picture is revealed rather than squeezed.
    const Sprite& sprite = bar.GetSprite();
    const Vec2 full = sprite.UvMax() - sprite.UvMin();
    const Vec2 shown = quad.uvMax - quad.uvMin;
    // For HalfFromLeft the quad is 100 of 200 wide and 40 of 40 high, so the UV span must be 0.5
    // of the full one across and 1 upwards.
    EXPECT_NEAR(shown.x / full.x, c.expected.width / 200.0f, 1e-5f);
    EXPECT_NEAR(shown.y / full.y, c.expected.height / 40.0f, 1e-5f);
}

// A fill grows from its origin. A quarter from the right is 0.25 * 200 = 50 wide and starts at 300
// - 50 = 250; half from the top is 20 high and starts at 120, since the top edge is at 140. An
// amount of 7 counts as 1. The lambda turns each case's name into the test's name, so names must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Fills, FilledImageTest,
    ::testing::Values(FillCase{"HalfFromLeft", EFillMethod::HORIZONTAL, EFillOrigin::LEFT, 0.5f, {100, 100, 100, 40}},
        FillCase{"QuarterFromRight", EFillMethod::HORIZONTAL, EFillOrigin::RIGHT, 0.25f, {250, 100, 50, 40}},
        FillCase{"HalfFromBottom", EFillMethod::VERTICAL, EFillOrigin::BOTTOM, 0.5f, {100, 100, 200, 20}},
        FillCase{"HalfFromTop", EFillMethod::VERTICAL, EFillOrigin::TOP, 0.5f, {100, 120, 200, 20}},
        FillCase{"OverfullIsFull", EFillMethod::HORIZONTAL, EFillOrigin::LEFT, 7.0f, {100, 100, 200, 40}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawListTest, EmptyFillDrawsNothingAndRadialFillCoversItsShare)
{
    Canvas& canvas = MakeCanvas("Canvas");
    Image& ring = MakeImage(canvas.Owner(), "Ring", {0, 0, 128, 128});
    ring.SetType(EImageType::FILLED);
    ring.SetFillAmount(0.0f);
    EXPECT_TRUE(Draw().quads.empty());

    ring.SetFillMethod(EFillMethod::RADIAL_360);
    ring.SetFillOrigin(EFillOrigin::TOP);
    ring.SetFillAmount(0.25f);
    const UiDrawList& quarter = Draw();
    // A UiQuad is an upright rectangle, so a slanted radial edge can only be approximated by
    // several of them. The area is therefore compared with some slack: 4096 of 16384 square
    // pixels, give or take 2% of the full square.
    EXPECT_NEAR(TotalArea(quarter), 128.0f * 128.0f * 0.25f, 128.0f * 128.0f * 0.02f);
    // Clockwise from the top, a quarter is the top-right quadrant.
    for (const UiQuad& quad : quarter.quads) {
        EXPECT_GE(quad.min.x, 64.0f);
        EXPECT_GE(quad.min.y, 64.0f);
    }
    ring.SetFillAmount(0.6f);
    // At 0.6 the edge no longer runs along an axis, hence the wider slack of 3%: about 9830 square
    // pixels, give or take 492.
    EXPECT_NEAR(TotalArea(Draw()), 128.0f * 128.0f * 0.6f, 128.0f * 128.0f * 0.03f);
}

TEST_F(DrawListTest, SetNativeSizeUsesTheSpritePixels)
{
    Canvas& canvas = MakeCanvas("Canvas");
    SceneObject& object = canvas.Owner().CreateChild("Icon");
    RectTransform& rect = object.AddComponent<RectTransform>();
    // Starting from anchors that stretch with the parent shows that SetNativeSize pulls the upper
    // anchor down onto the lower one. With both at 0.2 the size no longer depends on the canvas.
    rect.SetAnchors(Vec2(0.2f), Vec2(0.8f));
    Image& image = object.AddComponent<Image>();
    image.SetSprite(*DefaultSpriteSheet::Get()->Find("star"));
    image.SetNativeSize();
    EXPECT_EQ(rect.AnchorMax(), Vec2(0.2f));
    EXPECT_EQ(rect.Size(), image.GetSprite().Size());
}

TEST_F(DrawListTest, MaskCutsQuadsAndTheirTextureCoordinates)
{
    Canvas& canvas = MakeCanvas("Canvas");
    SceneObject& viewport = MakeRect(canvas.Owner(), "Viewport", {0, 0, 100, 100});
    viewport.AddComponent<Mask>();
    Image& content = MakeImage(viewport, "Content", {0, 50, 100, 100}); // upper half sticks out
    content.SetSprite(*DefaultSpriteSheet::Get()->Find("white"));
    MakeImage(viewport, "Hidden", {0, 150, 10, 10});                      // wholly outside
    const UiDrawList& list = Draw();
    // Hidden starts at y = 150, above the viewport's top edge of 100, so it leaves no quad at all,
    // not even an empty one.
    ASSERT_EQ(list.quads.size(), 1u);
    const UiQuad& quad = list.quads[0];
    EXPECT_EQ(quad.min, Vec2(0, 50));
    EXPECT_EQ(quad.max, Vec2(100, 100));
    const Sprite& sprite = content.GetSprite();
    // The content spans y 50 to 150 and is cut at 100, exactly halfway, so its upper texture
    // coordinate must move to the middle of the sprite. Leaving it alone would squeeze the whole
    // picture into the visible half.
    EXPECT_NEAR(quad.uvMax.y, (sprite.UvMin().y + sprite.UvMax().y) * 0.5f, 1e-5f);
    EXPECT_EQ(quad.clipMin, Vec2(0, 0));
    EXPECT_EQ(quad.clipMax, Vec2(100, 100));
}

TEST_F(DrawListTest, GradientRunsFromOneColourToTheOther)
{
    Canvas& canvas = MakeCanvas("Canvas");
    GradientImage& gradient = MakeRect(canvas.Owner(), "Sky", {0, 0, 100, 320}).AddComponent<GradientImage>();
    gradient.SetColorFrom({0, 0, 0, 1});
    gradient.SetColorTo({1, 1, 1, 1});
    const UiDrawList& list = Draw();
    ASSERT_EQ(list.quads.size(), static_cast<std::size_t>(GradientImage::Bands));
    // Each band is one quad with a single colour, so the ends are checked to within 0.05 of black
    // and white and not for exact equality. The first band lies at the bottom and the last one at
    // the top.
    EXPECT_LT(list.quads.front().color.r, 0.05f);
    EXPECT_GT(list.quads.back().color.r, 0.95f);
    EXPECT_EQ(list.quads.front().min, Vec2(0, 0));
    EXPECT_EQ(list.quads.back().max, Vec2(100, 320));
    for (std::size_t i = 1; i < list.quads.size(); ++i) {
        // Strictly brighter at each step, so neighbouring bands may not share a colour either.
        EXPECT_GT(list.quads[i].color.r, list.quads[i - 1].color.r);
    }
}

TEST_F(DrawListTest, HeadlessRunsMaySkipBuildingTheList)
{
    Canvas& canvas = MakeCanvas("Canvas");
    MakeImage(canvas.Owner(), "A", {0, 0, 10, 10});
    GetUi().SetDrawingEnabled(false);
    RunFrames(1);
    EXPECT_TRUE(GetUi().DrawList().quads.empty());
    // Nothing in the scene changes between the two frames, so the quad coming back shows that the
    // switch affects the list and not the image.
    GetUi().SetDrawingEnabled(true);
    RunFrames(1);
    EXPECT_EQ(GetUi().DrawList().quads.size(), 1u);
}

TEST(DefaultSpriteSheetTest, DrawsItsShapesIntoTheAtlas)
{
    const auto& sheet = DefaultSpriteSheet::Get();
    const auto names = sheet->Names();
    EXPECT_GE(names.size(), 20u);
    const UiImage& atlas = *sheet->Atlas();
    // Alpha is the fourth byte of each RGBA texel, and rows follow one another without gaps. In an
    // atlas 256 wide, texel (1, 1) would have its alpha at (1 * 256 + 1) * 4 + 3 = 1031. Fractions
    // are cut off, so a centre between two texels reads the lower one.
    const auto alphaAt = [&](Vec2 p) { return atlas.Pixels()[(static_cast<std::size_t>(p.y) * atlas.width + static_cast<std::size_t>(p.x)) * 4 + 3]; };
    for (const char* name : {"circle", "ring", "star", "heart"}) {
        const std::optional<Sprite> sprite = sheet->Find(name);
        ASSERT_TRUE(sprite.has_value()) << name;
        const Rect r = sprite->pixelRect;
        EXPECT_EQ(alphaAt(r.Min() + Vec2(1, 1)), 0) << name << " has a clear corner";
    }
    const Rect circle = sheet->Find("circle")->pixelRect;
    EXPECT_EQ(alphaAt(circle.Center()), 255);
    const Rect ring = sheet->Find("ring")->pixelRect;
    EXPECT_EQ(alphaAt(ring.Center()), 0) << "a ring is hollow";
}

} // namespace
} // namespace Quillmont::Engine
