#pragma once

#include "core/threading/ConcurrentEvent.h"
#include "services/ads/EAdPlacement.h"
#include "services/ads/IAdsErrorData.h"

namespace Quillmont::PulpBlitz::Game {

/// One ad network as the ads bridge sees it. Its notifications may come on any thread (the
/// network's own), except that a wrapper's start-up may be reported on the main thread; each
/// carries the placement of the request it belongs to.
///
/// Contract: `ShowInterstitial` and `ShowRewardedAd` return true only when the network took the
/// request; every taken full-screen request later produces either displayed then closed, or
/// display-failed; a rewarded ad whose reward is granted also produces `onRewardedCompleted`,
/// before or after its close; banner show and hide report `onBannerAdShowing` with the new
/// state. Queries and show requests come from the main thread.
class IAdsWrapper {
public:
    template <class... Args>
    using Notification = Tools::ConcurrentEvent<Args...>;

    virtual ~IAdsWrapper() = default;

    Notification<bool> onInitialized;
    [[nodiscard]] virtual bool IsInitialized() const = 0;

    Notification<> onInterstitialLoaded;
    Notification<AdsErrorDataPtr> onInterstitialLoadFailed;
    Notification<EAdPlacement> onInterstitialDisplayed;
    Notification<EAdPlacement, AdsErrorDataPtr> onInterstitialDisplayFailed;
    Notification<EAdPlacement> onInterstitialClosed;
    Notification<EAdPlacement> onInterstitialClicked;
    [[nodiscard]] virtual bool IsInterstitialReady(EAdPlacement placement) = 0;
    virtual bool ShowInterstitial(EAdPlacement placement) = 0;

    Notification<> onRewardedLoaded;
    Notification<AdsErrorDataPtr> onRewardedLoadFailed;
    Notification<EAdPlacement> onRewardedDisplayed;
    Notification<EAdPlacement, AdsErrorDataPtr> onRewardedDisplayFailed;
    Notification<EAdPlacement> onRewardedClosed;
    Notification<EAdPlacement> onRewardedClicked;
    /// The reward was granted, with its amount.
    Notification<EAdPlacement, int> onRewardedCompleted;
    [[nodiscard]] virtual bool IsRewardedAdReady(EAdPlacement placement) = 0;
    virtual bool ShowRewardedAd(EAdPlacement placement) = 0;

    Notification<EAdPlacement, bool> onBannerAdShowing;
    Notification<> onBannerAdLoadedEvent;
    Notification<AdsErrorDataPtr> onBannerAdLoadFailed;
    Notification<> onBannerAdExpanded;
    Notification<EAdPlacement> onBannerAdClicked;
    [[nodiscard]] virtual bool IsBannerAdShowing(EAdPlacement placement) = 0;
    virtual bool ShowBannerAd(EAdPlacement placement) = 0;
    virtual bool HideBannerAd(EAdPlacement placement) = 0;
    /// Density-independent pixels.
    [[nodiscard]] virtual int GetBannerHeight() = 0;
};

} // namespace Quillmont::PulpBlitz::Game
