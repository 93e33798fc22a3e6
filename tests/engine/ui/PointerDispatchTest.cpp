/*
 * Checks which object receives presses, clicks and drags when widgets overlap, and in what order
 * the callbacks arrive. A typical test builds canvases and images through the fixture, attaches
 * named recorders, then either calls Tap or feeds pointer input and runs a frame. Recorders append
 * entries such as "front.Down" to the shared calls log, which is compared as an exact sequence, so
 * a missing, extra or reordered callback fails. The log keeps growing within a test, so a later
 * expectation either repeats the earlier entries or follows a clear.
 */
#include "UiFixture.h"

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IRaycastFilter.h"
#include "engine/ui/Mask.h"

namespace Quillmont::Engine {
namespace {

using Testing::PointerRecorder;
using Testing::UiFixture;
using Strings = std::vector<std::string>;

class PointerDispatchTest : public UiFixture {};

// The images overlap on purpose: Back covers 0..200 on both axes, Front 50..150 and Popup
// 120..220. So (10, 10) hits one image, (60, 60) two and (130, 130) all three, and each tap has a
// single right winner.
TEST_F(PointerDispatchTest, TopmostGraphicWinsWithinACanvasAndAcrossCanvases)
{
    Canvas& low = MakeCanvas("Low", 0);
    Canvas& high = MakeCanvas("High", 5);
    Image& back = MakeImage(low.Owner(), "Back", {0, 0, 200, 200});
    Image& front = MakeImage(low.Owner(), "Front", {50, 50, 100, 100});
    Image& popup = MakeImage(high.Owner(), "Popup", {120, 120, 100, 100});
    Record(back.Owner(), "back");
    Record(front.Owner(), "front");
    Record(popup.Owner(), "popup");

    Tap({60, 60});   // front (later sibling) over back
    Tap({10, 10});   // only back
    Tap({130, 130}); // the higher canvas over front, though created later in no particular order
    EXPECT_EQ(calls, (Strings{"front.Down", "front.Up", "front.Click", "back.Down", "back.Up", "back.Click", "popup.Down",
                         "popup.Up", "popup.Click"}));

    calls.clear();
    // Moves the popup's canvas below the other one, whose order is 0. Nothing is rebuilt, so the
    // next tap also proves that a changed order takes effect on existing canvases.
    high.SetSortingOrder(-1);
    Tap({130, 130});
    EXPECT_EQ(calls, (Strings{"front.Down", "front.Up", "front.Click"})) << "sorting order, not creation, decides";
}

TEST_F(PointerDispatchTest, PositionsAreWindowPixelsFromTheBottomLeft)
{
    Canvas& canvas = MakeCanvas("Canvas");
    // With a scale of 2, canvas units and pixels differ: x = 90 lies inside the 100-pixel image
    // but would miss if it were compared with the 50-unit width.
    canvas.SetScaleFactor(2.0f);
    Image& image = MakeImage(canvas.Owner(), "Image", {0, 0, 50, 50}); // pixels 0..100
    PointerRecorder& recorder = Record(image.Owner(), "image");
    // Down and Up are fed separately, not through Tap, so the recorder can be inspected while the
    // pointer is still held.
    GetInput().FeedPointerDown({90, 10});
    RunFrames(1);
    EXPECT_EQ(recorder.last.position, Vec2(90, 10));
    EXPECT_EQ(recorder.last.pressPosition, Vec2(90, 10));
    EXPECT_EQ(recorder.last.pointerPressRaycast.Get(), &image.Owner());
    EXPECT_EQ(recorder.last.pressEventCamera, nullptr) << "overlay canvases have no camera";
    GetInput().FeedPointerUp({90, 10});
    RunFrames(1);
    Tap({110, 10});
    EXPECT_EQ(calls, (Strings{"image.Down", "image.Up", "image.Click"})) << "(110, 10) is outside the 100-pixel image";
}

// The tap at (20, 20) lands in the icon, which spans 10..60, and climbs through its parents until
// a handler is found. The canvas has a recorder too, and its silence shows that bubbling stops at
// the first handler instead of visiting every ancestor.
TEST_F(PointerDispatchTest, EventsBubbleToTheNearestHandler)
{
    Canvas& canvas = MakeCanvas("Canvas");
    SceneObject& card = MakeRect(canvas.Owner(), "Card", {0, 0, 300, 300});
    Record(canvas.Owner(), "canvas");
    Record(card, "card");
    Image& icon = MakeImage(card, "Icon", {10, 10, 50, 50}); // no handler of its own
    (void)icon;
    Tap({20, 20});
    EXPECT_EQ(calls, (Strings{"card.Down", "card.Up", "card.Click"}));
}

// The pointer jumps 200 pixels between press and release with no move fed in between. The release
// position alone must therefore start the drag and deliver one Drag before Up. EndDrag comes last,
// after the pressed object has had its Up.
TEST_F(PointerDispatchTest, ReleaseGoesToThePressedObjectAndClickNeedsTheSameObject)
{
    Canvas& canvas = MakeCanvas("Canvas");
    Image& a = MakeImage(canvas.Owner(), "A", {0, 0, 100, 100});
    Image& b = MakeImage(canvas.Owner(), "B", {200, 0, 100, 100});
    Record(a.Owner(), "a");
    Record(b.Owner(), "b");
    GetInput().FeedPointerDown({50, 50});
    RunFrames(1);
    // Released over B: A is dragged there and released; B hears nothing, and nobody clicks.
    GetInput().FeedPointerUp({250, 50});
    RunFrames(1);
    EXPECT_EQ(calls, (Strings{"a.Down", "a.BeginDrag", "a.Drag", "a.Up", "a.EndDrag"}));
}

TEST_F(PointerDispatchTest, DragStartsOnlyPastTheThreshold)
{
    Canvas& canvas = MakeCanvas("Canvas");
    Image& pad = MakeImage(canvas.Owner(), "Pad", {0, 0, 400, 400});
    PointerRecorder& recorder = Record(pad.Owner(), "pad");
    // The distances below, 6 and 12 pixels, mean something only for a threshold of 10, so a
    // changed default stops the test here.
    ASSERT_FLOAT_EQ(GetUi().GetEventSystem().DragThresholdPixels(), 10.0f);

    GetInput().FeedPointerDown({100, 100});
    GetInput().FeedPointerMove({106, 100});
    RunFrames(1);
    EXPECT_EQ(calls, (Strings{"pad.Down"})) << "6 pixels is a shaky tap, not a drag";
    // The threshold is measured from the press position, not from the last move: this step is only
    // 6 pixels, but the total of 12 exceeds 10.
    GetInput().FeedPointerMove({112, 100});
    RunFrames(1);
    EXPECT_EQ(calls, (Strings{"pad.Down", "pad.BeginDrag", "pad.Drag"}));
    // The delta counts from the previous position, 106 to 112, and not from the press, which would
    // give 12.
    EXPECT_EQ(recorder.last.delta, Vec2(6, 0));
    EXPECT_TRUE(recorder.last.dragging);
    GetInput().FeedPointerMove({112, 130});
    // The move and the release share a frame, yet the 30-pixel move still yields its own Drag
    // before Up. Press and drag belong to the same object here, so Click follows Up and EndDrag
    // closes the sequence.
    GetInput().FeedPointerUp({112, 130});
    RunFrames(1);
    EXPECT_EQ(calls, (Strings{"pad.Down", "pad.BeginDrag", "pad.Drag", "pad.Drag", "pad.Up", "pad.Click", "pad.EndDrag"}))
        << "the dragged object itself still gets its click";
}

TEST_F(PointerDispatchTest, DragTakenByAParentReleasesThePressedChildWithoutClick)
{
    Canvas& canvas = MakeCanvas("Canvas");
    SceneObject& list = MakeRect(canvas.Owner(), "List", {0, 0, 400, 400});
    Image& row = MakeImage(list, "Row", {0, 0, 400, 50});

    // The list only drags; the row only presses and clicks.
    struct DragOnly : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
        // Must be set before any pointer input is dispatched, because the callbacks dereference it
        // unchecked. It points at the fixture's log, so entries from both components interleave in
        // true call order.
        Strings* log = nullptr;
        void OnBeginDrag(const PointerEventData&) override { log->push_back("list.BeginDrag"); }
        void OnDrag(const PointerEventData&) override { log->push_back("list.Drag"); }
        void OnEndDrag(const PointerEventData&) override { log->push_back("list.EndDrag"); }
    };
    struct PressOnly : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
        Strings* log = nullptr;
        void OnPointerDown(const PointerEventData&) override { log->push_back("row.Down"); }
        void OnPointerUp(const PointerEventData&) override { log->push_back("row.Up"); }
        void OnPointerClick(const PointerEventData&) override { log->push_back("row.Click"); }
    };
    list.AddComponent<DragOnly>().log = &calls;
    row.Owner().AddComponent<PressOnly>().log = &calls;

