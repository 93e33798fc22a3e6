// The level loop of the real game scene, played in-process: levels started by a tap, stages won
// by killing their enemies, completion saved, failure and restart, the location list wrapping.
#include "GameLoopFixture.h"
#include "ShippedLevels.h"

#include "game/levels/config/ILocationConfig.h"
#include "game/levels/progress/GameProgressController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

// Plays whole sessions of the game headlessly and checks the level loop from two sides: through a
// probe while it runs, and through the preferences left in the data folder afterwards. Each test
// queues steps that wait for a state and then act or check, and nothing happens until PlayGame
// gets the script. Steps and test body share locals captured by reference, and a Ref to the level
// played earlier turns invalid once that level is destroyed, which is how a fresh copy is told
// from the old one. Some tests store a level index before the run to begin elsewhere in the list.
// The budget is 60 * 180 = 10800 frames.
constexpr std::int64_t LoopFrameBudget = 60 * 180;

namespace Buttons = LevelScreenButtons;

/// Kills the current stage's enemies whenever the player stands in a live stage with some left.
GameScript::Action KillEnemiesOnArrival()
{
    // The action keeps no state and asks the probe anew each time, so one registration serves
    // every stage and level of a run. The count of living enemies stops it from killing again in a
    // stage that is already empty.
    return [](GameProbe& game) {
        if (game.StageActive() && game.AliveEnemies() > 0) {
            game.KillStageEnemies();
        }
    };
}

/// Waits for the level at `levelIndex` to be on screen behind a closed curtain, then taps.
void StartLevel(GameScript& script, int levelIndex)
{
    script.Then(
        "level " + std::to_string(levelIndex) + " ready",
        [levelIndex](GameProbe& game) {
            // The index keeps the step from accepting a different level, and the inactive player
            // tells a level still waiting for its tap from one in play. levelIndex is captured by
            // value because the condition runs after this function has returned.
            return game.LevelReady() && game.LevelIndex() == levelIndex && game.IsClosed<UILevelInfoScreen>()
                && game.Player() != nullptr && !game.Player()->IsActive();
        },
        [](GameProbe& game) { game.Tap(); });
    // A step of its own, since the level need not be active in the same frame as the tap. Steps
    // queued after StartLevel can rely on an active level.
    script.Then("level " + std::to_string(levelIndex) + " switched on",
        [](GameProbe& game) { return game.Level() != nullptr && game.Level()->IsActive(); });
}

/// Plays the current level to its complete screen and continues from it.
void WinLevel(GameScript& script, int levelIndex)
{
    // Nothing in here clears a stage: the caller has to register KillEnemiesOnArrival with Always,
    // or the wait for the complete screen has nothing to bring it about.
    StartLevel(script, levelIndex);
    script.Then("level " + std::to_string(levelIndex) + " complete screen",
        [](GameProbe& game) { return game.LevelCompleteContinueShown(); },
        [](GameProbe& game) { EXPECT_TRUE(game.TapButton("LevelCompleteScreen", Buttons::CompleteContinue)); });
}

class LevelLoopTest : public ::testing::Test {
protected:
    // _dataDir is built from _folder, so their order matters. A preference stored here before
    // PlayGame is what the run starts from, and what the run saves is read back from the same
    // place.
    Engine::Testing::TempFolder _folder{"pb-gameloop"};
    std::filesystem::path _dataDir = _folder / "data";
};

