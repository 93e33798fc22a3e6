/*
 * Drives screens built from JSON templates through their open and close cycles and checks the
 * states, events, callbacks, alpha and anchors that result. A typical test makes a screen with
 * MakeScreen, attaches a ScreenRecorder once the set-up calls are done, starts a cycle and steps
 * frames with RunSeconds. The recorder turns announcements into strings, so a whole cycle compares
 * as one list. Waits are picked around the screen's 0.5 s, or 30 frames: 0.25 s and 0.4 s land
 * inside a cycle, 0.6 s lands past it. The last test leaves the cycle alone and checks touches on
 * a round button.
 */
#include "ScreenFixture.h"

#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/screens/framework/UIFadeScreenAnimationItem.h"
#include "ui/screens/framework/UIJustScreen.h"

#include <functional>

namespace Quillmont::PulpBlitz::Game {
namespace {

using Testing::ScreenFixture;
using Testing::ScreenRecorder;
using Strings = std::vector<std::string>;

// Each state change is announced before the event that goes with it. Animated cycles that run to
// their end are compared with these same lists, because only the time between the two halves
// differs.
const Strings OpenedAtOnce{"state OPENING", "beforeShow", "state OPEN", "afterShow"};
const Strings ClosedAtOnce{"state CLOSING", "beforeHide", "state CLOSE", "afterHide"};

// Filled by position, as in {"", true, false}, so the order of the fields matters to the callers.
struct ScreenOptions {
    // Pasted as it is behind the "sceneObject" entry, so text that is not empty must begin with a
    // comma, as in , "hideByDefault": false.
    std::string screenFields;
    // Leaves out only the "animations" list. The item components stay in the template, but the
    // screen does not run them.
    bool withItems = true;
    // False instances the object switched off, which holds back the screen's creation until
    // something switches the object on.
    bool active = true;
};

// A full-window screen that fades its canvas group and slides its "Panel". The items' own
// durations are 3 s, so a screen that runs them for its own 0.5 s shows that it passes its own.
std::string ScreenTemplate(const ScreenOptions& options = {})
{
    // The text brings its own trailing comma, so the JSON stays valid when it is empty. The fade
    // item sits on the screen's own object and the popup item on the child "Panel".
    std::string items = options.withItems ? R"("animations": ["#UIFadeScreenAnimationItem", "Panel#UIPopupScreenAnimationItem"],)" : "";
    // The panel's anchors of (0, 0) to (1, 1) are its open position, which the tests compare
    // against. The screen gets no duration here and so uses its default. The std::string around
    // the choice is needed because two character pointers cannot be added.
    return R"({
        "type": "Template", "name": "Screen", "active": )" + std::string(options.active ? "true" : "false") + R"(,
        "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "CanvasGroup"},
            {"type": "UIFadeScreenAnimationItem", "canvasGroup": "#CanvasGroup", "showEase": "LINEAR", "hideEase": "LINEAR",
             "showDuration": 3, "hideDuration": 3},
            {"type": "UIJustScreen", )" + items + R"( "sceneObject": "." )" + options.screenFields + R"(}
        ],
        "children": [
            {"name": "Panel", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                {"type": "UIPopupScreenAnimationItem", "rectTransform": "Panel", "showDuration": 3, "hideDuration": 3}]},
            {"name": "Overlay", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]}
        ]
    })";
}

class UIBaseScreenTest : public ScreenFixture {
protected:
    // With the default options the screen comes back already closed and its object off, since the
    // default hide ran while it was instanced. A recorder attached afterwards does not see those
    // events. Screens made in a loop stay under the root canvas together until they are destroyed.
    UIJustScreen& MakeScreen(const ScreenOptions& options = {})
    {
        return SpawnScreen<UIJustScreen>(ScreenTemplate(options));
    }
    // The component is used without a null check, so this fits only screens from ScreenTemplate,
    // which have a CanvasGroup.
    static float Alpha(const UIBaseScreen& screen) { return screen.Owner().GetComponent<Engine::CanvasGroup>()->Alpha(); }
    static Engine::RectTransform& Panel(const UIBaseScreen& screen)
    {
        return *screen.Owner().Find("Panel")->GetComponent<Engine::RectTransform>();
    }
    // The anchors are fractions of the parent: y is 0 when the panel is in place, 1 when it waits
    // one parent height above and -1 when it has left one height below.
    static Engine::Vec2 PanelMin(const UIBaseScreen& screen) { return Panel(screen).AnchorMin(); }
    static Engine::Vec2 PanelMax(const UIBaseScreen& screen) { return Panel(screen).AnchorMax(); }
};