    // A plain tap first shows that the row does get clicks, so the missing click further down can
    // only come from the drag.
    Tap({20, 20});
    EXPECT_EQ(calls, (Strings{"row.Down", "row.Up", "row.Click"}));
    calls.clear();
    GetInput().FeedPointerDown({20, 20});
    // Moves 40 pixels, past the threshold and out of the row, which is 50 high, but still inside
    // the list.
    GetInput().FeedPointerMove({20, 60});
    GetInput().FeedPointerUp({20, 60});
    RunFrames(1);
    // The row gets its Up right after the list's BeginDrag and before the first Drag: taking over
    // the drag ends the child's press. The later physical release then raises neither a second Up
    // nor a Click.
    EXPECT_EQ(calls, (Strings{"row.Down", "list.BeginDrag", "row.Up", "list.Drag", "list.EndDrag"}));
}

TEST_F(PointerDispatchTest, HandlerDisabledDuringAPressGetsNothingMoreEvenIfEnabledAgain)
{
    Canvas& canvas = MakeCanvas("Canvas");
    Image& surface = MakeImage(canvas.Owner(), "Surface", {0, 0, 400, 800});
    PointerRecorder& controls = Record(surface.Owner(), "controls");

    GetInput().FeedPointerDown({100, 100});
    RunFrames(1);
    controls.SetEnabled(false);
    // Running a frame while the handler is disabled makes the disabled spell span a dispatch,
    // rather than being a toggle between two frames.
    RunFrames(1);
    controls.SetEnabled(true);
    // A 100-pixel move would start a drag if the press were still alive, so the unchanged log
    // covers the drag callbacks as well as Up and Click.
    GetInput().FeedPointerMove({100, 200});
    GetInput().FeedPointerUp({100, 200});
    RunFrames(1);
    EXPECT_EQ(calls, (Strings{"controls.Down"})) << "the physical release of a cancelled press raises nothing";

    Tap({100, 100});
    EXPECT_EQ(calls, (Strings{"controls.Down", "controls.Down", "controls.Up", "controls.Click"}))
        << "the next press works again";
}