TEST_F(LevelLoopTest, ATapStartsTheLevelItsStagesAreWonAndTheNextLevelLoadsAfterTheSave)
{
    GameScript script;
    Engine::Ref<ILevelItem> first;
    int stagesSeen = 0;
    int lastStageId = -1;
    script.Always(KillEnemiesOnArrival());
    script.Always([](GameProbe& game) { game.SkipSkinUnlockScreen(); });
    script.Always([&](GameProbe& game) {
        ILevelStageItem* stage = game.Stage();
        // `first` is empty until a later step fills it. Without the null check, a missing level
        // would compare equal to the empty reference.
        const bool firstLevel = game.Level() != nullptr && game.Level() == first.Get();
        // Counts changes of the stage id. Starting from -1 lets stage 0 count too, so ids 0, 1, 2
        // give three stages, however many frames each one lasts.
        if (stage != nullptr && firstLevel && stage->GetId() != lastStageId) {
            lastStageId = stage->GetId();
            ++stagesSeen;
        }
    });
    // Has to be the first step, because it needs to catch the initial load while that is still
    // running.
    script.Then("loading behind the level screen", [](GameProbe& game) {
        return game.Game() != nullptr && game.Game()->IsLoading();
    }, [](GameProbe& game) { EXPECT_FALSE(game.Game()->LoadLevelItem()) << "a second load is refused while one runs"; });
    StartLevel(script, 0);
    // Placed right after the level is switched on: the stage counter ignores the level until it is
    // remembered, so doing this after the first stage had passed would leave the count one short.
    script.Then("remember the first level", [](GameProbe&) { return true; }, [&](GameProbe& game) {
        first = game.Level();
        EXPECT_EQ(game.LevelAssetPath(), "Levels/Garden/Level_01");
    });
    script.Then("level complete", [&](GameProbe&) { return first.Get() != nullptr && first->IsComplete(); },
        [&](GameProbe& game) {
            EXPECT_EQ(first->GetCompletedStagesCount(), first->GetStagesCount());
            EXPECT_EQ(stagesSeen, first->GetStagesCount()) << "every stage was made current in turn";
            // Saved at completion: the next run starts at the next level.
            EXPECT_EQ(GameProgressController::Instance()->GetCurrentLevelIndex(EGameType::SIMPLE), 1);
            EXPECT_EQ(game.LevelIndex(), 1) << "the index moved on with the save";
        });
    script.Then("complete screen open", [](GameProbe& game) { return game.LevelCompleteContinueShown(); },
        [](GameProbe& game) { EXPECT_TRUE(game.TapButton("LevelCompleteScreen", Buttons::CompleteContinue)); });
    script.Then("next level ready", [&](GameProbe& game) {
        // The index is no help here, as it already became 1 when the first level was completed.
        // Only the invalid reference shows that the old level is gone and the ready one is new.
        return game.LevelReady() && !first.IsValid() && game.IsClosed<UILevelInfoScreen>();
    }, [](GameProbe& game) {
        EXPECT_EQ(game.LevelIndex(), 1);
        EXPECT_EQ(game.LevelAssetPath(), "Levels/Garden/Level_02");
        EXPECT_TRUE(game.IsClosed<UILevelCompleteScreen>());
    });

    const GameRunResult run = PlayGame(HeadlessOptions(_dataDir, LoopFrameBudget), script);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.finished) << "stuck waiting for: " << run.waitingFor;
    // Read from the data folder after the run has ended, so this checks what was really written
    // and not just what the progress controller held in memory.
    EXPECT_EQ(StoredInt(_dataDir, Tools::EPlayerPrefsKey::player_level_current, "SIMPLE"), 1);
    EXPECT_EQ(StoredInt(_dataDir, Tools::EPlayerPrefsKey::game_level_completed, "Garden 1"), 1);
}

