// A death in the real game scene with a rewarded ad on offer: game time stands still while the
// offer is open, one continuation per level, counted time-scale stops, and the stage progress a
// failure reports.
#include "GameLoopFixture.h"

#include "core/time/TimeScaleController.h"
#include "game/characters/bosses/BossEnemyCharacterController.h"
#include "game/characters/bosses/BossEnemyCharacterPartItem.h"
#include "game/levels/game/IGameLevelRestarter.h"
#include "game/levels/items/BossFightLevelItem.h"
#include "FakeAdsControllerBase.h"

#include <gtest/gtest.h>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

// Drives the game by script to a player death and checks what the failed screen, the time-scale
// counter and the level show afterwards. Each test queues named steps on a GameScript and hands it
// to PlayGame; most expectations sit in step actions, because the world they inspect is gone once
// PlayGame returns. StartFirstLevel has to be queued before the step that kills the player, since
// it gives the failed screen the fixture's ads. A saved level has to be stored before PlayGame
// boots the application.
constexpr std::int64_t ContinuationFrameBudget = 60 * 120;

namespace Buttons = LevelScreenButtons;

/// A rewarded ad that is always ready and always watched to the end; the failed screen takes
/// it through its public injection method.
class WatchedRewardedAds final : public FakeAdsControllerBase {
public:
    int shows = 0;
    bool IsRewardedAdReady(EAdPlacement /*placement*/) const override { return true; }
    bool ShowRewardedAd(EAdPlacement /*placement*/, AdResultCallback callback) override
    {
        ++shows;
        // The result is delivered inside the call, before it returns true, so the caller must cope
        // with a reward that arrives while it is still asking for the ad.
        if (callback) {
            callback(EAdResult::COMPLETED);
        }
        return true;
    }
};

// A missing screen, a missing panel and a hidden panel all read as false, so the tests pair each
// expected false with an expected true for the other panel.
bool PanelActive(const GameProbe& game, const char* panel)
{
    Engine::SceneObject* object = game.FindObject("LevelFailedScreen", std::string("Screen/Panel/Card/") + panel);
    return object != nullptr && object->ActiveInHierarchy();
}

// Dereferences the instance unchecked, so call it only from step actions, while the game is
// running.
Tools::TimeScaleController& TimeScale()
{
    return *Tools::TimeScaleController::Instance();
}

class ContinuationTest : public ::testing::Test {
protected:

    /// Gives the failed screen the ads, waits for level 0 and taps it on.
    void StartFirstLevel(GameScript& script)
    {
        // The ads go in before the tap that starts play, so they are in place before a death can
        // bring up the offer. The screen gets a plain pointer; the fixture owns the fake and
        // outlives the application, which is local to PlayGame.
        script.Then("level ready", [](GameProbe& game) {
            return game.LevelReady() && game.IsClosed<UILevelInfoScreen>();
        }, [this](GameProbe& game) {
            game.Find<UILevelFailedScreen>()->Initialize(&_ads);
            game.Tap();
        });
        // Waiting for a living enemy makes sure that a following kill step hits the player in the
        // middle of a fight.
        script.Then("stage in play", [](GameProbe& game) { return game.StageActive() && game.AliveEnemies() > 0; });
    }

    Engine::Testing::TempFolder _folder{"pb-continue"};
    // Initialised from _folder, so it must stay declared after it. It is a subfolder because
    // HeadlessOptions writes the remote settings into the parent of the data folder.
    std::filesystem::path _dataDir = _folder / "data";
    WatchedRewardedAds _ads;
};