TEST_F(PointerDispatchTest, DisabledHandlerIsSkippedAndTheEventBubblesOn)
{
    Canvas& canvas = MakeCanvas("Canvas");
    SceneObject& panel = MakeRect(canvas.Owner(), "Panel", {0, 0, 400, 400});
    Image& button = MakeImage(panel, "Button", {0, 0, 100, 100});
    Record(panel, "panel");
    // Only the recorder is disabled, not the image. The button is still what the pointer hits, and
    // the event climbs from there to the panel.
    Record(button.Owner(), "button").SetEnabled(false);
    Tap({50, 50});
    EXPECT_EQ(calls, (Strings{"panel.Down", "panel.Up", "panel.Click"}));
}

// Both images fill the window, so only the canvas order and the enabled state can decide between
// them. The log is not cleared: its first half belongs to the upper canvas, its second to the
// lower.
TEST_F(PointerDispatchTest, DisabledCanvasTakesNoTouchesAndLetsTheOneBelowHaveThem)
{
    Canvas& below = MakeCanvas("Below", 0);
    Canvas& above = MakeCanvas("Above", 1);
    Record(MakeImage(below.Owner(), "Ground", {0, 0, 400, 800}).Owner(), "ground");
    Record(MakeImage(above.Owner(), "Screen", {0, 0, 400, 800}).Owner(), "screen");
    Tap({200, 200});
    above.SetEnabled(false);
    Tap({200, 200});
    EXPECT_EQ(calls, (Strings{"screen.Down", "screen.Up", "screen.Click", "ground.Down", "ground.Up", "ground.Click"}));
}

