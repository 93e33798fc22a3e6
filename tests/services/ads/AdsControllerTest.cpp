/*
 * Runs AdsController over a real AdsBridge and a scripted wrapper, and checks what it allows,
 * which results it returns and how it stops game time. A show request goes from the controller
 * through the bridge to the wrapper; the test then raises the wrapper's notifications and runs a
 * frame to bring them back. Full-screen ads take a stop on the shared TimeScaleController, whose
 * stop count the tests read. The constructor leaves the wrapper unstarted, so each test picks the
 * moment the network comes up.
 */
#include "EngineFixture.h"
#include "ScriptedAdsWrapper.h"

#include "core/threading/MainThreadDispatcher.h"
#include "core/time/TimeScaleController.h"
#include "services/ads/AdsBridge.h"
#include "services/ads/AdsController.h"
#include "services/ads/AdsErrorData.h"
#include "services/ads/BaseAdsConfigs.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// The ads controller over a real bridge and a scripted network, with the time-scale
/// controller it stops.
class AdsControllerTest : public Engine::Testing::EngineFixture {
protected:
    AdsControllerTest()
    {
        Tools::MainThreadDispatcher::Instance();
        _configs->SetEnables(true, true, true);
        _bridge.Initialize(&_wrapper);
        // The controller is set up on the bridge before the bridge itself is initialized, so it is
        // already listening when the bridge reports its start.
        _ads.Initialize(_configs.get(), &_bridge, &_timeScale);
        _ads.Initialize();
        _bridge.Initialize();
    }
    ~AdsControllerTest() override
    {
        // Disposed in the reverse order of use: the controller holds a pointer to the bridge.
        _ads.Dispose();
        _bridge.Dispose();
    }
    IAdsController::AdResultCallback Record()
    {
        return [this](EAdResult result) { results.push_back(result); };
    }

    std::shared_ptr<BaseAdsConfigs> _configs = std::make_shared<BaseAdsConfigs>();
    Tools::TimeScaleController _timeScale;
    ScriptedAdsWrapper _wrapper;
    AdsBridge _bridge;
    AdsController _ads;
    std::vector<EAdResult> results;
};

TEST_F(AdsControllerTest, BeforeTheNetworkStartsNothingIsReadyNothingShowsAndNoCallbackRuns)
{
    EXPECT_FALSE(_ads.IsInitialized());
    EXPECT_FALSE(_ads.IsRewardedAdReady(EAdPlacement::R_PLAYER_REBORN));
    EXPECT_FALSE(_ads.ShowRewardedAd(EAdPlacement::R_PLAYER_REBORN, Record()));
    EXPECT_FALSE(_ads.ShowBannerAd(EAdPlacement::B_DEFAULT));
    EXPECT_EQ(_ads.GetBannerHeight(), 0);
    // A reward for the request refused above: its callback must have been dropped, not kept for
    // later.
    _wrapper.OnRewardedCompleted(EAdPlacement::R_PLAYER_REBORN, 1);
    RunFrames(1);
    EXPECT_TRUE(results.empty());
    std::vector<bool> started;
    _ads.onInitialized.Add(&_ads, [&](bool success) { started.push_back(success); });
    _wrapper.Start();
    // No frame runs between the start and this check, so the report is made directly from `Start`.
    EXPECT_EQ(started, std::vector<bool>{true});
    EXPECT_TRUE(_ads.IsRewardedAdReady(EAdPlacement::R_PLAYER_REBORN));
}

TEST_F(AdsControllerTest, AKindSwitchedOffInTheConfigurationIsNeverReady)
{
    _wrapper.Start();
    // Switched off after everything has started, so the controller has to consult the
    // configuration when asked and not only at initialization.
    _configs->SetEnables(false, false, false);
    EXPECT_FALSE(_ads.IsInterstitialReady(EAdPlacement::I_LEVEL_COMPLETE));
    EXPECT_FALSE(_ads.ShowRewardedAd(EAdPlacement::R_PLAYER_REBORN, Record()));
    EXPECT_FALSE(_ads.ShowBannerAd(EAdPlacement::B_DEFAULT));
    // The refusal happens before the wrapper is asked for anything.
    EXPECT_TRUE(_wrapper.rewardedShows.empty());
}

TEST_F(AdsControllerTest, AFullScreenAdHoldsOneStopOfGameTimeUntilItClosesOrFailsToDisplay)
{
    _wrapper.Start();
    // Showing only makes the request; the stop is checked after the displayed notification and a
    // frame have followed.
    ASSERT_TRUE(_ads.ShowInterstitial(EAdPlacement::I_LEVEL_COMPLETE, Record()));
    _wrapper.OnInterstitialDisplayed(EAdPlacement::I_LEVEL_COMPLETE);
    RunFrames(1);
    EXPECT_EQ(_timeScale.GetStopCount(), 1);
    // A second ad displayed on top takes no second stop.
    ASSERT_TRUE(_ads.ShowRewardedAd(EAdPlacement::R_PLAYER_REBORN, Record()));
    _wrapper.OnRewardedDisplayed(EAdPlacement::R_PLAYER_REBORN);
    RunFrames(1);
    EXPECT_EQ(_timeScale.GetStopCount(), 1);
    _wrapper.OnInterstitialClosed(EAdPlacement::I_LEVEL_COMPLETE);
    RunFrames(1);
    // The stop is not counted per ad: the interstitial's close releases it although the rewarded
    // ad has not reported a close.
    EXPECT_EQ(_timeScale.GetStopCount(), 0);
    EXPECT_FALSE(_ads.IsStopTimeScale());
    // An interstitial has no reward: its close answers COMPLETED.
    EXPECT_EQ(results, std::vector<EAdResult>{EAdResult::COMPLETED});

    // The rewarded request from above is still unanswered. Display and failure arrive in one
    // frame, the stop count must end at zero, and the failure answers that request with
    // DISPLAY_FAILED.
    _wrapper.OnRewardedDisplayed(EAdPlacement::R_PLAYER_REBORN);
    _wrapper.OnRewardedDisplayFailed(EAdPlacement::R_PLAYER_REBORN, std::make_shared<AdsErrorData>(-6, "render"));
    RunFrames(1);
    EXPECT_EQ(_timeScale.GetStopCount(), 0);
    EXPECT_EQ(results, (std::vector<EAdResult>{EAdResult::COMPLETED, EAdResult::DISPLAY_FAILED}));
}

TEST_F(AdsControllerTest, TheBannerIsNotAFullScreenAdAndStopsNoTime)
{
    _wrapper.Start();
    std::vector<EAdType> displayed;
    _ads.onAdDisplayed.Add(&_ads, [&](EAdType type, EAdPlacement) { displayed.push_back(type); });
    ASSERT_TRUE(_ads.ShowBannerAd(EAdPlacement::B_DEFAULT));
    RunFrames(1);
    // The banner raises the same displayed event as the other kinds, so the controller has to tell
    // them apart by type when it stops time.
    EXPECT_EQ(displayed, std::vector<EAdType>{EAdType::BANNER});
    EXPECT_TRUE(_ads.IsBannerAdShowing(EAdPlacement::NONE));
    EXPECT_EQ(_timeScale.GetStopCount(), 0);
    EXPECT_EQ(_ads.GetBannerHeight(), 50);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
