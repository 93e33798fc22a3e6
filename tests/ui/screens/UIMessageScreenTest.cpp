/*
 * Checks screens that show a text with two closing buttons, and the popup kind that also hides
 * itself after a while. MakeMessage builds the template for the wanted class, the tests open it
 * with a text, and clicks are raised directly on the button's event. The haptic pulses gathered by
 * the fixture tell a user's click from a hide that came by itself. Two clocks matter: the 0.5 s
 * fades run in real time and the popup's timer in game time, counted from the call that shows the
 * message.
 */
#include "ScreenFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/screens/framework/UIMessagePopupScreen.h"
#include "game/levels/game/MessageTexts.h"

#include <functional>

namespace Quillmont::PulpBlitz::Game {
namespace {

using Testing::ScreenFixture;
using Testing::ScreenRecorder;

// A message screen with both buttons and a 0.5 s fade; `type` picks the screen class.
std::string MessageTemplate(const std::string& type)
{
    // The class name is pasted in as the component's type, so it must be one the fixture has
    // registered. The child names "Back" and "Close" are also what the tests look the buttons up
    // by.
    return R"({
        "type": "Template", "name": "Message",
        "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "CanvasGroup"},
            {"type": "UIFadeScreenAnimationItem", "canvasGroup": "#CanvasGroup"},
            {"type": ")" + type + R"(", "sceneObject": ".", "animations": ["#UIFadeScreenAnimationItem"],
             "messageText": "Text", "backButton": "Back", "closeButton": "Close"}
        ],
        "children": [
            {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
            {"name": "Back", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
            {"name": "Close", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}
        ]
    })";
}

class UIMessageScreenTest : public ScreenFixture {
protected:
    template <class T>
    T& MakeMessage()
    {
        // The name comes from T itself, so the class written into the template and the one
        // SpawnScreen looks for cannot drift apart.
        return SpawnScreen<T>(MessageTemplate(std::string(Engine::UnqualifiedTypeName(typeid(T)))));
    }
    static std::string TextOf(const UIMessageScreen& screen) { return screen.GetMessageText()->GetText(); }
    static Engine::Button& Button(const UIMessageScreen& screen, const char* name)
    {
        return *screen.Owner().Find(name)->GetComponent<Engine::Button>();
    }
    // Answers for both buttons. If they differ, the test fails here and the state of "Back" is
    // returned.
    static bool ButtonsOn(const UIMessageScreen& screen)
    {
        const bool back = Button(screen, "Back").Enabled();
        EXPECT_EQ(back, Button(screen, "Close").Enabled()) << "the two buttons switch together";
        return back;
    }
};

TEST_F(UIMessageScreenTest, TheMessageIsWrittenAndButtonsWorkOnlyWhileFullyOpen)
{
    auto& screen = MakeMessage<UIMessageScreen>();
    int shown = 0;
    screen.DoShow(std::string(MessageTexts::SomethingWentWrong), false, [&] { ++shown; });
    EXPECT_EQ(TextOf(screen), "Something went wrong");
    EXPECT_FALSE(ButtonsOn(screen)) << "off while opening";
    RunSeconds(0.6f);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(ButtonsOn(screen));

    // The screen is already open, so this show is skipped and its callback dropped, which is why
    // the count stays at 1.
    screen.DoShow("Video is not available now", false, [&] { ++shown; });
    EXPECT_EQ(TextOf(screen), "Video is not available now") << "the text changes even when the show is skipped";
    RunSeconds(0.6f);
    EXPECT_EQ(shown, 1);

    screen.DoHide(false, nullptr);
    EXPECT_FALSE(ButtonsOn(screen)) << "off as soon as it starts to hide";

    // Interrupts the hide that has just begun. No frame runs before the checks, so the buttons
    // must come back on within the call.
    screen.Show(std::string("At once"), false);
    EXPECT_EQ(TextOf(screen), "At once");
    EXPECT_EQ(screen.ScreenState(), EScreenState::OPEN);
    EXPECT_TRUE(ButtonsOn(screen));
}

TEST_F(UIMessageScreenTest, EitherButtonTapsLightlyAndHidesOnlyOnce)
{
    for (const char* name : {"Back", "Close"}) {
        SCOPED_TRACE(name);
        // The list belongs to the fixture and lives through both passes, so the first button's
        // pulse would otherwise be counted again.
        rumbles.clear();
        auto& screen = MakeMessage<UIMessageScreen>();
        screen.Show(std::string("Hello"), false);
        // Raises the event itself instead of tapping a pixel. The later clicks therefore reach the
        // screen's handler although the buttons are off, and show that the handler checks the
        // state too.
        Button(screen, name).onClick.Invoke();
        EXPECT_EQ(screen.ScreenState(), EScreenState::CLOSING);
        EXPECT_EQ(LightTaps(), 1);
        // LightTaps counts only pulses that match the light pattern. The size shows that no other
        // kind was played.
        EXPECT_EQ(rumbles.size(), 1u);

        Button(screen, "Back").onClick.Invoke();
        Button(screen, "Close").onClick.Invoke();
        EXPECT_EQ(LightTaps(), 1) << "a click during the hide does nothing more";
        RunSeconds(0.6f);
        EXPECT_EQ(screen.ScreenState(), EScreenState::CLOSE);
        Button(screen, name).onClick.Invoke();
        EXPECT_EQ(LightTaps(), 1) << "nor on a closed screen";
    }
}

TEST_F(UIMessageScreenTest, ButtonsStillCloseWithoutAVibrationController)
{
    // Done before the screen exists, so it finds no controller at any time. The click must still
    // hide it, only without a pulse.
    RemoveVibration();
    auto& screen = MakeMessage<UIMessageScreen>();
    screen.Show(std::string("Hello"), false);
    Button(screen, "Close").onClick.Invoke();
    RunSeconds(0.6f);
    EXPECT_EQ(screen.ScreenState(), EScreenState::CLOSE);
    EXPECT_TRUE(rumbles.empty());
}

TEST_F(UIMessageScreenTest, ThePopupHidesItselfAfterTwoSecondsOfGameTime)
{
    struct Case {
        float timeScale;
        float realSeconds;
    };
    // Two game seconds last 4 real seconds at half speed.
    for (const Case& test : {Case{1.0f, 2.0f}, Case{0.5f, 4.0f}}) {
        SCOPED_TRACE(test.timeScale);
        GetTime().SetTimeScale(test.timeScale);
        RunFrames(1);
        auto& popup = MakeMessage<UIMessagePopupScreen>();
        int shown = 0;
        popup.DoShow(std::string(MessageTexts::VideoIsNotAvailableNow), false, [&] { ++shown; });
        EXPECT_EQ(TextOf(popup), "Video is not available now");
        RunSeconds(0.6f);
        EXPECT_EQ(shown, 1) << "the show itself runs in real time";
        // Stops 0.1 s before the timer is due: 0.6 + 1.3 = 1.9 s at full speed and 0.6 + 3.3 = 3.9
        // s at half. The next 0.2 s passes the due time.
        RunSeconds(test.realSeconds - 0.7f);
        EXPECT_EQ(popup.ScreenState(), EScreenState::OPEN);
        RunSeconds(0.2f);
        EXPECT_EQ(popup.ScreenState(), EScreenState::CLOSING);
        RunSeconds(0.6f);
        EXPECT_EQ(popup.ScreenState(), EScreenState::CLOSE);
        EXPECT_FALSE(popup.IsAutoHidePending());
        EXPECT_TRUE(rumbles.empty()) << "hiding by itself is not a tap";
    }
}

TEST_F(UIMessageScreenTest, APopupShownWhileTimeIsStoppedWaitsForTimeThenHidesAfterTheRest)
{
    auto& popup = MakeMessage<UIMessagePopupScreen>();
    popup.DoShow(std::string("Paused"), false, nullptr);
    RunSeconds(1.0f);
    GetTime().SetTimeScale(0.0f);
    // Far longer than the timer, but no game time passes. Afterwards 1.0 + 0.9 = 1.9 s have been
    // used, and the last 0.2 s takes it past 2 s.
    RunSeconds(10.0f);
    EXPECT_EQ(popup.ScreenState(), EScreenState::OPEN);
    GetTime().SetTimeScale(1.0f);
    RunSeconds(0.9f);
    EXPECT_EQ(popup.ScreenState(), EScreenState::OPEN);
    RunSeconds(0.2f);
    EXPECT_EQ(popup.ScreenState(), EScreenState::CLOSING);
}

TEST_F(UIMessageScreenTest, AnyHideCancelsThePendingTimerSoItCannotCloseTheNextMessage)
{
    auto& popup = MakeMessage<UIMessagePopupScreen>();
    popup.DoShow(std::string("First"), false, nullptr);
    RunSeconds(1.0f);
    Button(popup, "Close").onClick.Invoke();
    EXPECT_FALSE(popup.IsAutoHidePending());
    RunSeconds(0.6f);
    // 1.6 s after the first message. A timer left over from that one would fire 0.4 s from now,
    // while this one is due only after 2 s.
    popup.DoShow(std::string("Second"), false, nullptr);
    RunSeconds(1.9f);
    EXPECT_EQ(popup.ScreenState(), EScreenState::OPEN) << "the first message's timer would have fired by now";
    RunSeconds(0.2f);
    EXPECT_EQ(popup.ScreenState(), EScreenState::CLOSING);
}

TEST_F(UIMessageScreenTest, APopupShownAgainRestartsItsTimerAndAnInstantShowTakesItsOwnDuration)
{
    auto& popup = MakeMessage<UIMessagePopupScreen>();
    popup.DoShow(std::string("One"), false, nullptr);
    RunSeconds(1.5f);
    // The popup is open, so no new show plays, but the text and the timer are renewed. The hide
    // moves from 2.0 s to 3.5 s after the first call, and the checks fall at 3.4 s and 3.6 s.
    popup.DoShow(std::string("Two"), false, nullptr);
    EXPECT_EQ(TextOf(popup), "Two");
    RunSeconds(1.9f);
    EXPECT_EQ(popup.ScreenState(), EScreenState::OPEN) << "2 s from the second call";
    RunSeconds(0.2f);
    EXPECT_EQ(popup.ScreenState(), EScreenState::CLOSING);
    RunSeconds(0.6f);

    // The 1.0 is the time until the popup hides itself, not the length of a fade: the screen is
    // open as soon as the call returns.
    popup.Show(std::string("Quick"), 1.0f, false);
    EXPECT_EQ(popup.ScreenState(), EScreenState::OPEN);
    RunSeconds(0.9f);
    EXPECT_EQ(popup.ScreenState(), EScreenState::OPEN);
    RunSeconds(0.2f);
    EXPECT_EQ(popup.ScreenState(), EScreenState::CLOSING);
}

TEST_F(UIMessageScreenTest, DestroyingAPopupWithAPendingTimerIsSilent)
{
    auto& popup = MakeMessage<UIMessagePopupScreen>();
    ScreenRecorder recorder(popup);
    popup.DoShow(std::string("Bye"), false, nullptr);
    // Lets the show finish, so that once the list is cleared only the timer is still pending.
    // About 1.4 s of it remain, and the 3 s wait covers them.
    RunSeconds(0.6f);
    recorder.calls.clear();
    GetWorld().Destroy(popup.Owner());
    RunSeconds(3.0f);
    EXPECT_TRUE(recorder.calls.empty());
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game
