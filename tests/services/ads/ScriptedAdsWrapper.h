/*
 * Stands in for an ad network with no timing of its own. Show requests are written down and
 * answered from a flag, and nothing is raised for full-screen ads until the test calls one of the
 * handlers made public below. The banner is the exception: it keeps real state and raises its own
 * notifications.
 */
#pragma once

#include "services/ads/BaseAdsWrapper.h"

#include <atomic>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {

/// A network wrapper under the test's control: readiness and acceptance are flags, and the
/// test raises the network's notifications itself, from whatever thread it likes.
class ScriptedAdsWrapper final : public BaseAdsWrapper {
public:
    // Atomic because the test may flip the flags on one thread while another asks. The lists and
    // the banner fields are plain members without a lock.
    std::atomic<bool> ready = true;
    std::atomic<bool> accept = true;
    std::vector<EAdPlacement> interstitialShows;
    std::vector<EAdPlacement> rewardedShows;
    bool bannerShowing = false;
    EAdPlacement bannerPlacement = EAdPlacement::NONE;

    void Start() { OnInitialized(); }

    bool IsInterstitialReady(EAdPlacement /*placement*/) override { return ready; }
    bool ShowInterstitial(EAdPlacement placement) override
    {
        // Recorded before the answer is given, so refused requests are in the list too.
        interstitialShows.push_back(placement);
        return accept;
    }
    bool IsRewardedAdReady(EAdPlacement /*placement*/) override { return ready; }
    bool ShowRewardedAd(EAdPlacement placement) override
    {
        rewardedShows.push_back(placement);
        return accept;
    }
    bool IsBannerAdShowing(EAdPlacement placement) override
    {
        // NONE matches whichever banner is up; another placement must be the one showing.
        return bannerShowing && (placement == EAdPlacement::NONE || placement == bannerPlacement);
    }
    bool ShowBannerAd(EAdPlacement placement) override
    {
        if (bannerShowing) {
            return false;
        }
        bannerShowing = true;
        bannerPlacement = placement;
        // Raised after the state is set, so a listener that asks IsBannerAdShowing already gets
        // true.
        OnBannerAdShowing(placement, true);
        return true;
    }
    bool HideBannerAd(EAdPlacement placement) override
    {
        if (!IsBannerAdShowing(placement)) {
            return false;
        }
        // Copied before the reset, so that hiding with NONE still reports the banner that was up,
        // for example B_DEFAULT.
        const EAdPlacement shown = bannerPlacement;
        bannerShowing = false;
        bannerPlacement = EAdPlacement::NONE;
        OnBannerAdShowing(shown, false);
        return true;
    }
    int GetBannerHeight() override { return 50; }

    using BaseAdsWrapper::OnInterstitialClosed;
    using BaseAdsWrapper::OnInterstitialDisplayed;
    using BaseAdsWrapper::OnInterstitialDisplayFailed;
    using BaseAdsWrapper::OnInterstitialLoaded;
    using BaseAdsWrapper::OnRewardedClosed;
    using BaseAdsWrapper::OnRewardedCompleted;
    using BaseAdsWrapper::OnRewardedDisplayed;
    using BaseAdsWrapper::OnRewardedDisplayFailed;
    using BaseAdsWrapper::OnRewardedLoaded;

protected:
    [[nodiscard]] std::string GetWrapperName() const override { return "ScriptedAdsWrapper"; }
};

} // namespace Quillmont::PulpBlitz::Game::Testing
