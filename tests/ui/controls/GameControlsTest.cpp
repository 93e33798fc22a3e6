/*
 * Checks how the click and swipe controls turn window pixels into viewport coordinates, and how
 * they behave when switched on or off in the middle of a press or a drag. Some tests feed pointer
 * input and run frames, so events pass through the event system; others call the drag handlers
 * directly, which allows sequences such as a second begin without an end. Results are mostly read
 * as the text lines the fixture records. The last test connects the controls to a level and
 * follows its active stage.
 */
#include "ControlsFixture.h"

#include "game/levels/stages/ILevelStageItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

using Strings = std::vector<std::string>;

class GameControlsTest : public ControlsFixture {};

TEST_F(GameControlsTest, ScreenPixelsMapToTheUICamerasViewportAndOutsidePointsPassThrough)
{
    // Controls that are switched on start during a frame, and the camera is fetched then. That is
    // why the swipe controls need another frame after they are switched on below.
    RunFrames(1);
    ASSERT_EQ(clicks->GetUICamera(), camera) << "fetched from the camera manager at start";
    EXPECT_EQ(swipes->GetUICamera(), nullptr) << "switched off, the swipe controls have not started";
    swipes->SetActive(true, false);
    RunFrames(1);
    EXPECT_EQ(swipes->GetUICamera(), camera);

    struct Case {
        const char* name;
        Engine::ViewportRect rect;
        Engine::Vec2 screen;
        Engine::Vec2 viewport;
    };
    // Points outside the camera are not clamped to 0..1. A rect that starts at 0.25 and is 0.5
    // wide maps x = Width / 8, which is 0.125 of the window, to (0.125 - 0.25) / 0.5 = -0.25, and
    // the right edge to (1 - 0.25) / 0.5 = 1.5.
    const Case cases[] = {
        {"bottom-left corner", {0, 0, 1, 1}, {0, 0}, {0, 0}},
        {"top-right corner", {0, 0, 1, 1}, {Width, Height}, {1, 1}},
        {"centre", {0, 0, 1, 1}, {Width / 2, Height / 2}, {0.5f, 0.5f}},
        {"left of a camera on the middle half", {0.25f, 0, 0.5f, 1}, {Width / 8, Height}, {-0.25f, 1}},
        {"right of a camera on the middle half", {0.25f, 0, 0.5f, 1}, {Width, 0}, {1.5f, 0}},
        {"above the window", {0, 0, 1, 1}, {Width / 2, Height * 2}, {0.5f, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera->SetRect(c.rect);
        const Engine::Vec2 viewport = clicks->ScreenToViewport(c.screen);
        EXPECT_NEAR(viewport.x, c.viewport.x, 1e-5f);
        EXPECT_NEAR(viewport.y, c.viewport.y, 1e-5f);
    }

    clicks->SetUICamera(nullptr);
    const Engine::Vec2 fallback = clicks->ScreenToViewport({Width / 4, Height});
    EXPECT_NEAR(fallback.x, 0.25f, 1e-5f) << "without a UI camera the whole window is the viewport";
    EXPECT_NEAR(fallback.y, 1.0f, 1e-5f);
}

TEST_F(GameControlsTest, PressesAndReleasesOnTheInputSurfaceArriveInViewportCoordinates)
{
    GetInput().FeedPointerDown({Width / 2, Height / 2});
    RunFrames(1);
    EXPECT_TRUE(clicks->IsDown());
    // The release is at another point than the press, which shows that the up event carries its
    // own position: 45 of 450 pixels is 0.1.
    GetInput().FeedPointerUp({Width / 10, Height / 10});
    RunFrames(1);
    EXPECT_FALSE(clicks->IsDown());
    EXPECT_EQ(Take(), (Strings{"down (0.500, 0.500)", "up (0.100, 0.100)"}));
}

TEST_F(GameControlsTest, SwitchingTheClickControlsEndsAHeldPressAtThePointer)
{
    clicks->SetActive(true, false);
    clicks->SetActive(false, true);
    EXPECT_EQ(Take(), Strings{}) << "nothing held, nothing raised";

    struct Case {
        const char* name;
        bool value;
        Strings laterRelease;
    };
    // Either value ends the held press at once; the rows differ in whether the real release that
    // follows is still heard.
    const Case cases[] = {
        {"off: the later release is not heard", false, {}},
        {"on: the component stays enabled and hears the release", true, {"up (0.400, 0.400)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed for the second row, because the first leaves the controls switched off.
        clicks->SetActive(true, false);
        GetInput().FeedPointerDown({Width / 2, Height / 2});
        RunFrames(1);
        GetInput().FeedPointerMove({Width / 5, Height / 5});
        RunFrames(1);
        // Discards the press, so the next check sees just what the switch raises.
        Take();
        // In the second row the controls are already on, and switching them on again still ends
        // the press.
        clicks->SetActive(c.value, false);
        EXPECT_EQ(Take(), Strings{"up (0.200, 0.200)"}) << "released where the pointer is now";
        EXPECT_EQ(clicks->Enabled(), c.value);
        EXPECT_EQ(clicks->IsActive(), c.value);
        EXPECT_FALSE(clicks->IsDown());
        // Also lets go of the pointer in the input, so the next row begins with a new press.
        GetInput().FeedPointerUp({Width * 0.4f, Height * 0.4f});
        RunFrames(1);
        EXPECT_EQ(Take(), c.laterRelease);
    }
}

TEST_F(GameControlsTest, DragsReportTheirStartEveryMovementAndTheirEnd)
{
    // The swipe controls are still switched off and no frame has run, yet handlers called directly
    // raise their events. Without a UI camera the whole window serves as the viewport.
    swipes->OnBeginDrag(At(Width * 0.1f, Height * 0.1f));
    swipes->OnDrag(At(Width * 0.2f, Height * 0.2f, Width * 0.1f, Height * 0.1f));
    swipes->OnEndDrag(At(Width * 0.3f, Height * 0.3f));
    // The drag reports its movement of 0.1, not its position of 0.2, while begin and end report
    // positions.
    EXPECT_EQ(Take(), (Strings{"begin (0.100, 0.100)", "drag (0.100, 0.100)", "end (0.300, 0.300)"}));
    EXPECT_EQ(swipes->GetCurrentPosition(), Engine::Vec2(0.3f, 0.3f));

    swipes->OnDrag(At(0, 0, 10, 10));
    swipes->OnEndDrag(At(0, 0));
    EXPECT_EQ(Take(), Strings{}) << "outside a drag both are dropped";

    swipes->OnBeginDrag(At(Width * 0.5f, Height * 0.5f));
    // No end is raised for the first drag; the new start simply replaces the old one.
    swipes->OnBeginDrag(At(Width * 0.6f, Height * 0.6f));
    EXPECT_EQ(Take(), (Strings{"begin (0.500, 0.500)", "begin (0.600, 0.600)"})) << "a second begin starts over";
    EXPECT_EQ(swipes->GetStartPosition(), Engine::Vec2(0.6f, 0.6f));
}

TEST_F(GameControlsTest, SwitchingTheSwipeControlsMidDragEndsItAtTheLastStoredPosition)
{
    // Beginning a drag does not set the current position, so ending it by a switch reports zero
    // and not the 0.5 where it began.
    swipes->OnBeginDrag(At(Width * 0.5f, Height * 0.5f));
    swipes->SetActive(false, false);
    EXPECT_EQ(Take(), (Strings{"begin (0.500, 0.500)", "end (0.000, 0.000)"})) << "a drag that never moved has no position yet";
    EXPECT_FALSE(swipes->Enabled());

    swipes->SetActive(true, false);
    swipes->OnBeginDrag(At(Width * 0.5f, Height * 0.5f));
    swipes->OnDrag(At(Width * 0.7f, Height * 0.2f, Width * 0.2f, -Height * 0.3f));
    // Switching on during a drag ends it, as with a held press, so the switch off that follows
    // finds nothing to end.
    swipes->SetActive(true, false);
    swipes->SetActive(false, false);
    EXPECT_EQ(Take(), (Strings{"begin (0.500, 0.500)", "drag (0.200, -0.300)", "end (0.700, 0.200)"}))
        << "ended once, by the first switch";
}

TEST_F(GameControlsTest, ARealDragThroughTheEventSystemReachesTheSwipeControls)
{
    swipes->SetActive(true, false);
    GetInput().FeedPointerDown({Width * 0.5f, Height * 0.5f});
    RunFrames(1);
    // 45 pixels are a tenth of the width, so the drag ends at 0.6.
    GetInput().FeedPointerMove({Width * 0.5f + 45.0f, Height * 0.5f});
    RunFrames(1);
    GetInput().FeedPointerUp({Width * 0.5f + 45.0f, Height * 0.5f});
    RunFrames(1);
    const Strings got = Take();
    // Stops the test here if too little arrived, since got[1] is read below.
    ASSERT_GE(got.size(), 4u);
    EXPECT_EQ(got.front(), "down (0.500, 0.500)");
    // Only the start of the text is compared, which leaves open the position at which the drag is
    // recognised.
    EXPECT_EQ(got[1].rfind("begin", 0), 0u) << got[1];
    EXPECT_NE(std::find(got.begin(), got.end(), "end (0.600, 0.500)"), got.end());
    EXPECT_NE(std::find(got.begin(), got.end(), "up (0.600, 0.500)"), got.end());
}

/// Counts how often the level wiring switches it.
class CountingSwipeControls final : public UIGameSwipeControls {
public:
    int switches = 0;
    void SetActive(bool value, bool force) override
    {
        // Counts every call, including one that changes nothing, so a doubled subscription would
        // show.
        ++switches;
        UIGameSwipeControls::SetActive(value, force);
    }
};

TEST_F(GameControlsTest, TheSwipeControlsFollowTheActiveStageOfEachLevelOnce)
{
    auto& counting = GetWorld().CreateObject("Swipes").AddComponent<CountingSwipeControls>();
    LevelItem& level = MakeLevel();
    counting.OnLevelItemSet(3, &level);
    // Setting the same level again must not subscribe a second time; otherwise activating the
    // level below would count two switches.
    counting.OnLevelItemSet(3, &level);
    clicks->OnLevelItemSet(3, &level);
    clicks->SetActive(true, false);
    level.LoadNextStageItem({});
    EXPECT_EQ(counting.switches, 0) << "setting a stage does not switch it";

    level.SetActive(true, false);
    EXPECT_EQ(counting.switches, 1) << "one subscription however often the level was set";
    EXPECT_TRUE(counting.IsActive());
    EXPECT_TRUE(counting.Enabled());
    EXPECT_TRUE(clicks->IsActive()) << "the click controls ignore the stage";

    counting.OnBeginDrag(At(Width * 0.5f, Height * 0.5f));
    counting.OnDrag(At(Width * 0.6f, Height * 0.5f, Width * 0.1f, 0.0f));
    int ends = 0;
    // The fixture records the events of its own swipe controls, not of this extra one, so the test
    // adds its own listener.
    counting.onEndDrag.Add([&](Engine::Vec2) { ++ends; });
    // Switching the level off is the second switch, and it reaches the controls while the drag is
    // still open.
    level.SetActive(false, false);
    EXPECT_EQ(counting.switches, 2);
    EXPECT_FALSE(counting.IsActive());
    EXPECT_EQ(ends, 1) << "the stage ending mid-drag ends the drag";
    EXPECT_TRUE(clicks->IsActive());
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
