#pragma once

#include "engine/object/Event.h"
#include "game/levels/game/EAdType.h"
#include "game/levels/game/EAdPlacement.h"
#include "game/levels/game/EAdResult.h"

#include <functional>

namespace Quillmont::PulpBlitz::Game {

/// The interstitial and banner half of the ads controller, as the game controller uses it
/// between levels. The ads controller implements it and is bound by it; a build without ads
/// binds nothing and the game controller then shows no ad. Main thread only; results arrive on
/// the main thread.
class IGameAdsController {
public:
    using AdResultCallback = std::function<void(EAdResult)>;

    virtual ~IGameAdsController() = default;

    /// An ad of the given type finished loading.
    Engine::Event<EAdType> onAdLoaded;

    /// The ad network answered its start-up and ads can be asked for.
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    /// Shows an interstitial for `placement`; `callback` (may be empty) gets the result once.
    /// False when it could not start; the callback is then never called.
    virtual bool ShowInterstitial(EAdPlacement placement, AdResultCallback callback) = 0;
    /// A banner is on screen for `placement` (`NONE`: for any placement).
    [[nodiscard]] virtual bool IsBannerAdShowing(EAdPlacement placement) const = 0;
    /// False when no banner could be put up (not initialised, switched off, one showing).
    virtual bool ShowBannerAd(EAdPlacement placement) = 0;
    /// False when there was no banner for `placement` to take down.
    virtual bool HideBannerAd(EAdPlacement placement) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