TEST_F(PointerDispatchTest, FullScreenInputSurfaceBeneathScreensGetsWhatTheyDoNotCatch)
{
    // The game's tap controls: a transparent raycast target on the lowest canvas.
    Canvas& controls = MakeCanvas("Controls", -100);
    Image& surface = MakeImage(controls.Owner(), "Surface", {0, 0, 400, 800});
    // Zero alpha makes the image invisible without taking it out of raycasts, as the tap at (200,
    // 400) shows.
    surface.SetColor({0, 0, 0, 0});
    Record(surface.Owner(), "surface");
    Canvas& hud = MakeCanvas("Hud", 0);
    Record(MakeImage(hud.Owner(), "Pause", {350, 750, 50, 50}).Owner(), "pause");

    Tap({200, 400});
    Tap({375, 775});
    Tap({400, 800}); // the last pixel row and column still belong to the window
    EXPECT_EQ(calls, (Strings{"surface.Down", "surface.Up", "surface.Click", "pause.Down", "pause.Up", "pause.Click",
                         "pause.Down", "pause.Up", "pause.Click"}));
}

// Three switches are tried on a popup that covers Back entirely. Alpha does not affect hits, while
// turning off either the group's blocking or the panel's own raycast flag lets the touch through.
TEST_F(PointerDispatchTest, CanvasGroupsAndRaycastTargetsDecideWhatBlocks)
{
    Canvas& canvas = MakeCanvas("Canvas");
    Record(MakeImage(canvas.Owner(), "Back", {0, 0, 400, 800}).Owner(), "back");
    SceneObject& popup = MakeRect(canvas.Owner(), "Popup", {0, 0, 400, 800});
    CanvasGroup& group = popup.AddComponent<CanvasGroup>();
    Image& panel = MakeImage(popup, "Panel", {0, 0, 400, 800});
    Record(panel.Owner(), "panel");

    group.SetAlpha(0.0f);
    Tap({10, 10});
    EXPECT_EQ(calls, (Strings{"panel.Down", "panel.Up", "panel.Click"})) << "an invisible group still blocks touches";

    calls.clear();
    group.SetBlocksRaycasts(false);
    Tap({10, 10});
    EXPECT_EQ(calls, (Strings{"back.Down", "back.Up", "back.Click"}));

    calls.clear();
    // Blocking is restored first, so that the panel's flag is the only possible reason for the
    // next tap to miss it.
    group.SetBlocksRaycasts(true);
    panel.SetRaycastTarget(false);
    Tap({10, 10});
    EXPECT_EQ(calls, (Strings{"back.Down", "back.Up", "back.Click"}));
}

TEST_F(PointerDispatchTest, RaycastFilterAndMaskNarrowTheHitArea)
{
    struct CircleFilter : Component, IRaycastFilter {
        bool IsRaycastLocationValid(Vec2 screenPoint, Camera*) override
        {
            // The point arrives in window pixels. For (5, 5) the distance to the centre is about
            // 63.6, more than the radius of 50, so the image is rejected and Back gets the tap.
            return glm::length(screenPoint - Vec2(50, 50)) <= 50.0f;
        }
    };
    Canvas& canvas = MakeCanvas("Canvas");
    Record(MakeImage(canvas.Owner(), "Back", {0, 0, 400, 800}).Owner(), "back");
    Image& round = MakeImage(canvas.Owner(), "Round", {0, 0, 100, 100});
    round.Owner().AddComponent<CircleFilter>();
    Record(round.Owner(), "round");
    Tap({50, 50});
    Tap({5, 5}); // inside the square, outside the circle
    EXPECT_EQ(calls, (Strings{"round.Down", "round.Up", "round.Click", "back.Down", "back.Up", "back.Click"}));

    calls.clear();
    SceneObject& viewport = MakeRect(canvas.Owner(), "Viewport", {200, 0, 100, 100});
    viewport.AddComponent<Mask>();
    // The row's rect is relative to the viewport, so it covers pixels 200..300 across and 0..300
    // up, while the mask ends at height 100. A tap at height 150 is therefore inside the row but
    // outside the mask.
    Record(MakeImage(viewport, "Row", {0, 0, 100, 300}).Owner(), "row");
    Tap({250, 50});
    Tap({250, 150}); // the row reaches here, but the mask cuts it off
    EXPECT_EQ(calls, (Strings{"row.Down", "row.Up", "row.Click", "back.Down", "back.Up", "back.Click"}));
}

