#pragma once

#include "game/levels/game/EAdPlacement.h"
#include "game/levels/game/EAdResult.h"

#include <functional>

namespace Quillmont::PulpBlitz::Game {

/// The rewarded-ad half of the ads controller, as the level screens use it. The ads controller
/// implements it and is bound by it; a build without ads binds nothing, and the screens then
/// treat every rewarded ad as not ready. Main thread only; results arrive on the main thread.
class IRewardedAdsController {
public:
    using AdResultCallback = std::function<void(EAdResult)>;

    virtual ~IRewardedAdsController() = default;
    /// Whether a rewarded ad for `placement` could be shown now.
    [[nodiscard]] virtual bool IsRewardedAdReady(EAdPlacement placement) = 0;
    /// Shows a rewarded ad for `placement` and later calls `callback` once with the result
    /// (`COMPLETED` only when the reward was granted). False when the request could not start;
    /// the callback is then never called.
    virtual bool ShowRewardedAd(EAdPlacement placement, AdResultCallback callback) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
