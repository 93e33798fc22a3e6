/*
 * Drives the level panels and the restart button through the same events that a real level raises,
 * using the fixture's fake levels and stages. Each test spawns a panel from its content template,
 * connects it to the levels controller and then invokes `onLevelItemSet` and the level's and
 * stages' own events. Visibility is checked right after an event, while animated values are read
 * only after enough frames have run. A restarted level is played as a second fake level set at the
 * same index.
 */
#include "LevelScreensFixture.h"

#include "engine/ui/Slider.h"
#include "ui/screens/level/UIGameLevelInfoPanel.h"
#include "ui/screens/level/UIGameRestartButton.h"
#include "ui/screens/level/UILevelProgressPanel.h"

#include <limits>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

using LevelPanelsTest = LevelScreensFixture;

/// Runs a level's start as the levels controller and the level do it: the level is set, its
/// first stage becomes current, then the level and that stage are switched on.
void StartLevel(LevelsController& levels, FakeLevelItem& level, int levelIndex)
{
    // The level needs at least one stage, because `front()` on an empty list is undefined.
    // Listeners learn of the level and its stage here before either goes active.
    levels.onLevelItemSet.Invoke(levelIndex, &level);
    level.SetLevelStageItem(level.stages.front());
    level.SetActive(true, false);
    level.stages.front()->SetActive(true, false);
}

TEST_F(LevelPanelsTest, TheLevelLabelShowsTheOneBasedNumberFromTheFirstStage)
{
    UIGameLevelInfoPanel& panel = SpawnComponent<UIGameLevelInfoPanel>("UI/Panels/GameLevelInfoPanel");
    panel.Initialize(*levels);
    FakeLevelConfig config;
    // The level index is zero-based, so index 2 reads "Level 3". The text comes from the config
    // event alone, before any level item exists.
    levels->onLevelConfigSet.Invoke(2, &config);
    EXPECT_EQ(TextAt(panel.Owner(), "Safe/Panel/Text").GetText(), "Level 3");

    // The start is spelled out instead of calling `StartLevel`, so that the panel can be checked
    // between the level going on and the stage going on.
    FakeLevelItem& level = MakeLevel(3);
    levels->onLevelItemSet.Invoke(2, &level);
    level.SetLevelStageItem(level.stages[0]);
    level.SetActive(true, false);
    EXPECT_FALSE(panel.IsVisible()) << "the level going on is not enough";
    level.stages[0]->SetActive(true, false);
    EXPECT_EQ(panel.ScreenState(), EScreenState::OPENING);
    // The extra 0.1 seconds, six frames, carries the panel past the end of its show animation,
    // from OPENING to OPEN.
    RunSeconds(panel.GetShowDuration() + 0.1f);

    level.SetLevelStageItem(level.stages[1]);
    // The first stage going off must not be taken for the end of the level; only the level going
    // off closes the panel.
    level.stages[0]->SetActive(false, false);
    level.stages[1]->SetActive(true, false);
    EXPECT_EQ(panel.ScreenState(), EScreenState::OPEN) << "later stages neither show nor hide it";

    level.SetActive(false, false);
    EXPECT_EQ(panel.ScreenState(), EScreenState::CLOSING);
}

TEST_F(LevelPanelsTest, ANewLevelHidesTheLabel)
{
    UIGameLevelInfoPanel& panel = SpawnComponent<UIGameLevelInfoPanel>("UI/Panels/GameLevelInfoPanel");
    panel.Initialize(*levels);
    FakeLevelItem& first = MakeLevel(2);
    StartLevel(*levels, first, 0);
    RunSeconds(panel.GetShowDuration() + 0.1f);
    // Stops the test here if the panel never opened, since the CLOSING check below would then
    // prove nothing.
    ASSERT_EQ(panel.ScreenState(), EScreenState::OPEN);
    FakeLevelItem& restarted = MakeLevel(2);
    // The index is the same as before, so the panel must react to the new item and not to a
    // changed number.
    levels->onLevelItemSet.Invoke(0, &restarted);
    EXPECT_EQ(panel.ScreenState(), EScreenState::CLOSING);
}