TEST_F(ContinuationTest, AWatchedAdRevivesThePlayerOnceAndTheNextDeathFailsTheLevel)
{
    GameScript script;
    StartFirstLevel(script);
    script.Then("kill the player", [](GameProbe&) { return true; }, [](GameProbe& game) { game.KillPlayer(); });
    script.Then("offer shown", [](GameProbe& game) { return game.IsOpen<UILevelFailedScreen>(); }, [](GameProbe& game) {
        EXPECT_TRUE(PanelActive(game, "ContinuePanel"));
        EXPECT_FALSE(PanelActive(game, "RestartPanel"));
        // One open offer is seen from three sides: the game's own flag, the shared counter at 1
        // and the resulting time scale of 0. Steps are checked per frame, so the script goes on
        // while game time is stopped.
        EXPECT_TRUE(game.Game()->IsStopTimeScale());
        EXPECT_EQ(TimeScale().GetStopCount(), 1);
        EXPECT_FLOAT_EQ(game.TimeScale(), 0.0f) << "game time stands still while the offer is open";
        EXPECT_FALSE(game.Player()->IsActive());
        EXPECT_FALSE(game.Stage()->IsFailed());
        // A true result means only that a tap was aimed at the visible button; the next step waits
        // for its effect.
        EXPECT_TRUE(game.TapButton("LevelFailedScreen", Buttons::FailedContinue));
    });
    script.Then("continued", [](GameProbe& game) { return game.Game()->GetUsingRebornsCount() == 1; }, [&](GameProbe& game) {
        EXPECT_EQ(_ads.shows, 1);
        EXPECT_TRUE(game.Player()->IsAlive());
        EXPECT_TRUE(game.Player()->IsActive());
        EXPECT_EQ(game.AliveEnemies(), 0) << "the stage's enemies die with the continuation";
        EXPECT_FALSE(game.Game()->IsStopTimeScale());
        EXPECT_EQ(TimeScale().GetStopCount(), 0);
        // The player is on the way to the exit; a second death there is not offered again.
        game.KillPlayer();
    });
    script.Then("level failed at once", [](GameProbe& game) { return game.Level() != nullptr && game.Level()->IsFailed(); },
        [](GameProbe& game) {
            EXPECT_EQ(game.Level()->FailedReason(), EGameFailedReason::PLAYER_DIED);
            EXPECT_EQ(TimeScale().GetStopCount(), 0) << "no offer, so no stop";
        });
    // Waited for separately from the failure, because the level can already be failed while the
    // screen is not yet OPEN.
    script.Then("failed screen with the restart only", [](GameProbe& game) { return game.IsOpen<UILevelFailedScreen>(); },
        [](GameProbe& game) {
            EXPECT_TRUE(PanelActive(game, "RestartPanel"));
            EXPECT_FALSE(PanelActive(game, "ContinuePanel"));
            EXPECT_FLOAT_EQ(game.TimeScale(), 1.0f);
        });

    const GameRunResult run = PlayGame(HeadlessOptions(_dataDir, ContinuationFrameBudget), script);
    // Expectations in a step that is never reached do not run, so this check is what keeps a
    // stalled script from passing. The budget is 60 * 120 = 7200 frames; when it runs out,
    // waitingFor names the step that blocked.
    EXPECT_TRUE(run.finished) << "stuck waiting for: " << run.waitingFor;
    EXPECT_EQ(_ads.shows, 1);
}

TEST_F(ContinuationTest, GameTimeRunsAgainOnlyOnceEveryStopIsReleased)
{
    GameScript script;
    StartFirstLevel(script);
    // Another holder (an interstitial, say) stops time as well before the player dies.
    script.Then("outside stop and death", [](GameProbe&) { return true; }, [](GameProbe& game) {
        // The outside stop comes first, so the count goes from 0 to 1 here and to 2 when the offer
        // opens.
        TimeScale().Stop();
        game.KillPlayer();
    });
    script.Then("offer shown", [](GameProbe& game) { return game.IsOpen<UILevelFailedScreen>(); }, [](GameProbe& game) {
        EXPECT_EQ(TimeScale().GetStopCount(), 2);
        EXPECT_TRUE(game.TapButton("LevelFailedScreen", Buttons::FailedDecline));
    });
    script.Then("declined", [](GameProbe& game) { return game.Level() != nullptr && game.Level()->IsFailed(); },
        [](GameProbe& game) {
            // Declining gives back only the game's own stop: its flag clears while the count drops
            // from 2 to 1, not to 0.
            EXPECT_FALSE(game.Game()->IsStopTimeScale());
            EXPECT_EQ(TimeScale().GetStopCount(), 1);
        });
    script.Then("still stopped a frame later", [](GameProbe&) { return true; }, [](GameProbe& game) {
        EXPECT_FLOAT_EQ(game.TimeScale(), 0.0f) << "the other stop still holds";
        TimeScale().Play();
    });
    // This step has no action; its condition is the check. If a stop were still held, the script
    // would wait here until the frame budget ran out.
    script.Then("time runs", [](GameProbe& game) { return game.TimeScale() == 1.0f; });

    const GameRunResult run = PlayGame(HeadlessOptions(_dataDir, ContinuationFrameBudget), script);
    EXPECT_TRUE(run.finished) << "stuck waiting for: " << run.waitingFor;
    EXPECT_EQ(_ads.shows, 0);
}

TEST_F(ContinuationTest, ARestartWhileTheOfferHoldsTimeLetsTheFreshLevelRun)
{
    GameScript script;
    StartFirstLevel(script);
    // Lives outside the lambdas because one step sets it and a later one reads it.
    Engine::Ref<ILevelItem> offered;
    script.Then("kill the player", [](GameProbe&) { return true; }, [](GameProbe& game) { game.KillPlayer(); });
    script.Then("offer shown", [](GameProbe& game) { return game.IsOpen<UILevelFailedScreen>(); }, [&](GameProbe& game) {
        ASSERT_EQ(TimeScale().GetStopCount(), 1);
        // Has to be taken before the restart, which replaces the current level.
        offered = game.Level();
        // What the top bar's restart button asks for.
        IGameLevelRestarter& restarter = *game.Game();
        EXPECT_TRUE(restarter.RestartLevel(false));
    });
    script.Then("restarted", [&](GameProbe& game) {
        // While the offer is open the old level is neither complete nor failed, so LevelReady
        // alone could accept it at once. Waiting for the old reference to become invalid proves
        // that a fresh level is being looked at.
        return !offered.IsValid() && game.LevelReady() && game.IsClosed<UILevelInfoScreen>();
    }, [](GameProbe& game) {
        EXPECT_FALSE(game.Game()->IsStopTimeScale());
        EXPECT_EQ(TimeScale().GetStopCount(), 0);
        EXPECT_FLOAT_EQ(game.TimeScale(), 1.0f) << "the fresh level does not start frozen";
    });

    const GameRunResult run = PlayGame(HeadlessOptions(_dataDir, ContinuationFrameBudget), script);
    EXPECT_TRUE(run.finished) << "stuck waiting for: " << run.waitingFor;
}

