/*
 * Checks that scripted gestures and raw touch or pointer feeds turn into the right pointer events.
 * ScriptedInput plays taps and drags against a virtual clock while frames run, and a recorder
 * registered with the player loop copies the events of each frame together with the frame's
 * number. Tests queue a gesture, run some frames and then read the recording. The last two tests
 * skip the script and feed an Input directly.
 */
#include "EngineFixture.h"

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillmont::Engine {
namespace {

using Testing::EngineFixture;

/// Records the pointer changes each frame sees, with the frame they arrived in.
class FrameRecorder : public IPlayerLoopSystem {
public:
    explicit FrameRecorder(const Input& input)
        : _input(input)
    {
    }
    // Counts before recording, so the first frame is number 1. The events are copied because Input
    // keeps them for the current frame alone.
    void AfterStarts() override
    {
        ++frame;
        for (const PointerEvent& event : _input.FrameEvents()) {
            seen.push_back({frame, event});
        }
    }
    struct Seen {
        int frame;
        PointerEvent event;
    };
    std::vector<Seen> seen;
    int frame = 0;

private:
    // Not owned: the Input must outlive the recorder. The fixture declares the recorder last, so
    // it is destroyed first.
    const Input& _input;
};

class ScriptedInputTest : public EngineFixture {
protected:
    ScriptedInputTest()
    {
        input = std::make_unique<Input>();
        // Gestures use viewport fractions while events carry pixels: (0.5, 0.25) on this screen is
        // 450 * 0.5 = 225 and 975 * 0.25 = 243.75.
        input->SetScreenSize(450, 975);
        script = std::make_unique<ScriptedInput>();
        recorder = std::make_unique<FrameRecorder>(*input);
        GetRuntime().GetLoop().AddSystem(*recorder);
    }
    // The loop was given a reference to the recorder, so it has to be taken out before the members
    // are destroyed.
    ~ScriptedInputTest() override { GetRuntime().GetLoop().RemoveSystem(*recorder); }

    std::unique_ptr<Input> input;
    std::unique_ptr<ScriptedInput> script;
    std::unique_ptr<FrameRecorder> recorder;
};

TEST_F(ScriptedInputTest, TapArrivesAtTheViewportPointsPixelAtItsTime)
{
    // Frame n starts at (n - 1) / 60 s of the virtual clock.
    script->Tap({0.5f, 0.25f}, 0.11, 0.04);
    // The press is due at 0.11 s: frame 7 starts at 0.1 s, too early, so frame 8 at 0.117 s takes
    // it. The hold counts from there and ends at 0.157 s, which frame 11 at 0.167 s is the first
    // to reach. Counted from 0.11 s, the release would have come at 0.15 s, in frame 10.
    RunFrames(20);
    ASSERT_EQ(recorder->seen.size(), 2u);
    EXPECT_EQ(recorder->seen[0].event.action, EPointerAction::DOWN);
    EXPECT_EQ(recorder->seen[0].event.pixel, Vec2(225.0f, 243.75f));
    EXPECT_EQ(recorder->seen[0].frame, 8) << "the first frame starting at or after 0.11 s (7/60 s)";
    EXPECT_EQ(recorder->seen[1].event.action, EPointerAction::UP);
    EXPECT_EQ(recorder->seen[1].frame, 11) << "held 0.04 s from the press, so released at 10/60 s";
    EXPECT_TRUE(script->IsIdle());
    EXPECT_FALSE(input->IsPointerDown());
    EXPECT_EQ(input->PointerPosition(), Vec2(225.0f, 243.75f)) << "the last position stays readable";
}

TEST_F(ScriptedInputTest, ZeroHoldTapPressesAndReleasesWithinOneFrame)
{
    // Both taps are due at once but share one pointer, so the second waits for the first: down,
    // up, down, up, all in one frame.
    script->Tap({0.0f, 0.0f}, 0.0, 0.0);
    script->Tap({1.0f, 1.0f}, 0.0, 0.0);
    RunFrames(1);
    ASSERT_EQ(recorder->seen.size(), 4u) << "gestures queue on the one pointer";
    EXPECT_EQ(recorder->seen[1].event.action, EPointerAction::UP);
    EXPECT_EQ(recorder->seen[2].event.action, EPointerAction::DOWN);
    EXPECT_EQ(recorder->seen[2].event.pixel, Vec2(450.0f, 975.0f));
    RunFrames(1);
    EXPECT_TRUE(input->FrameEvents().empty()) << "a frame's changes are gone by the next";
}

TEST_F(ScriptedInputTest, DragMovesEveryFrameAndEndsAtItsTarget)
{
    script->Drag({0.0f, 0.5f}, {1.0f, 0.5f}, 0.0, 0.1);
    RunFrames(10);
    ASSERT_GE(recorder->seen.size(), 4u);
    EXPECT_EQ(recorder->seen.front().event.action, EPointerAction::DOWN);
    EXPECT_EQ(recorder->seen.front().event.pixel, Vec2(0.0f, 487.5f));
    float lastX = -1.0f;
    // Looks at the events between the press and the release. Each move must lie further right than
    // the one before, so a repeated position fails.
    for (std::size_t i = 1; i + 1 < recorder->seen.size(); ++i) {
        EXPECT_EQ(recorder->seen[i].event.action, EPointerAction::MOVE);
        EXPECT_GT(recorder->seen[i].event.pixel.x, lastX);
        lastX = recorder->seen[i].event.pixel.x;
    }
    EXPECT_EQ(recorder->seen.back().event.action, EPointerAction::UP);
    EXPECT_EQ(recorder->seen.back().event.pixel, Vec2(450.0f, 487.5f));
}

TEST_F(ScriptedInputTest, GesturesFollowTheRuntimeClockNotGameTime)
{
    GetTime().SetTimeScale(0.0f);
    // With game time stopped, the tap 0.05 s ahead could never come due on that clock. On the
    // runtime clock it is three frames away, well within the five that run.
    script->Tap({0.5f, 0.5f}, script->Now() + 0.05, 0.0);
    RunFrames(5);
    EXPECT_EQ(recorder->seen.size(), 2u) << "a paused game still gets its scripted taps";
}

TEST_F(ScriptedInputTest, ClearReleasesAHeldPointer)
{
    script->Tap({0.5f, 0.5f}, 0.0, 10.0);
    RunFrames(2);
    EXPECT_TRUE(input->IsPointerDown());
    // The ten second hold is far from over, and no frame runs after Clear, so the release has to
    // happen inside the call.
    script->Clear();
    EXPECT_FALSE(input->IsPointerDown());
    EXPECT_TRUE(script->IsIdle());
}

class InputTest : public EngineFixture {};

TEST_F(InputTest, OnlyTheFirstFingerIsThePointer)
{
    Input input;
    EXPECT_FALSE(input.MultiTouchEnabled());
    input.FeedTouchDown(7, {10, 10});
    input.FeedTouchDown(8, {300, 300});
    input.FeedTouchMove(8, {310, 310});
    input.FeedTouchMove(7, {20, 20});
    input.FeedTouchUp(8, {310, 310});
    EXPECT_TRUE(input.IsPointerDown()) << "lifting the second finger does not release";
    input.FeedTouchUp(7, {20, 20});
    EXPECT_FALSE(input.IsPointerDown());
    // Finger 7 alone accounts for the three events: down, move and up. Finger 8 adds nothing while
    // finger 7 is the pointer.
    ASSERT_EQ(input.FrameEvents().size(), 3u);
    EXPECT_EQ(input.FrameEvents()[1].pixel, Vec2(20, 20));
    input.FeedTouchDown(8, {50, 50});
    EXPECT_TRUE(input.IsPointerDown()) << "once the first finger lifts, the next one is the pointer";
}

TEST_F(InputTest, RepeatedPressesAndStrayReleasesAreIgnored)
{
    Input input;
    input.FeedPointerUp({1, 1});
    input.FeedPointerDown({5, 5});
    // A press while already down is not a second DOWN but a MOVE to the new position. The stray
    // release before it left no event, which makes two in total.
    input.FeedPointerDown({6, 6});
    EXPECT_TRUE(input.WasPressedThisFrame());
    EXPECT_FALSE(input.WasReleasedThisFrame());
    ASSERT_EQ(input.FrameEvents().size(), 2u);
    EXPECT_EQ(input.FrameEvents()[1].action, EPointerAction::MOVE);
    EXPECT_EQ(&Input::Current(), &input);
}

} // namespace
} // namespace Quillmont::Engine