// Spawns the real progress panel and connects it to the controller before each test body. `slider`
// is looked up through `panel`, so `panel` must stay declared first: members are initialised in
// the order of their declaration.
class LevelProgressPanelTest : public LevelScreensFixture {
protected:
    LevelProgressPanelTest()
        : panel(SpawnComponent<UILevelProgressPanel>("UI/Panels/LevelProgressPanel"))
        , slider(*Child(panel.Owner(), "Safe/Panel/Slider").GetComponent<Engine::Slider>())
    {
        panel.Initialize(*levels);
    }
    // Runs slightly longer than one fill, so the slider has reached its target when this returns.
    void RunFill() { RunSeconds(UILevelProgressPanel::SetProgressDuration + 0.1f); }

    UILevelProgressPanel& panel;
    Engine::Slider& slider;
};

TEST_F(LevelProgressPanelTest, FillsStageByStageAndIsFullBeforeTheRescueStage)
{
    FakeLevelItem& level = MakeLevel(4);
    StartLevel(*levels, level, 0);
    EXPECT_EQ(panel.ScreenState(), EScreenState::OPENING) << "the first stage brings the bar";
    EXPECT_EQ(panel.GetStagesCount(), 4);
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f);

    // After stage i of n the target is (i + 1) / (n - 1). With four stages that is 1/3, 2/3 and 1,
    // and the last stage leaves the bar at 1 because it is already full.
    const float expected[] = {1.0f / 3.0f, 2.0f / 3.0f, 1.0f, 1.0f};
    for (int stage = 0; stage < 4; ++stage) {
        level.SetLevelStageItem(level.stages[static_cast<std::size_t>(stage)]);
        level.stages[static_cast<std::size_t>(stage)]->SetAsComplete();
        RunFill();
        EXPECT_NEAR(slider.Value(), expected[stage], 1e-5f) << "after stage " << stage;
    }
}

TEST_F(LevelProgressPanelTest, TheFillAnimatesOverHalfASecond)
{
    FakeLevelItem& level = MakeLevel(3);
    StartLevel(*levels, level, 0);
    level.stages[0]->SetAsComplete();
    RunSeconds(UILevelProgressPanel::SetProgressDuration / 2.0f);
    // The first of three stages aims at 1 / 2. Strict bounds at half time prove that the fill is
    // under way without fixing its easing curve.
    EXPECT_GT(slider.Value(), 0.0f);
    EXPECT_LT(slider.Value(), 0.5f);
    RunFill();
    EXPECT_NEAR(slider.Value(), 0.5f, 1e-5f);
}

TEST_F(LevelProgressPanelTest, AOneStageLevelFillsTheBar)
{
    FakeLevelItem& level = MakeLevel(1);
    StartLevel(*levels, level, 0);
    level.stages[0]->SetAsComplete();
    RunFill();
    EXPECT_FLOAT_EQ(slider.Value(), slider.MaxValue());
    // With one stage the formula divides 1 by 0, which gives infinity in floating point; the
    // slider holds that at its maximum, so the bar ends full.
    EXPECT_EQ(UILevelProgressPanel::GetStageProgress(0, 1), std::numeric_limits<float>::infinity());
}

TEST_F(LevelProgressPanelTest, ANewLevelEmptiesTheBarAtOnceAndStopsARunningFill)
{
    FakeLevelItem& first = MakeLevel(3);
    StartLevel(*levels, first, 0);
    first.stages[0]->SetAsComplete();
    // Five frames leave the fill towards 0.5 unfinished, so there is a running animation for the
    // new level to stop.
    RunFrames(5);
    FakeLevelItem& next = MakeLevel(5);
    levels->onLevelItemSet.Invoke(1, &next);
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f);
    EXPECT_EQ(panel.GetStagesCount(), 5);
    EXPECT_EQ(panel.ScreenState(), EScreenState::CLOSING) << "the bar waits for the new level's first stage";
    // A fill that had not been stopped would write its values over the 0 during these frames.
    RunFill();
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f) << "the old fill does not come back";
}

TEST_F(LevelProgressPanelTest, ALevelWithoutStagesIgnoresCompletions)
{
    // `StartLevel` cannot be used without stages. The stray stage becomes current but is not added
    // to the list, so the level still counts 0 stages when the completion arrives.
    FakeLevelItem& empty = MakeLevel(0);
    levels->onLevelItemSet.Invoke(0, &empty);
    FakeStageItem& stray = empty.Owner().CreateChild("Stray").AddComponent<FakeStageItem>();
    empty.SetLevelStageItem(&stray);
    stray.SetAsComplete();
    RunFill();
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f);
}