TEST_F(UIBaseScreenTest, CreationTakesTheDefaultStateAtOnce)
{
    struct Case {
        const char* fields;
        Strings expected;
        EScreenState state;
        bool objectActive;
        float alpha;
        Engine::Vec2 panelMin;
    };
    // A screen hides by default, so the first case needs no field. Its alpha of 0 and panel at y =
    // 1 are the end values of a hide, which shows that the default state is applied to the items
    // too.
    const std::vector<Case> cases{
        {"", ClosedAtOnce, EScreenState::CLOSE, false, 0.0f, {0.0f, 1.0f}},
        {R"(, "hideByDefault": false)", OpenedAtOnce, EScreenState::OPEN, true, 1.0f, {0.0f, 0.0f}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.fields);
        // The object must start switched off here. Otherwise the default state would be taken
        // inside MakeScreen, before the recorder could subscribe.
        UIJustScreen& screen = MakeScreen({test.fields, true, false});
        EXPECT_EQ(screen.ScreenState(), EScreenState::NONE) << "nothing happens before the screen exists";
        ScreenRecorder recorder(screen);
        // Creates the screen. In the first case the default hide switches the object off again
        // within this same call.
        screen.Owner().SetActive(true);
        EXPECT_EQ(recorder.calls, test.expected);
        EXPECT_EQ(screen.ScreenState(), test.state);
        EXPECT_EQ(screen.Owner().ActiveSelf(), test.objectActive);
        EXPECT_EQ(Alpha(screen), test.alpha);
        EXPECT_EQ(PanelMin(screen), test.panelMin);
    }
}

TEST_F(UIBaseScreenTest, AScreenShownBeforeItExistedKeepsThatShow)
{
    UIJustScreen& screen = MakeScreen({"", true, false});
    int shown = 0;
    // Creation happens inside this call, because the show switches the object on. If the default
    // hide still ran at that point, it would close the screen again and the callback would be
    // lost.
    screen.DoShow(false, [&] { ++shown; });
    EXPECT_TRUE(screen.Owner().ActiveSelf()) << "showing switched the object on, which created the screen";
    EXPECT_EQ(screen.ScreenState(), EScreenState::OPENING) << "the default hide did not run";
    RunSeconds(0.6f);
    EXPECT_EQ(screen.ScreenState(), EScreenState::OPEN);
    EXPECT_EQ(shown, 1);
}

TEST_F(UIBaseScreenTest, ShowAndHideWithoutAnimationPassBothStepsInOneCall)
{
    UIJustScreen& screen = MakeScreen();
    ScreenRecorder recorder(screen);
    // The bool is the force flag, not an animation switch: false does nothing when the screen is
    // already in that state, true runs the whole cycle again.
    screen.Show(false);
    EXPECT_EQ(recorder.calls, OpenedAtOnce);
    EXPECT_TRUE(screen.Owner().ActiveSelf());
    EXPECT_EQ(Alpha(screen), 1.0f);
    EXPECT_EQ(PanelMin(screen), Engine::Vec2(0.0f, 0.0f));
    EXPECT_EQ(PanelMax(screen), Engine::Vec2(1.0f, 1.0f));

    recorder.calls.clear();
    screen.Show(false);
    EXPECT_TRUE(recorder.calls.empty()) << "already open";
    screen.Show(true);
    EXPECT_EQ(recorder.calls, OpenedAtOnce) << "forced";

    recorder.calls.clear();
    // No frame runs between the calls in this test, so every value checked is one the call itself
    // left behind.
    screen.Hide(false);
    EXPECT_EQ(recorder.calls, ClosedAtOnce);
    EXPECT_FALSE(screen.Owner().ActiveSelf());
    EXPECT_EQ(Alpha(screen), 0.0f);
    EXPECT_EQ(PanelMin(screen), Engine::Vec2(0.0f, 1.0f)) << "waits one parent size above";
    EXPECT_EQ(PanelMax(screen), Engine::Vec2(1.0f, 2.0f));

    recorder.calls.clear();
    screen.Hide(false);
    EXPECT_TRUE(recorder.calls.empty()) << "already closed";
    screen.Hide(true);
    EXPECT_EQ(recorder.calls, ClosedAtOnce) << "forced";
}