TEST_F(LevelLoopTest, ADeathWithTheContinuationDeclinedFailsTheLevelAndTheRestartPlaysAFreshCopy)
{
    GameScript script;
    Engine::Ref<ILevelItem> failed;
    StartLevel(script, 0);
    // KillEnemiesOnArrival is not registered in this test, so the enemies stay alive and the
    // player dies in a stage that is not yet decided.
    script.Then("stage in play", [](GameProbe& game) { return game.StageActive() && game.AliveEnemies() > 0; },
        [](GameProbe& game) { game.KillPlayer(); });
    // Without a rewarded ad the offer answers "declined" at once: the level fails.
    script.Then("failed screen with the restart", [](GameProbe& game) {
        return game.IsOpen<UILevelFailedScreen>() && game.Level() != nullptr && game.Level()->IsFailed();
    }, [&](GameProbe& game) {
        failed = game.Level();
        EXPECT_EQ(game.Level()->FailedReason(), EGameFailedReason::PLAYER_DIED);
        EXPECT_FALSE(game.Game()->IsStopTimeScale());
        EXPECT_FLOAT_EQ(game.TimeScale(), 1.0f) << "game time runs again once the offer is answered";
        Engine::SceneObject* restartPanel = game.FindObject("LevelFailedScreen", Buttons::FailedRestartPanel);
        Engine::SceneObject* continuePanel = game.FindObject("LevelFailedScreen", Buttons::FailedContinuePanel);
        EXPECT_TRUE(restartPanel != nullptr && restartPanel->ActiveInHierarchy());
        // A panel that does not exist passes as well as a hidden one, while the restart panel must
        // exist and be visible together with all its parents.
        EXPECT_TRUE(continuePanel == nullptr || !continuePanel->ActiveInHierarchy());
        EXPECT_TRUE(game.TapButton("LevelFailedScreen", Buttons::FailedRestart));
    });
    script.Then("restarted level ready", [&](GameProbe& game) {
        // A restart keeps index 0, so the index cannot tell the copies apart. The step waits until
        // the failed level has been destroyed.
        return game.LevelReady() && !failed.IsValid() && game.IsClosed<UILevelInfoScreen>()
            && game.IsClosed<UILevelFailedScreen>();
    }, [](GameProbe& game) {
        EXPECT_EQ(game.LevelIndex(), 0) << "a restart keeps the level";
        EXPECT_EQ(game.LevelAssetPath(), "Levels/Garden/Level_01");
        EXPECT_EQ(game.Game()->GetUsingRebornsCount(), 0);
        EXPECT_TRUE(game.Player()->IsAlive());
        EXPECT_EQ(game.Stage()->GetId(), 0);
    });
    // The fresh copy is played like the first: a tap switches it on.
    StartLevel(script, 0);

    const GameRunResult run = PlayGame(HeadlessOptions(_dataDir, LoopFrameBudget), script);
    EXPECT_TRUE(run.finished) << "stuck waiting for: " << run.waitingFor;
    // An exact count catches a handler that runs twice as well as one that never runs.
    EXPECT_EQ(run.CountLog("GameController -> OnPlayerCharacterDied"), 1);
    EXPECT_EQ(run.CountLog("GameController -> OnLevelRestart"), 1);
    // The level played had index 0, yet -1 is expected: losing and restarting must not store even
    // the current index.
    EXPECT_EQ(StoredInt(_dataDir, Tools::EPlayerPrefsKey::player_level_current, "SIMPLE"), -1) << "nothing was won";
}

TEST_F(LevelLoopTest, TheTopBarRestartButtonPlaysTheLevelAgainFromItsStart)
{
    GameScript script;
    Engine::Ref<ILevelItem> played;
    StartLevel(script, 0);
    script.Then("stage in play", [](GameProbe& game) { return game.StageActive(); }, [&](GameProbe& game) {
        played = game.Level();
        EXPECT_TRUE(game.TapButton("TopBar", "Bar/Settings/Toggle")) << "the restart button sits in the settings panel";
    });
    // The restart button lies inside the panel that the first tap opens, so the second tap waits
    // until that input is over and the panel is visible.
    script.Then("settings panel open", [](GameProbe& game) {
        Engine::SceneObject* buttons = game.FindObject("TopBar", "Bar/Settings/Buttons");
        return game.InputIdle() && buttons != nullptr && buttons->ActiveInHierarchy();
    }, [](GameProbe& game) { EXPECT_TRUE(game.TapButton("TopBar", "Bar/Settings/Buttons/Restart")); });
    script.Then("restarted", [&](GameProbe& game) {
        return !played.IsValid() && game.LevelReady() && game.IsClosed<UILevelInfoScreen>();
    }, [](GameProbe& game) {
        EXPECT_EQ(game.LevelIndex(), 0);
        EXPECT_FALSE(game.Level()->IsActive()) << "the fresh copy waits for a tap";
        Engine::SceneObject* button = game.FindObject("TopBar", "Bar/Settings/Buttons/Restart");
        // Checks the button's own flag. ActiveInHierarchy would also be false when only the panel
        // around it is closed, and would prove nothing about the button.
        EXPECT_TRUE(button == nullptr || !button->ActiveSelf()) << "the button hides until the level is in play";
    });
    StartLevel(script, 0);

    const GameRunResult run = PlayGame(HeadlessOptions(_dataDir, LoopFrameBudget), script);
    EXPECT_TRUE(run.finished) << "stuck waiting for: " << run.waitingFor;
    EXPECT_EQ(run.CountLog("LevelsController -> SetLevelConfig -> levelIndex = 0"), 1) << "a restart selects nothing anew";
}

