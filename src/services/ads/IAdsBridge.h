#pragma once

#include "services/ads/AdsEvents.h"
#include "services/ads/EAdPlacement.h"
#include "services/ads/EAdResult.h"
#include "services/ads/EAdType.h"
#include "services/ads/IAdsErrorData.h"

#include <functional>

namespace Quillmont::PulpBlitz::Game {

/// Between the ads controller and a network wrapper: typed events and one pending result per
/// ad type, everything delivered on the main thread except `onInitialized`, which comes on
/// the thread that reports the network's start-up.
class IAdsBridge : public AdsEvents {
public:
    using ShowCallback = std::function<void(EAdPlacement, EAdResult)>;

    virtual ~IAdsBridge() = default;

    [[nodiscard]] virtual bool IsInitialized() const = 0;
    [[nodiscard]] virtual bool IsAdReady(EAdType type, EAdPlacement placement) const = 0;
    /// False when the request could not start; `callback` is then never called. Otherwise it
    /// is called at most once, on the main thread, unless a later request of the same type
    /// replaces it first.
    virtual bool ShowAd(EAdType type, EAdPlacement placement, ShowCallback callback) = 0;
    [[nodiscard]] virtual EAdPlacement GetBannerPlacement() const = 0;
    [[nodiscard]] virtual bool IsBannerAdShowing(EAdPlacement placement) const = 0;
    virtual bool ShowBannerAd(EAdPlacement placement) = 0;
    virtual bool HideBannerAd(EAdPlacement placement) = 0;
    [[nodiscard]] virtual int GetBannerHeight() const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
