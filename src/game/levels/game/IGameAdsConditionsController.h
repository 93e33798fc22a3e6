#pragma once

#include "game/levels/game/EAdPlacement.h"

namespace Quillmont::PulpBlitz::Game {

/// The rules (minimum level, cool-downs, switches) that decide whether an interstitial or a
/// banner may be shown at a level. The ads conditions controller implements it; without one
/// the game controller shows no ad. Main thread only.
class IGameAdsConditionsController {
public:
    virtual ~IGameAdsConditionsController() = default;

    /// Whether an interstitial for `placement` may be shown at `currentLevelIndex`;
    /// `checkLoaded` also asks that one is loaded.
    [[nodiscard]] virtual bool CanShowInterstitialByLevel(int currentLevelIndex, EAdPlacement placement,
        bool checkLoaded) = 0;
    /// Whether a banner for `placement` may be shown at `currentLevelIndex`; `checkShown`
    /// also asks that none is showing yet.
    [[nodiscard]] virtual bool CanShowBannerByLevel(int currentLevelIndex, EAdPlacement placement,
        bool checkShown) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
