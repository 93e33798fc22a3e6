#pragma once

#include "services/ads/EAdPlacement.h"

namespace Quillmont::PulpBlitz::Game {

/// The rules that decide whether an interstitial or the banner may show now: remote switches,
/// the lowest level index and cool-downs counted from the last display or close. Rewarded ads
/// are not gated here; callers ask the ads controller's readiness. Main thread only.
class IAdsConditionsController {
public:
    virtual ~IAdsConditionsController() = default;
    /// `checkLoaded`: also ask that an ad is loaded.
    [[nodiscard]] virtual bool CanShowInterstitial(EAdPlacement placement, bool checkLoaded) = 0;
    [[nodiscard]] virtual bool CanShowInterstitialByLevel(int currentLevelIndex, EAdPlacement placement,
        bool checkLoaded) = 0;
    [[nodiscard]] virtual bool CanShowRewarded(EAdPlacement placement, bool checkLoaded) = 0;
    /// `checkShown`: also ask that no banner is showing for `placement`.
    [[nodiscard]] virtual bool CanShowBanner(EAdPlacement placement, bool checkShown) = 0;
    [[nodiscard]] virtual bool CanShowBannerByLevel(int currentLevelIndex, EAdPlacement placement,
        bool checkShown) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