TEST_F(PointerDispatchTest, CameraCanvasHandsItsLiveCameraToHandlers)
{
    SceneObject& cameraObject = GetWorld().CreateObject("UiCamera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    Canvas& canvas = MakeCanvas("Canvas");
    canvas.SetRenderMode(ECanvasRenderMode::SCREEN_SPACE_CAMERA);
    canvas.SetWorldCamera(&camera);
    Image& image = MakeImage(canvas.Owner(), "Image", {0, 0, 100, 100});
    PointerRecorder& recorder = Record(image.Owner(), "image");

    GetInput().FeedPointerDown({50, 50});
    RunFrames(1);
    EXPECT_EQ(recorder.last.pressEventCamera, &camera);
    EXPECT_EQ(image.GetRectTransform()->PixelRect(), (Rect{0, 0, 100, 100})) << "a camera canvas covers the window";
    // The camera dies in the middle of a press, and a frame passes before the release. The press
    // itself must survive, with Up and Click still delivered, while the event's camera and the
    // canvas's camera both read null.
    GetWorld().Destroy(cameraObject);
    RunFrames(1);
    GetInput().FeedPointerUp({50, 50});
    RunFrames(1);
    EXPECT_EQ(calls, (Strings{"image.Down", "image.Up", "image.Click"}));
    EXPECT_EQ(recorder.last.pressEventCamera, nullptr) << "a destroyed camera reads absent, never dangling";
    EXPECT_EQ(canvas.WorldCamera(), nullptr);
}

TEST_F(PointerDispatchTest, InactiveAndDestroyedTargetsAreIgnored)
{
    Canvas& canvas = MakeCanvas("Canvas");
    Record(MakeImage(canvas.Owner(), "Back", {0, 0, 400, 800}).Owner(), "back");
    Image& front = MakeImage(canvas.Owner(), "Front", {0, 0, 100, 100});
    Record(front.Owner(), "front");
    front.Owner().SetActive(false);
    Tap({50, 50});
    front.Owner().SetActive(true);
    GetInput().FeedPointerDown({50, 50});
    RunFrames(1);
    // Destroys the pressed object before the release is handled. Back lies under the release point
    // but was never pressed, so it hears nothing and the log ends at front.Down.
    GetWorld().Destroy(front.Owner());
    GetInput().FeedPointerUp({50, 50});
    RunFrames(1);
    EXPECT_EQ(calls, (Strings{"back.Down", "back.Up", "back.Click", "front.Down"}));
}

TEST_F(PointerDispatchTest, RaycastAllListsTargetsTopmostFirst)
{
    Canvas& canvas = MakeCanvas("Canvas");
    Image& a = MakeImage(canvas.Owner(), "A", {0, 0, 100, 100});
    Image& b = MakeImage(canvas.Owner(), "B", {0, 0, 100, 100});
    // Queries the event system directly, with no input or recorder involved: images are reported
    // even though nothing handles their events. Both cover the same square, so only sibling order
    // ranks them, the later one first.
    const auto hits = GetUi().GetEventSystem().RaycastAll({10, 10});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object.Get(), &b.Owner());
    EXPECT_EQ(hits[1].object.Get(), &a.Owner());
    EXPECT_FALSE(GetUi().GetEventSystem().RaycastTopmost({300, 300}).has_value());
}

} // namespace
} // namespace Quillmont::Engine
