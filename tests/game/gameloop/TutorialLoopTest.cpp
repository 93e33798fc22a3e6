// The first tap taught and the location shown: the tutorial hand over the first level's
// enemies until the tap, never again once that level is won (also after a restart of the
// game), and the location progress panel with its icons and markers before each level's tap.
#include "GameLoopFixture.h"
#include "ShippedLevels.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levels/config/ILevelConfig.h"
#include "ui/progress/UILocationProgressBossFightLevelItem.h"
#include "ui/progress/UILocationProgressLocationItem.h"
#include "ui/progress/UILocationProgressPanel.h"
#include "ui/tutorial/UIGameTutorHandItem.h"
#include "ui/tutorial/UIGameTutorHandScreen.h"

#include <gtest/gtest.h>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

// 60 * 60 makes 3600 frames. Each PlayGame call gets this budget anew, so a test with two runs
// does not share it between them.
constexpr std::int64_t TutorialFrameBudget = 60 * 60;

namespace Buttons = LevelScreenButtons;

// The hand counts as shown only when its screen exists, is fully open and the hand has a point to
// aim at. A screen that is missing or in another state gives false, so the function can be called
// at any moment of a run.
bool HandShown(const GameProbe& game)
{
    const UIGameTutorHandScreen* screen = game.Find<UIGameTutorHandScreen>();
    return screen != nullptr && screen->ScreenState() == EScreenState::OPEN && screen->GetHandItem()->GetTargetPoint() != nullptr;
}

// Gives each test a data folder of its own. Runs within one test share it, which lets a second run
// continue from the first one's save.
class TutorialLoopTest : public ::testing::Test {
protected:
    Engine::Testing::TempFolder _folder{"pb-tutorial"};
    // Built from _folder, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    std::filesystem::path _dataDir = _folder / "data";
};

// Plays two games on one save. The first wins the opening level and looks at the hand before the
// tap, at the tap and on the next level; the second only starts up and checks that the hand stays
// away.
TEST_F(TutorialLoopTest, TheHandPointsAtTheFirstLevelUntilTheTapAndNeverReturnsOnceItIsWon)
{
    GameScript script;
    // Runs alongside the steps and wins each stage by itself. It waits for an active stage, so the
    // enemies the hand points at are still alive before the first tap.
    script.Always([](GameProbe& game) {
        if (game.StageActive() && game.AliveEnemies() > 0) {
            game.KillStageEnemies();
        }
    });
    script.Then("the first level waits for its tap", [](GameProbe& game) {
        return game.LevelReady() && game.IsClosed<UILevelInfoScreen>() && game.InputIdle();
    }, [](GameProbe& game) {
        EXPECT_EQ(game.LevelIndex(), 0);
        EXPECT_TRUE(HandShown(game)) << "the hand points before the first tap";
        game.Tap();
    });
    script.Then("the tap starts the stage", [](GameProbe& game) { return game.StageActive(); },
        [](GameProbe& game) { EXPECT_FALSE(HandShown(game)) << "and goes at the tap"; });
    script.Then("won", [](GameProbe& game) { return game.LevelCompleteContinueShown(); },
        [](GameProbe& game) { EXPECT_TRUE(game.TapButton("LevelCompleteScreen", Buttons::CompleteContinue)); });
    script.Then("the second level waits for its tap", [](GameProbe& game) {
        return game.LevelReady() && game.LevelIndex() == 1 && game.IsClosed<UILevelInfoScreen>();
    }, [](GameProbe& game) { EXPECT_FALSE(HandShown(game)) << "the lesson is over"; });
    const GameRunResult run = PlayGame(HeadlessOptions(_dataDir, TutorialFrameBudget), script);
    EXPECT_TRUE(run.finished) << "stuck waiting for: " << run.waitingFor;

    // A new run of the game from the same save.
    GameScript again;
    again.Then("the saved level waits for its tap", [](GameProbe& game) {
        return game.LevelReady() && game.IsClosed<UILevelInfoScreen>();
    }, [](GameProbe& game) {
        // Index 1 can only come from the save, as nothing has been won in this run.
        EXPECT_EQ(game.LevelIndex(), 1);
        EXPECT_FALSE(HandShown(game)) << "never again after a restart";
    });
    const GameRunResult second = PlayGame(HeadlessOptions(_dataDir, TutorialFrameBudget), again);
    EXPECT_TRUE(second.finished) << "stuck waiting for: " << second.waitingFor;
}