TEST_F(LevelLoopTest, ADestroyedGameControllerLeavesNoHandlerOnTheEventsItFollowed)
{
    GameScript script;
    Engine::Ref<ILevelItem> level;
    std::size_t levelSetHandlers = 0;
    std::size_t levelStartHandlers = 0;
    script.Then("level ready", [](GameProbe& game) { return game.LevelReady(); }, [&](GameProbe& game) {
        level = game.Level();
        // The counts are taken before the controller is destroyed, and the next step compares
        // against them. Others may listen to the same events, so the expected change is exactly
        // one handler less on each, not zero handlers.
        levelSetHandlers = game.Levels()->onLevelItemSet.HandlerCount();
        levelStartHandlers = level->onStart.HandlerCount();
        game.GetWorld().Destroy(game.Game()->Owner());
    });
    // The removal is awaited in a separate step, so the test does not depend on Destroy taking
    // effect at once.
    script.Then("controller gone", [](GameProbe& game) { return game.Game() == nullptr; }, [&](GameProbe& game) {
        // The level must have outlived the controller, because its onStart is read through this
        // reference below.
        ASSERT_TRUE(level.IsValid());
        EXPECT_EQ(game.Levels()->onLevelItemSet.HandlerCount(), levelSetHandlers - 1);
        EXPECT_EQ(level->onStart.HandlerCount(), levelStartHandlers - 1);
    });

    const GameRunResult run = PlayGame(HeadlessOptions(_dataDir, LoopFrameBudget), script);
    EXPECT_TRUE(run.finished) << "stuck waiting for: " << run.waitingFor;
}

TEST_F(LevelLoopTest, ARestartWhoseLevelIsGoneOnceTheCurtainIsUpLoadsTheLevelAfresh)
{
    GameScript script;
    Engine::Ref<ILevelItem> played;
    StartLevel(script, 0);
    script.Then("stage in play", [](GameProbe& game) { return game.StageActive(); }, [&](GameProbe& game) {
        played = game.Level();
        // The order matters: the restart is accepted while the level still exists, and the level
        // is destroyed in the same action, so the restart finds it gone when it carries on.
        EXPECT_TRUE(game.Game()->RestartLevel(false));
        // Nothing is left to restart when the information screen is up.
        auto& level = dynamic_cast<Engine::Component&>(*game.Level());
        game.GetWorld().Destroy(level.Owner());
    });
    script.Then("loaded afresh behind a lifted curtain", [&](GameProbe& game) {
        return !played.IsValid() && game.LevelReady() && game.IsClosed<UILevelInfoScreen>();
    }, [](GameProbe& game) { EXPECT_EQ(game.LevelIndex(), 0); });
    StartLevel(script, 0);

    const GameRunResult run = PlayGame(HeadlessOptions(_dataDir, LoopFrameBudget), script);
    EXPECT_TRUE(run.finished) << "stuck waiting for: " << run.waitingFor;
}