// Puts the real button under a canvas and connects it to both the levels controller and a
// recording restarter. The constructor body runs after all members exist, so passing the address
// of `restarter` is fine although it is declared last.
class UIGameRestartButtonTest : public LevelScreensFixture {
protected:
    UIGameRestartButtonTest()
        : button(SpawnComponent<UIGameRestartButton>("UI/Panels/GameRestartButton"))
    {
        // The button sits in the top bar's canvas in the game.
        Engine::SceneObject& canvas = GetWorld().CreateObject("TopBar");
        canvas.AddComponent<Engine::RectTransform>();
        canvas.AddComponent<Engine::Canvas>();
        button.Owner().SetParent(&canvas, false);
        button.Initialize(*levels);
        button.Initialize(&restarter);
    }
    // Whether the button takes presses, which is separate from `IsActive`, that is, whether it is
    // shown at all.
    bool Interactable() { return button.Owner().GetComponent<Engine::Button>()->Interactable(); }

    UIGameRestartButton& button;
    FakeRestarter restarter;
};

TEST_F(UIGameRestartButtonTest, VisibleOnlyWhileTheLevelPlays)
{
    EXPECT_TRUE(button.IsSupport());
    FakeLevelItem& level = MakeLevel(2);
    levels->onLevelItemSet.Invoke(0, &level);
    EXPECT_FALSE(button.IsActive());
    // Unlike the level label, the button needs no stage to go on; the level going active is
    // enough.
    level.SetActive(true, false);
    EXPECT_TRUE(button.IsActive());
    EXPECT_TRUE(Interactable());
    level.SetActive(false, false);
    EXPECT_FALSE(button.IsActive());
}

TEST_F(UIGameRestartButtonTest, AnAcceptedRestartVibratesAndKeepsTheButtonOff)
{
    EnableVibration();
    FakeLevelItem& level = MakeLevel(2);
    StartLevel(*levels, level, 0);
    Tap(button.Owner());
    // Compares the whole list, so it checks both that there was one call and that it was made with
    // `force` false.
    EXPECT_EQ(restarter.calls, (std::vector<bool>{false}));
    EXPECT_EQ(LightImpactCount(), 1);
    EXPECT_FALSE(Interactable());
    Tap(button.Owner());
    EXPECT_EQ(restarter.calls.size(), 1u) << "one restart per press";

    // The restarted level is a new instance: the button comes back once it plays.
    FakeLevelItem& restarted = MakeLevel(2);
    StartLevel(*levels, restarted, 0);
    EXPECT_TRUE(Interactable());
}

TEST_F(UIGameRestartButtonTest, ARefusedRestartLeavesTheButtonOnWithoutHaptics)
{
    // Haptics must be recording here, or a count of 0 would say nothing about the refused restart.
    EnableVibration();
    restarter.answer = false;
    FakeLevelItem& level = MakeLevel(2);
    StartLevel(*levels, level, 0);
    Tap(button.Owner());
    EXPECT_EQ(restarter.calls.size(), 1u);
    EXPECT_EQ(LightImpactCount(), 0);
    EXPECT_TRUE(Interactable());

    // A null restarter replaces the fixture's one, and the tap must then neither vibrate nor
    // switch the button off.
    button.Initialize(nullptr);
    Tap(button.Owner());
    EXPECT_TRUE(Interactable()) << "without a game controller nothing restarts";
    EXPECT_EQ(LightImpactCount(), 0);
}

TEST_F(UIGameRestartButtonTest, AGameControllerFreedFirstIsNeverCalled)
{
    auto gone = std::make_unique<FakeRestarter>();
    button.Initialize(gone.get());
    // The button was given only a raw pointer, and its target is now destroyed. A restarter
    // accepts by default and an accepted restart switches the button off, so a button still on
    // shows that no restart went through.
    gone.reset();
    FakeLevelItem& level = MakeLevel(2);
    StartLevel(*levels, level, 0);
    Tap(button.Owner());
    EXPECT_TRUE(Interactable()) << "nothing restarted, so the button stays on";
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
