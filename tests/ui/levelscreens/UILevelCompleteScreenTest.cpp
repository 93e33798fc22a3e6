/*
 * Plays the level complete screen through simulated frames and checks its count, callback,
 * continue button and reward panels. DoShow opens the screen; once it is open, the enemy count
 * climbs from zero and the callback follows. Without reward panels the buttons appear as soon as
 * the screen is open, while with panels they wait until the last one has finished. The first
 * fixture uses the game's own template, the second a small one with two fake panels that write to
 * a shared log. Time moves through RunFrames and RunSeconds, so a test has to run the opening
 * before it can tap the button.
 */
#include "LevelScreensFixture.h"

#include "ui/screens/level/LevelScreenButtons.h"
#include "ui/screens/level/UILevelCompleteScreen.h"

#include <set>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

class UILevelCompleteScreenTest : public LevelScreensFixture {
protected:
    UILevelCompleteScreenTest()
        : screen(SpawnComponent<UILevelCompleteScreen>("UI/Screens/LevelCompleteScreen"))
        , root(screen.Owner())
    {
        // The handler writes into the fixture, so a test sees a click as a change of
        // continueClicks right after the tap, with no frame run in between.
        screen.onContinueButtonClick.Add([this] { ++continueClicks; });
        RunFrames(1); // Start attaches the continue button
    }

    Engine::Button& ContinueButton() { return ButtonAt(root, LevelScreenButtons::CompleteContinue); }
    Engine::Text& Count() { return TextAt(root, "Screen/Panel/Card/Result/Count"); }
    UIBaseScreen& Buttons() { return *Child(root, "Screen/Panel/Buttons").GetComponent<UIBaseScreen>(); }
    // Runs one frame past the opening, which leaves the screen OPEN with its count barely started.
    // A longer margin would eat into the half second that the first test measures frame by frame.
    void RunShow() { RunSeconds(screen.GetShowDuration() + 1.0f / FrameRate); }

    // Has to stay declared before root: members are initialised in declaration order, and root is
    // taken from screen.Owner().
    UILevelCompleteScreen& screen;
    Engine::SceneObject& root;
    int continueClicks = 0;
};

