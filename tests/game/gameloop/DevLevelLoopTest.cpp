// The developer scene with a level template as its one scene level: played like a game level,
// from fresh copies, starting at level 0 whatever was saved.
#include "GameLoopFixture.h"

#include "game/levels/dev/DevGameController.h"
#include "game/levels/dev/DevLevelsController.h"
#include "game/levels/items/LevelItem.h"

#include <gtest/gtest.h>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

// Boots the developer scene with a level path from the launch options, plays that level to
// completion and checks that continuing brings up a new copy. An every-frame check kills the
// enemies of whichever stage is in play, so the script only has to tap the level on and press
// continue. The reference taken to the first copy tells the second one apart, and the log is
// counted after the run.
TEST(DevLevelLoop, TheCommandLineLevelIsPlayedFromFreshCopiesWhileTheSceneLevelStaysHidden)
{
    const Engine::Testing::TempFolder folder("pb-dev-level-loop");
    const auto dataDir = folder / "data";
    // A saved index other than 0 is needed here: if the developer scene honoured it, LevelIndex
    // would be 7 and the check for 0 would fail.
    StoreInt(dataDir, Tools::EPlayerPrefsKey::player_level_current, "SIMPLE", 7);
    Project::Game::LaunchOptions options = HeadlessOptions(dataDir, 60 * 120);
    options.devLevelPath = "Levels/Garden/Level_02";

    GameScript script;
    Engine::Ref<ILevelItem> first;
    script.Always([](GameProbe& game) {
        if (game.StageActive() && game.AliveEnemies() > 0) {
            game.KillStageEnemies();
        }
    });
    script.Then("developer level ready", [](GameProbe& game) {
        return game.LevelReady() && game.IsClosed<UILevelInfoScreen>();
    }, [&](GameProbe& game) {
        EXPECT_NE(game.Find<DevLevelsController>(), nullptr);
        // Game() searches by the base type, so the cast is what shows that the developer
        // controller is running the loop.
        EXPECT_NE(dynamic_cast<DevGameController*>(game.Game()), nullptr);
        EXPECT_EQ(game.LevelIndex(), 0) << "the developer scene ignores the saved level";
        EXPECT_EQ(game.Level()->GetStagesCount(), 3) << "the level of the command line";
        EXPECT_EQ(game.Levels()->GetCurrentLocationConfig()->GetName(), "Developer");
        first = game.Level();
        game.Tap();
    });
    script.Then("complete screen", [](GameProbe& game) { return game.LevelCompleteContinueShown(); },
        [](GameProbe& game) { EXPECT_TRUE(game.TapButton("LevelCompleteScreen", LevelScreenButtons::CompleteContinue)); });
    script.Then("next copy ready", [&](GameProbe& game) {
        // Waits until the first copy is gone, so the level count below does not include it.
        return game.LevelReady() && !first.IsValid() && game.IsClosed<UILevelInfoScreen>();
    }, [](GameProbe& game) {
        EXPECT_EQ(game.LevelIndex(), 1);
        EXPECT_EQ(game.Level()->GetStagesCount(), 3) << "one scene level: every index plays it";
        std::vector<LevelItem*> levels;
        for (std::size_t i = 0; i < game.GetWorld().ActiveScene().RootCount(); ++i) {
            // The hidden scene level is inactive, so the search has to include inactive objects or
            // it would find only the copy in play.
            game.GetWorld().ActiveScene().GetRoot(i).GetComponentsInChildren(levels, true);
        }
        int hidden = 0;
        for (LevelItem* level : levels) {
            hidden += level->Owner().ActiveInHierarchy() ? 0 : 1;
        }
        EXPECT_EQ(levels.size(), 2u) << "the scene level and the copy in play";
        EXPECT_EQ(hidden, 1) << "the scene level itself is never shown";
    });

    const GameRunResult run = PlayGame(options, script);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.finished) << "stuck waiting for: " << run.waitingFor;
    // One load for the first copy and one after continue.
    EXPECT_EQ(run.CountLog("DevLevelsController -> LoadNextLevelItem"), 2);
    EXPECT_EQ(run.CountLog("SceneManager -> Loaded -> buildIndex = 2"), 0) << "the game scene is never loaded";
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
