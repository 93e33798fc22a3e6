/*
 * Checks when AdsConditionsController lets an interstitial, a rewarded ad or a banner be shown,
 * given remote settings and a clock that the test moves by hand. `Start` feeds the settings
 * through a fake service into a real RemoteConfigController and sets up the conditions over it.
 * Tests then raise display and close events on the fake ads controller, add seconds to `now` and
 * ask again. Nothing sleeps, so the boundaries can be tested to the exact second.
 */
#include "EngineFixture.h"
#include "FakeAdsControllerBase.h"
#include "FakeRemoteConfigService.h"

#include "services/ads/AdsConditionsController.h"
#include "services/remote_config/RemoteConfigController.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// An ads controller with an interstitial loaded; the test raises its displays and closes.
class LoadedAds final : public FakeAdsControllerBase {
public:
    bool bannerShowing = false;
    // Readiness is fixed at true, so a refused interstitial can only come from the conditions
    // under test.
    [[nodiscard]] bool IsInterstitialReady(EAdPlacement /*placement*/) const override { return true; }
    [[nodiscard]] bool IsBannerAdShowing(EAdPlacement /*placement*/) const override { return bannerShowing; }
};

/// The conditions over remote settings fetched fresh with `remote`, on a clock the test sets.
class AdsConditionsControllerTest : public Engine::Testing::EngineFixture {
protected:
    void Start(std::map<std::string, std::string> remote)
    {
        _service.values = std::move(remote);
        _remote.Initialize(nullptr, nullptr, &_service);
        _remote.Initialize();
        // The fetch is completed before the conditions are initialized, so they start with the
        // remote values already in place.
        _service.Complete(Sdk::ERequestStatus::Success, Sdk::EConfigOrigin::Remote);
        _conditions.Initialize(_ads, &_remote);
        // The lambda reads `now` on each call, so adding to the member moves the controller's time
        // without setting the clock again.
        _conditions.SetClock([this] { return now; });
        _conditions.Initialize();
    }
    ~AdsConditionsControllerTest() override
    {
        // The conditions hold a pointer to the remote controller, so they are disposed first.
        _conditions.Dispose();
        _remote.Dispose();
    }

    double now = 43200.0; // 12:00:00
    LoadedAds _ads;
    FakeRemoteConfigService _service;
    RemoteConfigController _remote;
    AdsConditionsController _conditions;
};

TEST_F(AdsConditionsControllerTest, AnInterstitialWaitsItsCoolDownFromTheLaterOfDisplayAndClose)
{
    Start({{"ads_interstitial_cooldown", "30"}});
    // No ad has been shown yet, so there is no cool-down to wait for.
    EXPECT_TRUE(_conditions.CanShowInterstitial(EAdPlacement::I_LEVEL_COMPLETE, true));
    _ads.onAdDisplayed.Invoke(EAdType::INTERSTITIAL, EAdPlacement::I_LEVEL_COMPLETE);
    now += 5.0;
    _ads.onAdClosed.Invoke(EAdType::INTERSTITIAL, EAdPlacement::I_LEVEL_COMPLETE);
    now += 29.0;
    // Displayed at 43200, closed at 43205, and now it is 43234. That is 29 s after the close but
    // 34 s after the display, so counting from the display would wrongly allow it.
    EXPECT_FALSE(_conditions.CanShowInterstitial(EAdPlacement::I_LEVEL_COMPLETE, true));
    now += 1.0;
    // Exactly 30 s after the close is enough: the limit itself is allowed.
    EXPECT_TRUE(_conditions.CanShowInterstitial(EAdPlacement::I_LEVEL_COMPLETE, true));
}

TEST_F(AdsConditionsControllerTest, ARecentRewardedAdBlocksInterstitialsButNotRewardedAds)
{
    Start({{"ads_rewarded_cooldown", "60"}});
    _ads.onAdClosed.Invoke(EAdType::REWARDED, EAdPlacement::R_PLAYER_REBORN);
    now += 59.0;
    // 59 of the 60 seconds have passed since the rewarded ad closed; the second added below
    // reaches the limit and lifts the block.
    EXPECT_FALSE(_conditions.CanShowInterstitial(EAdPlacement::I_LEVEL_FAILED, false));
    EXPECT_TRUE(_conditions.CanShowRewarded(EAdPlacement::R_PLAYER_REBORN, false));
    now += 1.0;
    EXPECT_TRUE(_conditions.CanShowInterstitial(EAdPlacement::I_LEVEL_FAILED, false));
}

TEST_F(AdsConditionsControllerTest, LevelIndicesBelowTheMinimumAndRemoteSwitchesKeepAdsAway)
{
    struct Case {
        const char* name;
        std::map<std::string, std::string> remote;
        int levelIndex;
        bool interstitial;
        bool banner;
    };
    // With a minimum of 3, index 2 is refused and index 3 allowed, so the minimum is inclusive.
    // The two switch cases each turn off one kind and expect the other to stay available, and with
    // no settings even index 0 gets ads.
    const Case cases[] = {
        {"below both minimums", {{"ads_interstitial_min_level", "3"}, {"ads_banner_min_level", "3"}}, 2, false, false},
        {"at both minimums", {{"ads_interstitial_min_level", "3"}, {"ads_banner_min_level", "3"}}, 3, true, true},
        {"interstitials switched off", {{"ads_interstitial_disable", "true"}}, 5, false, true},
        {"banner switched off", {{"ads_banner_disable", "true"}}, 5, true, false},
        {"nothing set", {}, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.remote);
        EXPECT_EQ(_conditions.CanShowInterstitialByLevel(c.levelIndex, EAdPlacement::I_LEVEL_COMPLETE, true), c.interstitial);
        EXPECT_EQ(_conditions.CanShowBannerByLevel(c.levelIndex, EAdPlacement::B_DEFAULT, false), c.banner);
        // The fixture objects live on through the loop, so the values of this case are dropped
        // before the next `Start` brings its own.
        _remote.ClearCachedValues();
    }
}

TEST_F(AdsConditionsControllerTest, ABannerAlreadyShowingIsNoReasonToShowOneWhenAsked)
{
    Start({});
    _ads.bannerShowing = true;
    // The banner's state counts only when the second argument is true; with false, the same
    // showing banner does not stand in the way.
    EXPECT_FALSE(_conditions.CanShowBanner(EAdPlacement::B_DEFAULT, true));
    EXPECT_TRUE(_conditions.CanShowBanner(EAdPlacement::B_DEFAULT, false));
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