TEST_F(ContinuationTest, AFailureInTheSecondOfTwoFightingStagesReportsHalfTheLevelDone)
{
    GameScript script;
    // Runs each frame ahead of the steps, from before a level exists, hence the null check. Only
    // stage 0 is cleared; the enemies of stage 1 must live so that the player dies with that stage
    // unfinished.
    script.Always([](GameProbe& game) {
        ILevelStageItem* stage = game.Stage();
        if (stage != nullptr && stage->GetId() == 0 && game.StageActive() && game.AliveEnemies() > 0) {
            game.KillStageEnemies();
        }
    });
    // Garden level 2: two fighting stages and the rescue.
    StoreInt(_dataDir, Tools::EPlayerPrefsKey::player_level_current, "SIMPLE", 1);
    script.Then("level 2 ready", [](GameProbe& game) {
        return game.LevelReady() && game.IsClosed<UILevelInfoScreen>();
    }, [](GameProbe& game) { EXPECT_EQ(game.LevelAssetPath(), "Levels/Garden/Level_02"); });
    script.Then("tap", [](GameProbe&) { return true; }, [](GameProbe& game) { game.Tap(); });
    script.Then("second stage in play", [](GameProbe& game) {
        return game.StageActive() && game.Stage()->GetId() == 1 && game.AliveEnemies() > 0;
    }, [](GameProbe& game) { game.KillPlayer(); });
    script.Then("failed", [](GameProbe& game) { return game.Level() != nullptr && game.Level()->IsFailed(); },
        [](GameProbe& game) {
            ASSERT_EQ(game.Level()->GetStagesCount(), 3);
            // One of two fighting stages is done, which gives 1 / 2 = 0.5. Counting the rescue as
            // well would give 1 / 3.
            EXPECT_FLOAT_EQ(GameController::GetStageProgress(*game.Level()), 0.5f);
        });

    const GameRunResult run = PlayGame(HeadlessOptions(_dataDir, ContinuationFrameBudget), script);
    EXPECT_TRUE(run.finished) << "stuck waiting for: " << run.waitingFor;
}

TEST_F(ContinuationTest, ABossFightOffersNoContinuationAndARestartFightsTheBossAnew)
{
    // The garden's boss level.
    StoreInt(_dataDir, Tools::EPlayerPrefsKey::player_level_current, "SIMPLE", 5);
    GameScript script;
    StartFirstLevel(script);
    // Looks the boss up on each call instead of keeping a pointer, because the restart brings a
    // new fight. Gives null when there is no level or it is not a boss fight.
    const auto boss = [](const GameProbe& game) {
        auto* fight = dynamic_cast<BossFightLevelItem*>(game.Level());
        return fight != nullptr ? fight->GetBossEnemyCharacterController() : nullptr;
    };
    script.Then("a part broken, then the player dies", [](GameProbe&) { return true; }, [&](GameProbe& game) {
        ASSERT_NE(boss(game), nullptr);
        // Leaves damage behind that the restarted fight must not show: part 0 is expected alive
        // again and health back at its maximum.
        boss(game)->GetPartItem(0)->Kill();
        game.KillPlayer();
    });
    script.Then("failed at once", [](GameProbe& game) { return game.IsOpen<UILevelFailedScreen>(); }, [&](GameProbe& game) {
        EXPECT_TRUE(game.Level()->IsFailed());
        EXPECT_TRUE(PanelActive(game, "RestartPanel"));
        EXPECT_FALSE(PanelActive(game, "ContinuePanel")) << "no continuation in a boss fight, even with an ad at hand";
        EXPECT_TRUE(game.TapButton("LevelFailedScreen", Buttons::FailedRestart));
    });
    // LevelReady rejects a failed level, so this cannot match the lost fight; it also guarantees a
    // non-null level for the second test.
    script.Then("the fight again", [](GameProbe& game) { return game.LevelReady() && !game.Level()->IsFailed(); },
        [&](GameProbe& game) {
            BossEnemyCharacterController* fresh = boss(game);
            ASSERT_NE(fresh, nullptr);
            EXPECT_EQ(fresh->GetCurrentState(), 1);
            EXPECT_FLOAT_EQ(fresh->GetHealth(), fresh->GetMaxHealth());
            EXPECT_TRUE(fresh->GetPartItem(0)->IsAlive());
        });
    const GameRunResult run = PlayGame(HeadlessOptions(_dataDir, ContinuationFrameBudget), script);
    EXPECT_TRUE(run.finished) << "stuck waiting for: " << run.waitingFor;
    EXPECT_EQ(_ads.shows, 0);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
