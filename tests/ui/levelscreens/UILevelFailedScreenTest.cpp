/*
 * Plays the level failed screen and checks when it offers a continuation for a rewarded ad and
 * what each button leads to. A show asks the ads whether one is ready, then picks the continue
 * panel or the restart panel. Taps and ad answers come back as onRestart and onContinue, which the
 * fixture writes as text into one event list, so order and count can be compared at once. A test
 * that needs ads binds the fake with Initialize before the show and decides the outcome through
 * Answer.
 */
#include "LevelScreensFixture.h"

#include "ui/screens/framework/UIMessagePopupScreen.h"
#include "ui/screens/level/LevelScreenButtons.h"
#include "ui/screens/level/UILevelFailedScreen.h"

#include <utility>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

class UILevelFailedScreenTest : public LevelScreensFixture {
protected:
    UILevelFailedScreenTest()
        : screen(SpawnComponent<UILevelFailedScreen>("UI/Screens/LevelFailedScreen"))
        , root(screen.Owner())
    {
        screen.onRestart.Add([this] { events.push_back("restart"); });
        screen.onContinue.Add([this](EGameFailedReason reason, bool success) {
            // Gives entries such as "continue PLAYER_DIED false", so one comparison covers the
            // reason, the outcome and the position among the other events.
            events.push_back(std::string("continue ") + std::string(Engine::EnumName(reason)) + (success ? " true" : " false"));
        });
        screen.onBeforeShow.Add([this](IScreen&) { events.push_back("before show"); });
    }

    // Clears the events at the end, so a test sees just what follows the opening. This drops
    // "before show" and, when no continuation is offered, the refusal sent during the show. The
    // ASSERT leaves this helper alone, not the test that called it.
    void ShowOpen(EGameFailedReason reason, bool canShowRewarded)
    {
        screen.DoShow(reason, canShowRewarded, true, nullptr);
        RunSeconds(screen.GetShowDuration() + 0.1f);
        ASSERT_EQ(screen.ScreenState(), EScreenState::OPEN);
        events.clear();
    }
    bool ContinuePanelShown() { return Child(root, LevelScreenButtons::FailedContinuePanel).ActiveSelf(); }
    bool RestartPanelShown() { return Child(root, LevelScreenButtons::FailedRestartPanel).ActiveSelf(); }
    Engine::SceneObject& ContinueButton() { return Child(root, LevelScreenButtons::FailedContinue); }
    Engine::SceneObject& DeclineButton() { return Child(root, LevelScreenButtons::FailedDecline); }
    Engine::SceneObject& RestartButton() { return Child(root, LevelScreenButtons::FailedRestart); }
    UIMessagePopupScreen& Popup() { return *Child(root, "MessagePopup").GetComponent<UIMessagePopupScreen>(); }
    std::string PopupText() { return TextAt(root, "MessagePopup/Box/Text").GetText(); }
    // Looks at all three buttons whichever panel is showing, since the screen switches them
    // together.
    bool ButtonsInteractable()
    {
        return ButtonAt(root, LevelScreenButtons::FailedContinue).Interactable()
            && ButtonAt(root, LevelScreenButtons::FailedDecline).Interactable()
            && ButtonAt(root, LevelScreenButtons::FailedRestart).Interactable();
    }

    // Declared before root, which is initialised from screen.Owner().
    UILevelFailedScreen& screen;
    Engine::SceneObject& root;
    FakeRewardedAds ads;
    std::vector<std::string> events;
};

TEST_F(UILevelFailedScreenTest, HiddenWhenCreated)
{
    EXPECT_EQ(screen.ScreenState(), EScreenState::CLOSE);
    EXPECT_FALSE(Child(root, "Screen").ActiveSelf());
}