// No tap is ever made here, so the only reason for the hand to go is the death of the enemies.
TEST_F(TutorialLoopTest, TheHandGoesWhenTheEnemyItPointsAtDiesBeforeTheTap)
{
    GameScript script;
    script.Then("the hand points", [](GameProbe& game) {
        return game.LevelReady() && game.IsClosed<UILevelInfoScreen>() && HandShown(game);
    }, [](GameProbe& game) { game.KillStageEnemies(); });
    script.Then("its enemy died", [](GameProbe& game) {
        const UIGameTutorHandScreen* screen = game.Find<UIGameTutorHandScreen>();
        // The screen is used without a null check because HandShown in the step before has already
        // found it.
        return screen->ScreenState() == EScreenState::CLOSE;
    }, [](GameProbe& game) { EXPECT_EQ(game.Find<UIGameTutorHandScreen>()->GetHandItem()->GetTargetPoint(), nullptr); });
    const GameRunResult run = PlayGame(HeadlessOptions(_dataDir, TutorialFrameBudget), script);
    EXPECT_TRUE(run.finished) << "stuck waiting for: " << run.waitingFor;
}

// Runs the garden at its first and third level and compares every marker with the saved position,
// then taps and expects the panel to close.
TEST_F(TutorialLoopTest, TheProgressPanelShowsTheLocationItsLevelsAndTheBossBeforeTheTap)
{
    struct Case {
        int levelIndex;
        int current;
    };
    // Read from the shipped configuration, so the expected number of markers follows the garden
    // when levels are added to it.
    const int gardenLevels = static_cast<int>(Quillmont::Testing::ShippedLocations().front().at("configs").size());
    // Level index and current marker are equal because both cases lie in the first location; in a
    // later one the marker would start from 0 again.
    for (const Case c : {Case{0, 0}, Case{2, 2}}) {
        SCOPED_TRACE(c.levelIndex);
        // Both rounds use the same folder, so the index is written again before each run.
        StoreInt(_dataDir, Tools::EPlayerPrefsKey::player_level_current, "SIMPLE", c.levelIndex);
        GameScript script;
        script.Then("the panel before the tap", [](GameProbe& game) {
            return game.LevelReady() && game.IsClosed<UILevelInfoScreen>() && game.IsOpen<UILocationProgressPanel>() && game.InputIdle();
        }, [&](GameProbe& game) {
            const UILocationProgressPanel& panel = *game.Find<UILocationProgressPanel>();
            EXPECT_EQ(panel.GetLevelInfoText()->GetText(), "LEVEL " + std::to_string(c.levelIndex + 1));
            const auto& markers = panel.GetCurrentLevelsItems();
            // Has to hold before the loop below, which reads the markers by index up to this
            // number.
            ASSERT_EQ(static_cast<int>(markers.size()), gardenLevels);
            for (int i = 0; i < gardenLevels; ++i) {
                // For level index 2, markers 0 and 1 are completed, marker 2 is current and
                // pulsing, and the ones after it are neither.
                EXPECT_EQ(markers[i]->IsCompleted(), i < c.current) << i;
                EXPECT_EQ(markers[i]->IsCurrent(), i == c.current) << i;
                EXPECT_EQ(markers[i]->IsPulsing(), i == c.current) << i;
            }
            const auto* boss = dynamic_cast<const UILocationProgressBossFightLevelItem*>(markers.back());
            ASSERT_NE(boss, nullptr) << "the location ends in a boss fight";
            EXPECT_FALSE(boss->GetBossImage()->GetSprite().name.empty()) << "with its boss's portrait";
            EXPECT_FALSE(panel.GetCurrentLocationItem()->GetIconImage()->GetSprite().name.empty());
            EXPECT_FALSE(panel.GetNextLocationItem()->GetIconImage()->GetSprite().name.empty());
            EXPECT_NE(panel.GetCurrentLocationItem()->GetLocationConfig(), panel.GetNextLocationItem()->GetLocationConfig());
            // The tap comes last in this action. Should an ASSERT above fail, it is not made, and
            // the next step has nothing to close the panel.
            game.Tap();
        });
        script.Then("gone at the tap", [](GameProbe& game) { return game.StageActive() && game.IsClosed<UILocationProgressPanel>(); });
        const GameRunResult run = PlayGame(HeadlessOptions(_dataDir, TutorialFrameBudget), script);
        EXPECT_TRUE(run.finished) << "stuck waiting for: " << run.waitingFor;
    }
}

// Starts on the highest level index, the count less one, where no further location follows. The
// next one shown must then be the first of the list.
TEST_F(TutorialLoopTest, TheLastLocationsPanelShowsTheFirstLocationNext)
{
    StoreInt(_dataDir, Tools::EPlayerPrefsKey::player_level_current, "SIMPLE", Quillmont::Testing::ShippedLevelsCount() - 1);
    GameScript script;
    script.Then("the panel of the last location", [](GameProbe& game) {
        return game.LevelReady() && game.IsOpen<UILocationProgressPanel>();
    }, [](GameProbe& game) {
        const UILocationProgressPanel& panel = *game.Find<UILocationProgressPanel>();
        EXPECT_EQ(panel.GetNextLocationItem()->GetLocationConfig()->GetName(), "Garden") << "the list starts over";
    });
    const GameRunResult run = PlayGame(HeadlessOptions(_dataDir, TutorialFrameBudget), script);
    EXPECT_TRUE(run.finished) << "stuck waiting for: " << run.waitingFor;
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