TEST_F(UILevelCompleteScreenTest, TheEnemyCountRisesToTheTotalOverHalfASecondThenCallsBack)
{
    // The second argument is the total the count has to reach, 7 here.
    FakeLevelItem& level = MakeLevel(3, 7);
    int calls = 0;
    screen.DoShow(&level, [&] { ++calls; });
    EXPECT_EQ(Count().GetText(), "0") << "the count starts from zero as the screen appears";
    RunShow();
    ASSERT_EQ(screen.ScreenState(), EScreenState::OPEN);
    EXPECT_EQ(calls, 0) << "the callback waits for the count";
    EXPECT_NE(Count().GetText(), "7");

    // Frame by frame for 0.6 s: whole numbers that never go down, the total reached and the
    // callback called once, only at the end of the half second.
    std::set<std::string> seen;
    int previous = 0;
    // Stays at -1 until the callback is seen, so a callback that never comes fails the lower bound
    // below.
    int callFrame = -1;
    // At 60 frames a second, 36 frames make the 0.6 s. Half a second is 30 frames, and the bounds
    // of 28 and 32 allow two frames either way.
    for (int frame = 1; frame <= 36; ++frame) {
        RunFrames(1);
        const int value = std::stoi(Count().GetText());
        EXPECT_GE(value, previous) << "frame " << frame;
        previous = value;
        seen.insert(Count().GetText());
        if (calls == 1 && callFrame < 0) {
            callFrame = frame;
            EXPECT_EQ(Count().GetText(), "7") << "the callback comes once the total is shown";
        }
    }
    EXPECT_EQ(Count().GetText(), "7");
    // The set holds distinct texts. A jump straight from 0 to 7 would leave at most two of them,
    // while a real climb has to show at least four.
    EXPECT_GT(seen.size(), 3u) << "intermediate values are shown";
    EXPECT_GE(callFrame, 28) << "not before half a second of counting";
    EXPECT_LE(callFrame, 32);
    // A further second, twice the length of the count, would expose a callback that is repeated.
    RunSeconds(1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(UILevelCompleteScreenTest, WithoutRewardPanelsTheContinueButtonComesUpWhileTheCountRuns)
{
    FakeLevelItem& level = MakeLevel(2, 40);
    // The callback is optional: with nullptr the screen still has to open and count.
    screen.DoShow(&level, nullptr);
    EXPECT_FALSE(ContinueButton().Interactable());
    EXPECT_FALSE(Buttons().IsVisible());
    RunShow();
    EXPECT_TRUE(ContinueButton().Interactable());
    EXPECT_TRUE(Buttons().IsVisible());
    EXPECT_NE(Count().GetText(), "40") << "the count is still running";
}

TEST_F(UILevelCompleteScreenTest, ContinueVibratesReportsOnceAndHides)
{
    EnableVibration();
    FakeLevelItem& level = MakeLevel(1, 2);
    screen.DoShow(&level, nullptr);
    // Two frames in, the screen is still opening, so this tap has to be swallowed without a click.
    // The vibration count of 1 further down covers it too, as a buzz here would make it 2.
    RunFrames(2);
    Tap(Child(root, LevelScreenButtons::CompleteContinue));
    EXPECT_EQ(continueClicks, 0) << "the button is off while the screen opens";
    RunShow();
    // The buttons panel is a screen with its own opening, begun when the main one ends. Running
    // that as well puts the tap on a button that is fully shown.
    RunSeconds(Buttons().GetShowDuration());

    Tap(Child(root, LevelScreenButtons::CompleteContinue));
    EXPECT_EQ(continueClicks, 1);
    EXPECT_EQ(LightImpactCount(), 1);
    EXPECT_EQ(screen.ScreenState(), EScreenState::CLOSING);
    EXPECT_FALSE(ContinueButton().Interactable());
    Tap(Child(root, LevelScreenButtons::CompleteContinue));
    EXPECT_EQ(continueClicks, 1) << "a second tap during the hide is not a second click";
    EXPECT_EQ(LightImpactCount(), 1);
    RunSeconds(screen.GetHideDuration() + 0.1f);
    EXPECT_EQ(screen.ScreenState(), EScreenState::CLOSE);
    EXPECT_FALSE(Buttons().IsVisible());
}

TEST_F(UILevelCompleteScreenTest, ContinueWorksWithoutAVibrationController)
{
    // EnableVibration is not called here, so the click has to get through with nothing to vibrate.
    // The level has zero enemies, which must not keep the button from working either.
    FakeLevelItem& level = MakeLevel(1, 0);
    screen.DoShow(&level, nullptr);
    RunShow();
    RunSeconds(Buttons().GetShowDuration());
    Tap(Child(root, LevelScreenButtons::CompleteContinue));
    EXPECT_EQ(continueClicks, 1);
}

TEST_F(UILevelCompleteScreenTest, AShowWhileOpenIsIgnored)
{
    FakeLevelItem& first = MakeLevel(1, 3);
    FakeLevelItem& second = MakeLevel(1, 9);
    screen.DoShow(&first, nullptr);
    RunShow();
    int calls = 0;
    // This request comes while the first level is on display. It is dropped whole: its callback is
    // not called, the text stays at 3 rather than 9, and the current level remains the first.
    screen.DoShow(&second, [&] { ++calls; });
    RunSeconds(1.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Count().GetText(), "3");
    EXPECT_EQ(screen.GetCurrentLevelItem(), &first);
}

TEST_F(UILevelCompleteScreenTest, KeepsWhatTheLevelsControllerReports)
{
    screen.Initialize(*levels);
    screen.Initialize(*levels); // a second injection must not double the handlers
    FakeLevelConfig config;
    // The events are invoked directly on the controller, so this checks the subscription made by
    // Initialize without loading a level. The screen hands back the same pointers it was given.
    levels->onLevelConfigSet.Invoke(4, &config);
    EXPECT_EQ(screen.GetCurrentLevelConfig(), &config);
    FakeLevelItem& level = MakeLevel(2, 5);
    levels->onLevelItemSet.Invoke(4, &level);
    EXPECT_EQ(screen.GetCurrentLevelItem(), &level);
}

TEST_F(UILevelCompleteScreenTest, AShownLevelThatIsDestroyedCountsAsNoEnemies)
{
    FakeLevelItem& level = MakeLevel(1, 6);
    int calls = 0;
    screen.DoShow(&level, [&] { ++calls; });
    // The level goes after the show was requested but before the count runs. The screen must
    // notice this rather than use the old pointer: it shows 0 instead of 6 and still calls back
    // once, so whoever waits for the callback is not left hanging.
    GetWorld().Destroy(level.Owner());
    RunShow();
    RunSeconds(UILevelCompleteScreen::ResultCountDuration + 0.1f);
    EXPECT_EQ(Count().GetText(), "0");
    EXPECT_EQ(calls, 1);
}

/// A complete screen with two reward panels, written for these tests.
class UILevelCompleteRewardsTest : public LevelScreensFixture {
protected:
    UILevelCompleteRewardsTest()
    {
        // The order of rewardsPanels is the order in which the panels are prepared and run:
        // SkinPanel first, then BonusPanel.
        WriteScratch("CompleteWithRewards", R"({
            "type": "Template", "name": "CompleteWithRewards",
            "components": [
                {"type": "RectTransform"},
                {"type": "Canvas"},
                {"type": "UILevelCompleteScreen", "sceneObject": "Screen", "buttonsPanel": "Screen/Buttons#UIJustScreen",
                 "continueButton": "Screen/Buttons/Continue#Button", "resultCountText": "Screen/Count#Text",
                 "rewardsPanels": ["Screen/SkinPanel#FakeRewardsPanel", "Screen/BonusPanel#FakeRewardsPanel"]}
            ],
            "children": [
                {"name": "Screen", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
                 "children": [
                    {"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text", "text": ""}]},
                    {"name": "SkinPanel", "components": [{"type": "RectTransform"}, {"type": "FakeRewardsPanel", "sceneObject": ""}]},
                    {"name": "BonusPanel", "components": [{"type": "RectTransform"}, {"type": "FakeRewardsPanel", "sceneObject": ""}]},
                    {"name": "Buttons", "components": [{"type": "RectTransform"}, {"type": "UIJustScreen", "sceneObject": "Screen/Buttons"}],
                     "children": [
                        {"name": "Continue", "components": [
                            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                            {"type": "Image"}, {"type": "Button"}]}
                     ]}
                 ]}
            ]
        })");
        Engine::SceneObject& copy = Spawn("CompleteWithRewards", scratch.get());
        screen = copy.GetComponent<UILevelCompleteScreen>();
        root = &copy;
        skin = Child(copy, "Screen/SkinPanel").GetComponent<FakeRewardsPanel>();
        bonus = Child(copy, "Screen/BonusPanel").GetComponent<FakeRewardsPanel>();
        // Both fakes append to one vector, which makes their order relative to each other visible.
        // The log has to be set before DoShow, as that already calls Initialize on the panels.
        skin->log = &calls;
        bonus->log = &calls;
        RunFrames(1);
    }

    Engine::Button& Continue() { return ButtonAt(*root, "Screen/Buttons/Continue"); }

    // Pointers rather than references, because the template is spawned in the constructor body,
    // after the members have been initialised.
    UILevelCompleteScreen* screen = nullptr;
    Engine::SceneObject* root = nullptr;
    FakeRewardsPanel* skin = nullptr;
    FakeRewardsPanel* bonus = nullptr;
    std::vector<std::string> calls;
};