TEST_F(UILevelFailedScreenTest, TheContinuationIsOfferedOnlyWithPermissionAndAReadyAd)
{
    struct Case {
        const char* name;
        bool adsBound;
        bool ready;
        bool canShowRewarded;
        bool offered;
    };
    // The offer needs all three conditions. The first row meets them, and each other row takes
    // away one.
    const Case cases[] = {
        {"ad ready and allowed", true, true, true, true},
        {"allowed but no ad loaded", true, false, true, false},
        {"a second death: not allowed", true, true, false, false},
        {"a build without ads", false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the screen back to closed at once, so each case starts from a fresh show. The
        // events are cleared after it, which keeps the previous case out of the comparison.
        screen.Hide(true);
        events.clear();
        ads.ready = c.ready;
        // Binding again replaces the ads of the previous case, and nullptr stands for a build that
        // has none.
        screen.Initialize(c.adsBound ? &ads : nullptr);
        screen.DoShow(EGameFailedReason::PLAYER_DIED, c.canShowRewarded, true, nullptr);
        // Checked before a frame has run: the panel is chosen inside DoShow, so the player does
        // not see one panel swap for the other.
        EXPECT_EQ(ContinuePanelShown(), c.offered);
        EXPECT_EQ(RestartPanelShown(), !c.offered);
        if (c.offered) {
            EXPECT_EQ(events, (std::vector<std::string>{"before show"}));
        } else {
            EXPECT_EQ(events, (std::vector<std::string>{"continue PLAYER_DIED false", "before show"}))
                << "the refusal reaches the game controller before the screen appears";
        }
        RunSeconds(screen.GetShowDuration() + 0.1f);
        EXPECT_EQ(screen.ScreenState(), EScreenState::OPEN);
    }
}

TEST_F(UILevelFailedScreenTest, BothDeathsPayWithTheRebornPlacement)
{
    // NONE has no ad to pay with, yet the show still asks once, with the placement NONE.
    for (const auto& [reason, placement] : {std::pair{EGameFailedReason::PLAYER_DIED, EAdPlacement::R_PLAYER_REBORN},
             std::pair{EGameFailedReason::HOSTAGE_DIED, EAdPlacement::R_PLAYER_REBORN},
             std::pair{EGameFailedReason::NONE, EAdPlacement::NONE}}) {
        screen.Initialize(&ads);
        // The fake adds to this list with every question, so without clearing it the second pass
        // would hold two entries. The screen is not hidden between passes, and each Show has to
        // ask anew.
        ads.readyQueries.clear();
        screen.Show(reason, true, true);
        EXPECT_EQ(ads.readyQueries, (std::vector<EAdPlacement>{placement}));
        EXPECT_EQ(UILevelFailedScreen::GetAdPlacement(reason), placement);
    }
}

TEST_F(UILevelFailedScreenTest, ButtonsWorkOnlyWhileFullyShown)
{
    screen.Initialize(&ads);
    screen.DoShow(EGameFailedReason::HOSTAGE_DIED, true, true, nullptr);
    EXPECT_FALSE(ButtonsInteractable());
    RunSeconds(screen.GetShowDuration() + 0.1f);
    EXPECT_TRUE(ButtonsInteractable());
    // The buttons go off within the call, before the closing has run a frame, so a late tap cannot
    // decide anything.
    screen.DoHide(false, nullptr);
    EXPECT_FALSE(ButtonsInteractable());
}

TEST_F(UILevelFailedScreenTest, TheAnimationsPlayWhileGameTimeIsStopped)
{
    screen.Initialize(&ads);
    // With the time scale at zero, an opening driven by game time would not advance, and the check
    // for OPEN inside ShowOpen would fail.
    GetTime().SetTimeScale(0.0f);
    ShowOpen(EGameFailedReason::PLAYER_DIED, true);
    EXPECT_TRUE(ButtonsInteractable());
}

TEST_F(UILevelFailedScreenTest, RestartVibratesReportsOnceAndHides)
{
    EnableVibration();
    ShowOpen(EGameFailedReason::PLAYER_DIED, false);
    Tap(RestartButton());
    EXPECT_EQ(events, (std::vector<std::string>{"restart"}));
    EXPECT_EQ(LightImpactCount(), 1);
    EXPECT_EQ(screen.ScreenState(), EScreenState::CLOSING);
    // The screen is already closing here. A second report would restart the level twice.
    Tap(RestartButton());
    EXPECT_EQ(events.size(), 1u) << "a second tap finds the button off";
    RunSeconds(screen.GetHideDuration() + 0.1f);
    EXPECT_EQ(screen.ScreenState(), EScreenState::CLOSE);
}

TEST_F(UILevelFailedScreenTest, AWatchedAdGrantsTheContinuationAndHides)
{
    EnableVibration();
    screen.Initialize(&ads);
    ShowOpen(EGameFailedReason::HOSTAGE_DIED, true);
    Tap(ContinueButton());
    EXPECT_EQ(LightImpactCount(), 1);
    // The ad starts within the tap, and the buttons stay off until Answer delivers the result.
    EXPECT_EQ(ads.shows, (std::vector<EAdPlacement>{EAdPlacement::R_PLAYER_REBORN}));
    EXPECT_TRUE(events.empty()) << "nothing is decided while the ad plays";
    Tap(ContinueButton());
    EXPECT_EQ(ads.shows.size(), 1u) << "a second press finds the buttons off";

    // COMPLETED is the one result here that grants the continuation. The report and the start of
    // the closing both happen inside this call.
    ads.Answer(EAdResult::COMPLETED);
    EXPECT_EQ(events, (std::vector<std::string>{"continue HOSTAGE_DIED true"}));
    EXPECT_EQ(screen.ScreenState(), EScreenState::CLOSING);
}

TEST_F(UILevelFailedScreenTest, AnAdThatIsNotWatchedSwitchesToTheRestartPanel)
{
    for (EAdResult result : {EAdResult::CLOSED, EAdResult::DISPLAY_FAILED, EAdResult::NOT_READY}) {
        SCOPED_TRACE(std::string(Engine::EnumName(result)));
        screen.Initialize(&ads);
        ads.ready = true;
        // From the second result on, the screen is still open with its restart panel. This show
        // has to bring the continue panel back, unlike the level complete screen, which ignores a
        // show while open.
        ShowOpen(EGameFailedReason::PLAYER_DIED, true);
        Tap(ContinueButton());
        ads.Answer(result);
        EXPECT_EQ(events, (std::vector<std::string>{"continue PLAYER_DIED false"}));
        EXPECT_FALSE(ContinuePanelShown());
        EXPECT_TRUE(RestartPanelShown());
        EXPECT_TRUE(ButtonsInteractable());
        EXPECT_EQ(screen.ScreenState(), EScreenState::OPEN);
        EXPECT_EQ(PopupText(), "Something went wrong");
        EXPECT_TRUE(Popup().IsVisible());
        // Hides the pop-up at once, so the visibility check of the next pass cannot be met by this
        // one.
        Popup().Hide(true);
    }
}

TEST_F(UILevelFailedScreenTest, AnAdThatRefusesToStartCountsAsNotWatched)
{
    screen.Initialize(&ads);
    // The ad refuses at the start, so no Answer follows. The screen has to take the refusal itself
    // as the result, or the buttons turned off by the press would stay off.
    ads.startResult = false;
    ShowOpen(EGameFailedReason::PLAYER_DIED, true);
    Tap(ContinueButton());
    EXPECT_EQ(events, (std::vector<std::string>{"continue PLAYER_DIED false"}));
    EXPECT_TRUE(RestartPanelShown());
    EXPECT_TRUE(ButtonsInteractable()) << "the player is not left without a working button";
}

TEST_F(UILevelFailedScreenTest, NoAdReadyAtThePressLeavesTheOfferAsItWas)
{
    screen.Initialize(&ads);
    ShowOpen(EGameFailedReason::PLAYER_DIED, true);
    // The ad was ready when the screen opened and is gone by the time of the press. No refusal is
    // reported, so the player keeps the offer and can try again.
    ads.ready = false;
    Tap(ContinueButton());
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(ads.shows.empty());
    EXPECT_TRUE(ContinuePanelShown());
    EXPECT_TRUE(ButtonsInteractable());
    EXPECT_EQ(PopupText(), "Video is not available now");
    EXPECT_EQ(Popup().ScreenState(), EScreenState::OPENING);
}

TEST_F(UILevelFailedScreenTest, DeclineRefusesTheContinuationAndKeepsTheScreen)
{
    screen.Initialize(&ads);
    ShowOpen(EGameFailedReason::HOSTAGE_DIED, true);
    Tap(DeclineButton());
    EXPECT_EQ(events, (std::vector<std::string>{"continue HOSTAGE_DIED false"}));
    // The buttons stay off after a decline, because the screen now waits for the show that
    // follows. That one turns them on again.
    EXPECT_FALSE(ButtonsInteractable());
    EXPECT_EQ(screen.ScreenState(), EScreenState::OPEN);

    // What the game controller does next: the failure shown again with the restart only.
    screen.DoShow(EGameFailedReason::HOSTAGE_DIED, false, true, nullptr);
    RunSeconds(screen.GetShowDuration() + 0.1f);
    EXPECT_TRUE(RestartPanelShown());
    EXPECT_TRUE(ButtonsInteractable());
}

TEST_F(UILevelFailedScreenTest, AnAdAnswerAfterTheScreenIsGoneIsDropped)
{
    screen.Initialize(&ads);
    ShowOpen(EGameFailedReason::PLAYER_DIED, true);
    Tap(ContinueButton());
    GetWorld().Destroy(root);
    // Lets a frame pass so that the destruction takes effect before the ad answers. From here on
    // screen and root refer to destroyed objects, so the test looks at events alone.
    RunFrames(1);
    ads.Answer(EAdResult::COMPLETED);
    EXPECT_TRUE(events.empty());
}

TEST_F(UILevelFailedScreenTest, ButtonsWorkWithoutAVibrationController)
{
    // Neither vibration nor ads are set up; the restart has to work without both.
    ShowOpen(EGameFailedReason::PLAYER_DIED, false);
    Tap(RestartButton());
    EXPECT_EQ(events, (std::vector<std::string>{"restart"}));
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
