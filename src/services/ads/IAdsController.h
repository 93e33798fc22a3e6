#pragma once

#include "services/ads/AdsEvents.h"
#include "services/ads/EAdPlacement.h"
#include "services/ads/EAdResult.h"
#include "services/ads/EAdType.h"
#include "services/ads/IAdsErrorData.h"

#include <functional>

namespace Quillmont::PulpBlitz::Game {

class IAdsConfigs;

/// The game's single entry to advertising: readiness, showing interstitials and rewarded ads,
/// the banner, and the ad network's events republished. Until the network has started every
/// readiness query is false, every show returns false and the banner height is 0.
///
/// A show request that returns false never calls its callback; one that returns true calls it
/// exactly once, on the main thread. A rewarded ad counts as watched only with `COMPLETED`
/// (`CLOSED`: closed early; `DISPLAY_FAILED`: the network could not show it). Main thread only.
class IAdsController : public AdsEvents {
public:
    using AdResultCallback = std::function<void(EAdResult)>;

    virtual ~IAdsController() = default;

    [[nodiscard]] virtual bool IsInitialized() const = 0;
    /// The network configuration's switches; null when none is bound.
    [[nodiscard]] virtual const IAdsConfigs* GetAdsConfigs() const = 0;
    [[nodiscard]] virtual bool IsInterstitialReady(EAdPlacement placement) const = 0;
    virtual bool ShowInterstitial(EAdPlacement placement, AdResultCallback callback) = 0;
    [[nodiscard]] virtual bool IsRewardedAdReady(EAdPlacement placement) const = 0;
    virtual bool ShowRewardedAd(EAdPlacement placement, AdResultCallback callback) = 0;
    /// A banner is on screen for `placement` (`NONE`: for any placement).
    [[nodiscard]] virtual bool IsBannerAdShowing(EAdPlacement placement) const = 0;
    /// False when no banner could be put up (not initialised, switched off, one showing).
    virtual bool ShowBannerAd(EAdPlacement placement) = 0;
    /// False when there was no banner for `placement` to take down.
    virtual bool HideBannerAd(EAdPlacement placement) = 0;
    /// The banner's height in density-independent pixels; 0 before start-up.
    [[nodiscard]] virtual int GetBannerHeight() const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
