/*
 * Checks sliders, buttons, toggles, layout groups and scroll views by driving them as a user would
 * and reading back values, tints and pixel rects. Pointer tests queue events on the input and run
 * a frame; layout tests build the draw list first and then read the rects. The y axis points up,
 * so a column filled from the top has falling y values. One fixture makes its canvas on demand,
 * and another builds a scroll view of ten rows and lays it out before the test body starts.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <cmath>
#include <limits>

namespace Quillmont::Engine {
namespace {

using Testing::UiFixture;
using Strings = std::vector<std::string>;

class WidgetTest : public UiFixture {
protected:
    // Created on first use and cached, so repeated calls within a test add siblings under one
    // canvas, not new canvases.
    Canvas& GetCanvas()
    {
        if (_canvas == nullptr) {
            _canvas = &MakeCanvas("Canvas");
        }
        return *_canvas;
    }

private:
    Canvas* _canvas = nullptr;
};

// One row of the clamp table: the bounds and rounding mode to set up, the value to set, and the
// value that must be read back.
struct ClampCase {
    const char* name;
    float min;
    float max;
    bool whole;
    float set;
    float expected;
};

class SliderClampTest : public UiFixture, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(SliderClampTest, ValueStaysInsideTheBounds)
{
    const ClampCase& c = GetParam();
    Slider& slider = MakeCanvas("Canvas").Owner().CreateChild("Slider").AddComponent<Slider>();
    // The bounds and the rounding mode go in before the value, so SetValue is what has to clamp
    // and round.
    slider.SetMinValue(c.min);
    slider.SetMaxValue(c.max);
    slider.SetWholeNumbers(c.whole);
    slider.SetValue(c.set);
    EXPECT_FLOAT_EQ(slider.Value(), c.expected);
}

// NaN needs its own row because comparisons with it are false, so a plain clamp could let it
// through; the slider must stay at its earlier 0. In the reversed row, 12 lies above both bounds
// and ends on the larger one, 10. The names become part of the test names, which GoogleTest limits
// to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Values, SliderClampTest,
    ::testing::Values(ClampCase{"Inside", 0, 10, false, 4.5f, 4.5f}, ClampCase{"PastTheMaximum", 0, 10, false, 12, 10},
        ClampCase{"BelowTheMinimum", 2, 10, false, -3, 2}, ClampCase{"WholeNumbersRound", 0, 10, true, 3.6f, 4},
        ClampCase{"Infinity", 0, 1, false, std::numeric_limits<float>::infinity(), 1},
        ClampCase{"NanKeepsTheOldValue", 0, 10, false, std::nanf(""), 0},
        ClampCase{"BoundsTheWrongWayRound", 10, 0, false, 12, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidgetTest, SliderNotifiesChangesAndReclampsWhenTheRangeShrinks)
{
    Slider& slider = GetCanvas().Owner().CreateChild("Slider").AddComponent<Slider>();
    std::vector<float> seen;
    slider.onValueChanged.Add([&](float v) { seen.push_back(v); });
    // Raising the maximum leaves the value at 0, so nothing is reported. The first 80 is a change,
    // the second is not, and shrinking the range to 50 pulls 80 down to 50, which counts as a
    // change. The silent set to 10 is missing from `seen` but still moves the normalized value to
    // 10 / 50 = 0.2.
    slider.SetMaxValue(100.0f);
    slider.SetValue(80.0f);
    slider.SetValue(80.0f);
    slider.SetMaxValue(50.0f);
    slider.SetValueWithoutNotify(10.0f);
    EXPECT_EQ(seen, (std::vector<float>{80.0f, 50.0f}));
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.2f);
}

TEST_F(WidgetTest, SliderFollowsThePointerAndMovesItsFill)
{
    SceneObject& track = MakeRect(GetCanvas().Owner(), "Slider", {100, 100, 200, 20});
    // The slider's own object has no image, so this child gives the pointer something to hit
    // across the whole track.
    MakeImage(track, "Background", {0, 0, 200, 20});
    Slider& slider = track.AddComponent<Slider>();
    SceneObject& fill = track.CreateChild("Fill");
    RectTransform& fillRect = fill.AddComponent<RectTransform>();
    slider.SetFillRect(&fillRect);
    slider.SetMaxValue(10.0f);

    // The track spans x 100 to 300, so 150 gives (150 - 100) / 200 = 0.25, or 2.5 on a range of 0
    // to 10. The fill shows the same fraction through its right anchor.
    Tap({150, 110}); // a quarter along
    EXPECT_FLOAT_EQ(slider.Value(), 2.5f);
    EXPECT_EQ(fillRect.AnchorMax(), Vec2(0.25f, 1.0f));
    GetInput().FeedPointerDown({150, 110});
    GetInput().FeedPointerMove({400, 110}); // dragged past the end
    GetInput().FeedPointerUp({400, 110});
    RunFrames(1);
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);

    slider.SetInteractable(false);
    // A live slider would jump back to 2.5 here, so a value still at 10 proves that the tap was
    // ignored.
    Tap({150, 110});
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
}

TEST_F(WidgetTest, ButtonClicksOnlyWhileInteractableAndStillBlocksWhenNot)
{
    // Covers the whole screen behind the button, so any touch that the button lets through ends up
    // in `calls`.
    Record(MakeImage(GetCanvas().Owner(), "Back", {0, 0, 400, 800}).Owner(), "back");
    SceneObject& panel = MakeRect(GetCanvas().Owner(), "Panel", {0, 0, 400, 800});
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    Image& image = MakeImage(panel, "Button", {0, 0, 100, 50});
    Button& button = image.Owner().AddComponent<Button>();
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });

    Tap({50, 25});
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    Tap({50, 25});
    button.SetInteractable(true);
    // The button's own flag is on again here, so only the group above it can be what stops the
    // next click.
    group.SetInteractable(false);
    Tap({50, 25});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(calls.empty()) << "a button that does not react still takes the touch";
    EXPECT_EQ(image.Tint(), (Color{0.78f, 0.78f, 0.78f, 0.5f})) << "a disabled button looks disabled";

    group.SetInteractable(true);
    GetInput().FeedPointerDown({50, 25});
    GetInput().FeedPointerUp({300, 300}); // released elsewhere: no click
    RunFrames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image.Tint(), (Color{1, 1, 1, 1}));
}

// The checkmark covers the whole box, so it is taken out of raycasts to leave the taps to the
// toggle beneath it.
TEST_F(WidgetTest, ToggleFlipsOnClickAndShowsItsCheckmark)
{
    SceneObject& box = MakeRect(GetCanvas().Owner(), "Toggle", {0, 0, 50, 50});
    box.AddComponent<Image>();
    Toggle& toggle = box.AddComponent<Toggle>();
    Image& check = MakeImage(box, "Check", {0, 0, 50, 50});
    check.SetRaycastTarget(false);
    toggle.SetCheckmark(&check);
    std::vector<bool> seen;
    toggle.onValueChanged.Add([&](bool on) { seen.push_back(on); });
    EXPECT_FALSE(check.Enabled());
    Tap({25, 25});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(check.Enabled());
    Tap({25, 25});
    // Changes the state without a callback, so `seen` ends with the two taps.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(WidgetTest, VerticalLayoutStacksChildrenInOrderFromTheTop)
{
    SceneObject& column = MakeRect(GetCanvas().Owner(), "Column", {0, 0, 200, 400});
    VerticalLayoutGroup& layout = column.AddComponent<VerticalLayoutGroup>();
    // Left, right, top, bottom. The sides leave 200 - 10 - 10 = 180 for the rows, which replaces
    // their own width of 60, while their heights are kept.
    layout.SetPadding({10, 10, 20, 0});
    layout.SetSpacing(5.0f);
    layout.SetChildControlSize(true);
    std::vector<RectTransform*> rows;
    for (const float height : {50.0f, 30.0f, 40.0f}) {
        SceneObject& row = column.CreateChild("Row");
        RectTransform& rect = row.AddComponent<RectTransform>();
        rect.SetSizeDelta({60.0f, height});
        rows.push_back(&rect);
    }
    column.GetChild(1).SetActive(false);
    Draw();
    // The top padding puts the first row's top at 400 - 20 = 380, so its y is 380 - 50 = 330. With
    // the middle row off, the next top is 330 - 5 = 325, which puts the 40 high row at 285.
    EXPECT_EQ(rows[0]->PixelRect(), (Rect{10, 330, 180, 50}));
    EXPECT_EQ(rows[2]->PixelRect(), (Rect{10, 285, 180, 40})) << "inactive children take no room";
    column.GetChild(1).SetActive(true);
    Draw();
    // The middle row now takes 325 down to 295, and the last one moves down by its height plus one
    // gap, 35 pixels, from 285 to 250.
    EXPECT_EQ(rows[1]->PixelRect(), (Rect{10, 295, 180, 30}));
    EXPECT_EQ(rows[2]->PixelRect(), (Rect{10, 250, 180, 40}));
}

TEST_F(WidgetTest, HorizontalLayoutAlignsAndFitsItsContent)
{
    SceneObject& row = MakeRect(GetCanvas().Owner(), "Row", {0, 0, 300, 100});
    HorizontalLayoutGroup& layout = row.AddComponent<HorizontalLayoutGroup>();
    layout.SetSpacing(10.0f);
    layout.SetChildAlignment(EUiAlignment::MIDDLE_CENTER);
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 3; ++i) {
        RectTransform& rect = row.CreateChild("Cell").AddComponent<RectTransform>();
        rect.SetSizeDelta({40.0f, 20.0f});
        rect.SetPivot({1.0f, 0.0f}); // pivots do not move laid-out children
        cells.push_back(&rect);
    }
    Draw();
    // Three cells and two gaps need 3 * 40 + 2 * 10 = 140, so centring leaves (300 - 140) / 2 = 80
    // on the left and (100 - 20) / 2 = 40 below. The third cell starts two steps of 50 further on,
    // at 180.
    EXPECT_EQ(cells[0]->PixelRect(), (Rect{80, 40, 40, 20}));
    EXPECT_EQ(cells[2]->PixelRect(), (Rect{180, 40, 40, 20}));

    layout.SetFitToContent(true);
    layout.SetPadding({5, 5, 0, 0});
    Draw();
    // The row shrinks from 300 to its content, 140 plus 5 of padding on each side.
    EXPECT_FLOAT_EQ(row.GetComponent<RectTransform>()->Size().x, 150.0f);
}

class ScrollViewTest : public UiFixture {
protected:
    ScrollViewTest()
    {
        Canvas& canvas = MakeCanvas("Canvas");
        SceneObject& viewport = MakeRect(canvas.Owner(), "Viewport", {0, 100, 200, 300});
        viewport.AddComponent<Image>();
        viewport.AddComponent<Mask>();
        scroll = &viewport.AddComponent<ScrollRect>();
        // Off by default in these tests, so the content stays exactly where a drag leaves it.
        scroll->SetInertia(false);
        SceneObject& contentObject = viewport.CreateChild("Content");
        content = &contentObject.AddComponent<RectTransform>();
        // Stretched across the viewport's width and hung from its top edge. The pivot is at the
        // top as well, so the content grows downwards as the layout sets its height.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({0.0f, 0.0f});
        VerticalLayoutGroup& layout = contentObject.AddComponent<VerticalLayoutGroup>();
        layout.SetFitToContent(true);
        layout.SetChildControlSize(true);
        for (int i = 0; i < 10; ++i) {
            Image& row = MakeImage(contentObject, "Row", {0, 0, 200, 100});
            buttons.push_back(&row.Owner().AddComponent<Button>());
        }
        scroll->SetContent(content);
        // Runs the layout once, so that the content has its full height before a test scrolls it.
        Draw();
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Button*> buttons;
};

TEST_F(ScrollViewTest, NormalizedPositionOneIsTheTop)
{
    // Ten rows of 100 in a viewport of 300 leave 1000 - 300 = 700 pixels to scroll. The viewport's
    // top is at y 400, so halfway lifts the content's top by 350, and a position of 5 is clamped
    // to 1.
    EXPECT_FLOAT_EQ(content->Size().y, 1000.0f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    EXPECT_FLOAT_EQ(content->PixelRect().Max().y, 400.0f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content->PixelRect().y, 100.0f) << "at 0 the content's bottom meets the viewport's";
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->PixelRect().Max().y, 400.0f + 350.0f);
    scroll->SetVerticalNormalizedPosition(5.0f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollViewTest, DragScrollsWithinTheEndsAndTapsStillClickRows)
{
    int firstClicks = 0;
    buttons[0]->onClick.Add([&] { ++firstClicks; });
    Tap({100, 350});
    EXPECT_EQ(firstClicks, 1);

    // Starts on the first row, which spans y 300 to 400, so the press could still have become a
    // click. The content follows the full 100 pixels of the drag, taking its top from 400 to 500.
    GetInput().FeedPointerDown({100, 350});
    GetInput().FeedPointerMove({100, 400});
    GetInput().FeedPointerMove({100, 450});
    GetInput().FeedPointerUp({100, 450});
    RunFrames(1);
    EXPECT_EQ(firstClicks, 1) << "a drag is not a click";
    EXPECT_FLOAT_EQ(content->PixelRect().Max().y, 500.0f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f - 100.0f / 700.0f, 1e-5f);

    GetInput().FeedPointerDown({100, 150});
    // Asks for 1850 pixels when 600 are left, so the scroll must stop at the bottom.
    GetInput().FeedPointerMove({100, 2000});
    GetInput().FeedPointerUp({100, 2000});
    RunFrames(1);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f) << "never past the end";
}

TEST_F(ScrollViewTest, InertiaGlidesOnAfterAFlingAndStops)
{
    scroll->SetInertia(true);
    GetInput().FeedPointerDown({100, 150});
    // Each move gets a frame of its own, so the pointer covers 30 pixels per frame and there is a
    // speed to carry on with after the release.
    RunFrames(1);
    GetInput().FeedPointerMove({100, 180});
    RunFrames(1);
    GetInput().FeedPointerMove({100, 210});
    RunFrames(1);
    GetInput().FeedPointerUp({100, 210});
    RunFrames(1);
    const float released = content->PixelRect().Max().y;
    RunFrames(10);
    EXPECT_GT(content->PixelRect().Max().y, released);
    RunFrames(600);
    // The comparison leaves almost no tolerance around zero, so the glide has to come to a real
    // stop and not just fade.
    EXPECT_FLOAT_EQ(scroll->Velocity(), 0.0f);
}

} // namespace
} // namespace Quillmont::Engine
