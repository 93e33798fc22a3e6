#include "GameLoopFixture.h"
#include "TempFolder.h"

#include "sdk/ads/MaxSdk.h"
#include "sdk/ads/TestAdsOverlay.h"
#include "ui/screens/level/LevelScreenButtons.h"
#include "ui/screens/level/UILevelFailedScreen.h"
#include "ui/screens/level/UILevelInfoScreen.h"

#include <gtest/gtest.h>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

namespace Buttons = LevelScreenButtons;

/// The continuation offered after a death, paid for by the stand-in network's rewarded ad, with
/// the test ad's card closed by a tap on its close button as a player would.
class RewardedContinuationTest : public ::testing::Test {
protected:
    /// Plays to the offer and takes it; `watchThrough` then waits for the ad's countdown.
    void OfferAndTake(GameScript& script, bool watchThrough)
    {
        script.Then("level ready", [](GameProbe& game) { return game.LevelReady() && game.IsClosed<UILevelInfoScreen>(); },
            [](GameProbe& game) { game.Tap(); });
        // The rewarded ad loads a second after start-up; the death waits for it.
        script.Then("stage in play and an ad loaded", [](GameProbe& game) {
            return game.StageActive() && game.AliveEnemies() > 0 && game.Seconds() > 2.0;
        }, [](GameProbe& game) { game.KillPlayer(); });
        script.Then("offer shown", [](GameProbe& game) { return game.IsOpen<UILevelFailedScreen>(); },
            [](GameProbe& game) { EXPECT_TRUE(game.TapButton("LevelFailedScreen", Buttons::FailedContinue)); });
        script.Then("the test ad is up", [](GameProbe&) {
            const Sdk::TestAdsOverlay* overlay = Sdk::TestAdsOverlay::Current();
            return overlay != nullptr && overlay->IsOpen();
        }, [this](GameProbe& game) { _adStart = game.Seconds(); });
        script.Then("time to close it", [this, watchThrough](GameProbe& game) {
            const double wait = watchThrough ? Sdk::MaxSdk::RewardedSeconds + 0.2 : 1.0;
            return game.Seconds() > _adStart + wait;
        }, [](GameProbe& game) {
            Engine::SceneObject* close = Sdk::TestAdsOverlay::Current()->GetCloseButtonObject();
            ASSERT_NE(close, nullptr);
            game.Tap(Engine::Testing::ViewportPointOn(*close, Engine::Input::Current()));
        });
    }

    Engine::Testing::TempFolder _folder{"pb-rewarded"};
    Project::Game::LaunchOptions _options = [this] {
        Project::Game::LaunchOptions options = HeadlessOptions(_folder / "data", 60 * 60);
        options.adsMode = "ok";
        return options;
    }();
    double _adStart = 0.0;
};

TEST_F(RewardedContinuationTest, WatchedToTheEndTheAdContinuesTheLevel)
{
    GameScript script;
    OfferAndTake(script, true);
    // The reward is granted when the countdown ends, so the level goes on behind the card.
    // Closed, the ad releases its stop of game time.
    script.Then("continued, the card closed and time running", [](GameProbe& game) {
        return game.Game()->GetUsingRebornsCount() == 1 && !Sdk::TestAdsOverlay::Current()->IsOpen()
            && game.TimeScale() == 1.0f;
    }, [](GameProbe& game) {
        EXPECT_TRUE(game.Player()->IsAlive());
        EXPECT_FALSE(game.Level()->IsFailed());
    });
    const GameRunResult run = PlayGame(_options, script);
    EXPECT_TRUE(run.finished) << "stuck waiting for: " << run.waitingFor;
}

TEST_F(RewardedContinuationTest, ClosedEarlyTheAdPaysNothingAndTheLevelFails)
{
    GameScript script;
    OfferAndTake(script, false);
    script.Then("level failed", [](GameProbe& game) { return game.Level() != nullptr && game.Level()->IsFailed(); },
        [](GameProbe& game) {
            EXPECT_EQ(game.Game()->GetUsingRebornsCount(), 0);
            EXPECT_FALSE(Sdk::TestAdsOverlay::Current()->IsOpen());
        });
    const GameRunResult run = PlayGame(_options, script);
    EXPECT_TRUE(run.finished) << "stuck waiting for: " << run.waitingFor;
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