TEST_F(UILevelCompleteRewardsTest, PanelsArePreparedBeforeTheShowThenRunOneAfterTheOther)
{
    FakeLevelItem& level = MakeLevel(2, 4);
    screen->DoShow(&level, nullptr);
    // No frame has run since DoShow, so both panels are prepared within the call itself, before
    // anything is on screen.
    EXPECT_EQ(calls, (std::vector<std::string>{"SkinPanel.Initialize", "BonusPanel.Initialize"}));
    RunSeconds(screen->GetShowDuration() + 0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"SkinPanel.Initialize", "BonusPanel.Initialize", "SkinPanel.Check"}));
    EXPECT_FALSE(Continue().Interactable()) << "the button waits for the panels";

    // Finish passes control on within the same call: the first panel's end starts the second one's
    // Check, and the second one's end turns the button on.
    skin->Finish();
    EXPECT_EQ(calls.back(), "BonusPanel.Check");
    EXPECT_FALSE(Continue().Interactable());
    bonus->Finish();
    EXPECT_TRUE(Continue().Interactable());
    EXPECT_TRUE(Child(*root, "Screen/Buttons").GetComponent<UIBaseScreen>()->IsVisible());
}

TEST_F(UILevelCompleteRewardsTest, APanelThatAnswersAfterTheScreenWentAwayChangesNothing)
{
    FakeLevelItem& level = MakeLevel(2, 4);
    screen->DoShow(&level, nullptr);
    RunSeconds(screen->GetShowDuration() + 0.1f);
    // Hides the screen while SkinPanel is still running, so its answer arrives when nobody waits
    // for it. Acting on it would start BonusPanel or bring up the buttons of a hidden screen.
    screen->Hide(true);
    skin->Finish();
    EXPECT_EQ(calls.back(), "SkinPanel.Check") << "the next panel is not started";
    EXPECT_FALSE(Continue().Interactable());
    EXPECT_FALSE(Child(*root, "Screen/Buttons").GetComponent<UIBaseScreen>()->IsVisible());
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