TEST_F(UIBaseScreenTest, VisibilitySwitchesTheObjectAndTheCanvasAsTheirFlagsSay)
{
    struct Case {
        const char* fields;
        bool objectFollows;
        bool canvasFollows;
    };
    // The first case names a canvas but sets no flag, which pins the defaults: the object follows
    // visibility and the canvas does not. The last case reverses both.
    const std::vector<Case> cases{
        {R"(, "canvas": "Overlay#Canvas")", true, false},
        {R"(, "canvas": "Overlay#Canvas", "controlCanvasByVisible": true)", true, true},
        {R"(, "canvas": "Overlay#Canvas", "controlCanvasByVisible": true, "controlSceneObjectByVisible": false)", false,
            true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.fields);
        UIJustScreen& screen = MakeScreen({test.fields});
        const Engine::Canvas& overlay = *screen.Owner().Find("Overlay")->GetComponent<Engine::Canvas>();
        // The default hide has already run, so whatever follows visibility is off here and
        // whatever does not is still on.
        EXPECT_EQ(screen.Owner().ActiveSelf(), !test.objectFollows) << "hidden at creation";
        EXPECT_EQ(overlay.Enabled(), !test.canvasFollows);

        screen.DoShow(false, nullptr);
        EXPECT_TRUE(screen.Owner().ActiveSelf()) << "on before the show starts";
        EXPECT_TRUE(overlay.Enabled());
        RunSeconds(0.6f);
        screen.DoHide(false, nullptr);
        EXPECT_TRUE(screen.Owner().ActiveSelf()) << "still on while it hides";
        EXPECT_TRUE(overlay.Enabled());
        RunSeconds(0.6f);
        EXPECT_EQ(screen.ScreenState(), EScreenState::CLOSE);
        EXPECT_EQ(screen.Owner().ActiveSelf(), !test.objectFollows) << "off after the hide";
        EXPECT_EQ(overlay.Enabled(), !test.canvasFollows);
    }
}

TEST_F(UIBaseScreenTest, AnimatedCycleHoldsTheMiddleStateForItsDurationInRealTime)
{
    // RunSeconds counts real frames of 1/60 s whatever the scale. A cycle on scaled time would
    // still be opening after 0.6 s at scale 0.5, and would not end at scale 0.
    for (const float timeScale : {1.0f, 0.5f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        GetTime().SetTimeScale(timeScale);
        RunFrames(1);
        UIJustScreen& screen = MakeScreen();
        ScreenRecorder recorder(screen);
        int shown = 0;
        // The callback writes into the recorder's list, so its place after "afterShow" is checked
        // along with the events.
        screen.DoShow(false, [&] {
            ++shown;
            recorder.calls.push_back("callback");
        });
        EXPECT_EQ(recorder.calls, (Strings{"state OPENING", "beforeShow"}));
        // 24 of the cycle's 30 frames. The next 0.2 s brings it to 36, so the end falls between
        // the two checks with room for a frame of rounding.
        RunSeconds(0.4f);
        EXPECT_EQ(screen.ScreenState(), EScreenState::OPENING);
        EXPECT_EQ(shown, 0);
        RunSeconds(0.2f);
        EXPECT_EQ(screen.ScreenState(), EScreenState::OPEN);
        EXPECT_EQ(recorder.calls, (Strings{"state OPENING", "beforeShow", "state OPEN", "afterShow", "callback"}));
        RunSeconds(1.0f);
        EXPECT_EQ(shown, 1) << "once";

        recorder.calls.clear();
        int hidden = 0;
        screen.DoHide(false, [&] { ++hidden; });
        EXPECT_EQ(recorder.calls, (Strings{"state CLOSING", "beforeHide"}));
        RunSeconds(0.4f);
        EXPECT_EQ(screen.ScreenState(), EScreenState::CLOSING);
        RunSeconds(0.2f);
        EXPECT_EQ(screen.ScreenState(), EScreenState::CLOSE);
        EXPECT_FALSE(screen.Owner().ActiveSelf());
        RunSeconds(1.0f);
        EXPECT_EQ(hidden, 1);
    }
}

TEST_F(UIBaseScreenTest, ItemsAnimateTogetherOverTheScreensDurationNotTheirOwn)
{
    UIJustScreen& screen = MakeScreen();
    screen.DoShow(false, nullptr);
    // Half of the screen's 0.5 s, so the linear fade is near 0.5. Over the item's own 3 s it would
    // be only about 0.08 and fail the lower bound. A slide queued behind the fade would still have
    // the panel at y = 1.
    RunSeconds(0.25f);
    // Both items move in the first half: the second is joined to the first, not queued after it.
    EXPECT_GT(Alpha(screen), 0.2f);
    EXPECT_LT(Alpha(screen), 0.8f);
    EXPECT_GT(PanelMin(screen).y, 0.0f);
    EXPECT_LT(PanelMin(screen).y, 1.0f);
    EXPECT_FLOAT_EQ(PanelMax(screen).y - PanelMin(screen).y, 1.0f) << "both anchors slide together";
    RunSeconds(0.35f);
    EXPECT_EQ(screen.ScreenState(), EScreenState::OPEN);
    EXPECT_EQ(Alpha(screen), 1.0f);
    EXPECT_EQ(PanelMin(screen), Engine::Vec2(0.0f, 0.0f));

    screen.DoHide(false, nullptr);
    // The panel now moves from y = 0 towards -1, and at the end of the hide it jumps to 1. Without
    // that jump the next show would not start from above.
    RunSeconds(0.25f);
    EXPECT_LT(PanelMin(screen).y, 0.0f) << "leaves downwards";
    EXPECT_GT(PanelMin(screen).y, -1.0f);
    EXPECT_LT(Alpha(screen), 0.8f);
    RunSeconds(0.35f);
    EXPECT_EQ(screen.ScreenState(), EScreenState::CLOSE);
    EXPECT_EQ(PanelMin(screen), Engine::Vec2(0.0f, 1.0f)) << "back above, ready for the next show";
}

TEST_F(UIBaseScreenTest, AFadeItemWithoutAGroupStillLastsItsDuration)
{
    // The item has no canvas group to change, yet it must fill its 0.5 s. If it added nothing, the
    // screen would open within a frame or two, as one without items does. Alpha cannot be used on
    // this screen, as it has no group.
    UIJustScreen& screen = SpawnScreen<UIJustScreen>(R"({
        "type": "Template", "name": "Bare",
        "components": [
            {"type": "UIFadeScreenAnimationItem"},
            {"type": "UIJustScreen", "sceneObject": ".", "animations": ["#UIFadeScreenAnimationItem"], "showDuration": 0.5}
        ]
    })");
    screen.DoShow(false, nullptr);
    RunSeconds(0.4f);
    EXPECT_EQ(screen.ScreenState(), EScreenState::OPENING);
    RunSeconds(0.2f);
    EXPECT_EQ(screen.ScreenState(), EScreenState::OPEN);
}

TEST_F(UIBaseScreenTest, AScreenWithoutItemsCompletesAtTheNextUpdateNeverInTheCall)
{
    UIJustScreen& screen = MakeScreen({"", false});
    ScreenRecorder recorder(screen);
    int shown = 0;
    // Even with nothing to animate, the call returns before the screen is open, so a caller can
    // finish its own set-up before the callback runs.
    screen.DoShow(false, [&] { ++shown; });
    EXPECT_EQ(screen.ScreenState(), EScreenState::OPENING);
    EXPECT_EQ(shown, 0);
    RunFrames(2);
    EXPECT_EQ(recorder.calls, OpenedAtOnce);
    EXPECT_EQ(shown, 1);
}

TEST_F(UIBaseScreenTest, ACycleIsSkippedWhereItAlreadyIsUnlessForced)
{
    UIJustScreen& screen = MakeScreen();
    screen.Show(true);
    ScreenRecorder recorder(screen);
    int skipped = 0;
    // The counter is shared with the skipped hide further down and read once at the end, so both
    // callbacks have had time to arrive if they were wrongly kept.
    screen.DoShow(false, [&] { ++skipped; });
    EXPECT_TRUE(recorder.calls.empty());
    int replayed = 0;
    screen.DoShow(true, [&] { ++replayed; });
    EXPECT_EQ(screen.ScreenState(), EScreenState::OPENING) << "forced: the show plays again";
    RunSeconds(0.6f);
    EXPECT_EQ(recorder.calls, OpenedAtOnce);
    EXPECT_EQ(replayed, 1);

    // Brings the screen to CLOSE before the list is cleared, so anything recorded later could come
    // only from the hide that should be skipped.
    screen.Hide(true);
    recorder.calls.clear();
    screen.DoHide(false, [&] { ++skipped; });
    RunSeconds(0.6f);
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(skipped, 0) << "a skipped call never calls back";
}

TEST_F(UIBaseScreenTest, AShowWhileOpeningIsSkippedAndTheFirstKeepsItsTiming)
{
    UIJustScreen& screen = MakeScreen();
    int first = 0;
    int second = 0;
    screen.DoShow(false, [&] { ++first; });
    RunSeconds(0.25f);
    // Attached after the first show has started, so the list stays empty unless one of the next
    // two calls starts a cycle.
    ScreenRecorder recorder(screen);
    screen.DoShow(false, [&] { ++second; });
    screen.DoShow(0.1f, false, [&] { ++second; });
    EXPECT_TRUE(recorder.calls.empty());
    // 0.6 s since the first show. Had a later call restarted the 0.5 s cycle at 0.25 s, the screen
    // would be only 0.35 s into it and still opening.
    RunSeconds(0.35f);
    EXPECT_EQ(screen.ScreenState(), EScreenState::OPEN);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(UIBaseScreenTest, AForcedShowWhileOpeningStartsOverAndDropsTheFirstCallback)
{
    UIJustScreen& screen = MakeScreen();
    int first = 0;
    int second = 0;
    screen.DoShow(false, [&] { ++first; });
    RunSeconds(0.25f);
    screen.DoShow(true, [&] { ++second; });
    // The first show would have ended by now, at 0.6 s, but the forced one began at 0.25 s and
    // needs until 0.75 s. The long wait at the end gives the dropped callback time to show up if
    // it were still alive.
    RunSeconds(0.35f);
    EXPECT_EQ(screen.ScreenState(), EScreenState::OPENING) << "0.35 s into the new show";
    RunSeconds(0.25f);
    EXPECT_EQ(screen.ScreenState(), EScreenState::OPEN);
    RunSeconds(1.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(UIBaseScreenTest, InterruptingACycleDropsItsCallbackAndItsFinalState)
{
    // Each function gets a counter for its own callback. The callbacks keep a reference to it and
    // run after the function has returned, so the counters live in the loop body until the waiting
    // is over.
    struct Case {
        const char* name;
        bool startOpen;
        std::function<void(UIBaseScreen&, int&)> first;
        std::function<void(UIBaseScreen&, int&)> second;
        // Holds the first half of the interrupted cycle and then the whole second cycle. The first
        // cycle's final state and its after event must not appear.
        Strings expected;
        EScreenState end;
    };
    const std::vector<Case> cases{
        {"hide during show", false, [](UIBaseScreen& s, int& n) { s.DoShow(false, [&n] { ++n; }); },
            [](UIBaseScreen& s, int& n) { s.DoHide(false, [&n] { ++n; }); },
            {"state OPENING", "beforeShow", "state CLOSING", "beforeHide", "state CLOSE", "afterHide"},
            EScreenState::CLOSE},
        {"show during hide", true, [](UIBaseScreen& s, int& n) { s.DoHide(false, [&n] { ++n; }); },
            [](UIBaseScreen& s, int& n) { s.DoShow(false, [&n] { ++n; }); },
            {"state CLOSING", "beforeHide", "state OPENING", "beforeShow", "state OPEN", "afterShow"},
            EScreenState::OPEN},
        {"show at once during hide", true, [](UIBaseScreen& s, int& n) { s.DoHide(false, [&n] { ++n; }); },
            [](UIBaseScreen& s, int&) { s.Show(false); },
            {"state CLOSING", "beforeHide", "state OPENING", "beforeShow", "state OPEN", "afterShow"},
            EScreenState::OPEN},
        {"hide at once during show", false, [](UIBaseScreen& s, int& n) { s.DoShow(false, [&n] { ++n; }); },
            [](UIBaseScreen& s, int&) { s.Hide(false); },
            {"state OPENING", "beforeShow", "state CLOSING", "beforeHide", "state CLOSE", "afterHide"},
            EScreenState::CLOSE},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        UIJustScreen& screen = MakeScreen();
        if (test.startOpen) {
            screen.Show(true);
        }
        ScreenRecorder recorder(screen);
        int interrupted = 0;
        int finished = 0;
        test.first(screen, interrupted);
        RunSeconds(0.25f);
        test.second(screen, finished);
        RunSeconds(1.5f);
        EXPECT_EQ(recorder.calls, test.expected);
        EXPECT_EQ(screen.ScreenState(), test.end);
        EXPECT_EQ(interrupted, 0);
        // The calls that act at once take no callback and leave this at 0, while an animated
        // second cycle may count 1.
        EXPECT_LE(finished, 1);
    }
}

TEST_F(UIBaseScreenTest, SubscribersMayStartTheNextCycleFromAnEvent)
{
    UIJustScreen& screen = MakeScreen();
    int hidden = 0;
    // The afterShow event comes before the show's own callback, so the hide begins while the show
    // is still finishing. That callback must run all the same. Two cycles of 0.5 s fit into the
    // 1.2 s wait.
    screen.onAfterShow.Add([&](IScreen& s) { s.DoHide(false, [&] { ++hidden; }); });
    int shown = 0;
    screen.DoShow(false, [&] { ++shown; });
    RunSeconds(1.2f);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(screen.ScreenState(), EScreenState::CLOSE);

    // A subscriber that closes the screen as it starts to open ends that show on the spot.
    UIJustScreen& other = MakeScreen();
    ScreenRecorder recorder(other);
    other.onBeforeShow.Add([](IScreen& s) { s.Hide(true); });
    int otherShown = 0;
    // By the time beforeShow returns, the subscriber has closed the screen. The show has to notice
    // this and not start its animation, or the screen would open again after it had been closed.
    other.DoShow(false, [&] { ++otherShown; });
    RunSeconds(1.0f);
    EXPECT_EQ(recorder.calls, (Strings{"state OPENING", "beforeShow", "state CLOSING", "beforeHide", "state CLOSE", "afterHide"}));
    EXPECT_EQ(otherShown, 0);
    EXPECT_EQ(other.ScreenState(), EScreenState::CLOSE);
}

TEST_F(UIBaseScreenTest, SettingACallbackReplacesEverySubscriberAndClearingDropsAll)
{
    UIJustScreen& screen = MakeScreen();
    ScreenRecorder recorder(screen);
    Strings replaced;
    // Unlike Add on the event, this setter first removes the subscribers already there, including
    // the recorder's. Passing nullptr, as for beforeHide, leaves the event with none.
    screen.OnAfterShow([&](IScreen&) { replaced.push_back("afterShow"); });
    screen.OnStateChange([&](IScreen&, EScreenState state) { replaced.push_back(std::string(Engine::EnumName(state))); });
    screen.OnBeforeHide(nullptr);
    screen.Show(false);
    screen.Hide(false);
    EXPECT_EQ(recorder.calls, (Strings{"beforeShow", "afterHide"})) << "the recorder's afterShow, state and beforeHide are gone";
    EXPECT_EQ(replaced, (Strings{"OPENING", "OPEN", "afterShow", "CLOSING", "CLOSE"}));

    // Drops the callbacks set above as well as the recorder's remaining beforeShow and afterHide,
    // so both lists must stay empty.
    screen.ClearScreenCallbacks();
    recorder.calls.clear();
    replaced.clear();
    screen.Show(false);
    screen.Hide(false);
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_TRUE(replaced.empty());
}

TEST_F(UIBaseScreenTest, DestroyingTheScreenDuringItsAnimationEndsItSilently)
{
    UIJustScreen& screen = MakeScreen();
    int shown = 0;
    screen.DoShow(false, [&] { ++shown; });
    RunSeconds(0.2f);
    // The screen reference is dead from here on, so only the counter is checked. The cycle had 0.3
    // s left, well within the wait.
    GetWorld().Destroy(screen.Owner());
    RunSeconds(1.0f);
    EXPECT_EQ(shown, 0);
}

TEST_F(UIBaseScreenTest, ItemFormsWithoutADurationOrEaseUseTheItemsOwn)
{
    // Item durations 3 s, eases LINEAR: at 1.5 s a linear fade from 0 is at one half.
    struct Case {
        const char* name;
        // The sequence is passed by value, but the copies refer to the same one: what an item adds
        // through its copy shows in the caller's Duration.
        std::function<void(UIFadeScreenAnimationItem&, Engine::Sequence)> add;
        float duration;
        float halfwayAlpha;
    };
    // The halfway alpha tells the eases apart: linear gives 0.5, IN_QUAD 0.5 * 0.5 = 0.25, and
    // OUT_QUAD 1 - 0.5 * 0.5 = 0.75.
    const std::vector<Case> cases{
        {"own duration and ease", [](auto& item, Engine::Sequence s) { item.DOShow(s, true); }, 3.0f, 0.5f},
        {"given duration", [](auto& item, Engine::Sequence s) { item.DOShow(s, 1.0f, true); }, 1.0f, 0.5f},
        {"given ease", [](auto& item, Engine::Sequence s) { item.DOShow(s, Engine::EEase::IN_QUAD, true); }, 3.0f, 0.25f},
        {"both given", [](auto& item, Engine::Sequence s) { item.DOShow(s, 2.0f, Engine::EEase::OUT_QUAD, true); }, 2.0f,
            0.75f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        UIJustScreen& screen = MakeScreen();
        // The default hide has switched the object off, so it is switched on again by hand. The
        // item is driven directly here, without the screen's own show.
        screen.Owner().SetActive(true);
        auto& item = *screen.Owner().GetComponent<UIFadeScreenAnimationItem>();
        // Puts alpha at 0, the start that the halfway values are worked out from.
        item.Hide();
        Engine::Sequence sequence = Engine::Tweens::CreateSequence();
        test.add(item, sequence);
        EXPECT_FLOAT_EQ(sequence.Duration(), test.duration);
        RunSeconds(test.duration / 2.0f);
        // One frame of the 1 s fade changes alpha by about 0.017, so the tolerance forgives a
        // frame of rounding but still separates the eases.
        EXPECT_NEAR(Alpha(screen), test.halfwayAlpha, 0.03f);
        RunSeconds(test.duration / 2.0f + 0.1f);
        EXPECT_EQ(Alpha(screen), 1.0f);
    }
}

TEST_F(UIBaseScreenTest, ACircleRaycasterTakesOnlyTouchesInsideTheCircleWhereverThePivotIs)
{
    // A circle centred on the pivot instead of on the rectangle would pass only in the first case.
    // With [0, 0] it would sit on a corner and take that corner's tap.
    for (const char* pivot : {"[0.5, 0.5]", "[0, 0]", "[1, 0.25]"}) {
        SCOPED_TRACE(pivot);
        // A 200 x 200 unit button at the window's centre: the canvas scales 1080 units to 450 px.
        Engine::SceneObject& root = Spawn(std::string(R"({
            "type": "Template", "name": "Round",
            "components": [
                {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [200, 200],
                 "pivot": )") + pivot + R"(},
                {"type": "Image", "sprite": "circle"},
                {"type": "Button"},
                {"type": "UICircleRaycaster", "radius": 100}
            ]
        })");
        int clicks = 0;
        root.GetComponent<Engine::Button>()->onClick.Add([&] { ++clicks; });
        RunFrames(1);
        const Engine::Rect pixels = root.GetComponent<Engine::RectTransform>()->PixelRect();
        const Engine::Vec2 centre = Engine::Testing::PixelOn(root);
        Tap(centre);
        // The button is about 83 px wide and the radius of 100 units about 42 px. This tap lies
        // about 37 px from the centre, just inside the edge.
        Tap(centre + Engine::Vec2(pixels.Size().x * 0.45f, 0.0f));
        EXPECT_EQ(clicks, 2);
        // 2 px in from a corner is about 56 px from the centre: inside the image's square but
        // beyond the 42 px radius.
        Tap(pixels.Min() + Engine::Vec2(2.0f, 2.0f));
        Tap(pixels.Min() + pixels.Size() - Engine::Vec2(2.0f, 2.0f));
        EXPECT_EQ(clicks, 2) << "corners of the square are outside the circle";
        // The click handler refers to this pass's counter, so the button has to go before the next
        // pass. It could also overlap the next button and take its taps.
        GetWorld().Destroy(root);
        RunFrames(1);
    }
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game