TEST_F(LevelLoopTest, TheLocationListStartsOverAfterItsLastLevel)
{
    // Indices start at zero: with 30 shipped levels the last one is 29.
    const int last = Quillmont::Testing::ShippedLevelsCount() - 1;
    const int locations = Quillmont::Testing::ShippedLocationsCount();
    StoreInt(_dataDir, Tools::EPlayerPrefsKey::player_level_current, "SIMPLE", last);
    GameScript script;
    script.Always(KillEnemiesOnArrival());
    script.Always([](GameProbe& game) { game.SkipSkinUnlockScreen(); });
    std::string lastLocation;
    script.Then("last level of the last location", [](GameProbe& game) { return game.LevelReady(); },
        [&](GameProbe& game) {
            EXPECT_EQ(game.LevelAssetPath(), Quillmont::Testing::LastShippedLevelPath());
            EXPECT_EQ(game.Levels()->GetCurrentLocationIndex(), locations - 1);
            // Read before the win, because afterwards the current location is already the first
            // one again. The name is needed after the run to look up that location's completion.
            lastLocation = game.Levels()->GetCurrentLocationConfig()->GetName();
        });
    WinLevel(script, last);
    script.Then("first level again", [last](GameProbe& game) {
        // The level index does not wrap. With 30 levels, winning index 29 leads to index 30, which
        // loads the first level's asset on the second pass.
        return game.LevelReady() && game.LevelIndex() == last + 1 && game.IsClosed<UILevelInfoScreen>();
    }, [locations](GameProbe& game) {
        EXPECT_EQ(game.LevelAssetPath(), "Levels/Garden/Level_01");
        EXPECT_EQ(game.Levels()->GetCurrentLocationIndex(), locations) << "the location index keeps counting";
        EXPECT_EQ(game.Levels()->GetCurrentLevelConfig()->GetIterationIndex(), 1) << "second pass over the list";
        EXPECT_EQ(game.Levels()->GetCurrentLocationConfig()->GetName(), "Garden");
    });

    const GameRunResult run = PlayGame(HeadlessOptions(_dataDir, LoopFrameBudget), script);
    EXPECT_TRUE(run.finished) << "stuck waiting for: " << run.waitingFor;
    EXPECT_EQ(StoredInt(_dataDir, Tools::EPlayerPrefsKey::player_level_current, "SIMPLE"), last + 1);
    EXPECT_EQ(StoredInt(_dataDir, Tools::EPlayerPrefsKey::game_location_completed, lastLocation), 1);
    // The second pass has only just loaded Garden's first level, so no completion may be stored
    // for Garden, only for the location that was finished.
    EXPECT_EQ(StoredInt(_dataDir, Tools::EPlayerPrefsKey::game_location_completed, "Garden"), -1);
}

TEST_F(LevelLoopTest, TheLastCountableLevelIsPlayedAgainInsteadOfWrappingToTheFirst)
{
    // Far beyond any real play, but a save can say so: winning must neither overflow the index
    // nor send the player back to level 1.
    constexpr int Last = std::numeric_limits<std::int32_t>::max();
    // The stored index is 2147483647, the largest 32-bit signed value, so a plain increment after
    // the win would overflow.
    StoreInt(_dataDir, Tools::EPlayerPrefsKey::player_level_current, "SIMPLE", Last);
    GameScript script;
    std::string lastLevelPath;
    script.Always(KillEnemiesOnArrival());
    script.Always([](GameProbe& game) { game.SkipSkinUnlockScreen(); });
    // The path is remembered because the index stays the same from here on. It is what shows later
    // that the same level was loaded and not the first of the list.
    script.Then("the stored level", [](GameProbe& game) { return game.LevelReady(); },
        [&](GameProbe& game) { lastLevelPath = game.LevelAssetPath(); });
    WinLevel(script, Last);
    // StartLevel waits for this index behind a closed curtain: the same level, loaded anew.
    WinLevel(script, Last);
    script.Then("the same level a third time", [](GameProbe& game) {
        return game.LevelReady() && game.IsClosed<UILevelInfoScreen>();
    }, [&](GameProbe& game) {
        EXPECT_EQ(game.LevelIndex(), Last);
        EXPECT_EQ(game.LevelAssetPath(), lastLevelPath);
        EXPECT_EQ(GameProgressController::Instance()->GetCurrentLevelIndex(EGameType::SIMPLE), Last);
    });

    const GameRunResult run = PlayGame(HeadlessOptions(_dataDir, LoopFrameBudget), script);
    EXPECT_TRUE(run.finished) << "stuck waiting for: " << run.waitingFor;
    EXPECT_EQ(StoredInt(_dataDir, Tools::EPlayerPrefsKey::player_level_current, "SIMPLE"), Last);
    // Both wins are counted although the stored index never moved, so completions are recorded
    // independently of progress through the list.
    EXPECT_EQ(StoredInt(_dataDir, Tools::EPlayerPrefsKey::game_levels_completed, ""), 2);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
