#pragma once

#include "engine/object/Event.h"
#include "services/ads/EAdPlacement.h"
#include "services/ads/EAdType.h"
#include "services/ads/IAdsErrorData.h"

namespace Quillmont::PulpBlitz::Game {

/// The ad events the bridge publishes and the ads controller raises again for the game, with
/// the same arguments on both. Main thread, `onInitialized` excepted (see the publishers).
class AdsEvents {
public:
    virtual ~AdsEvents() = default;

    /// The ad system finished starting (true) or has no network (false).
    Engine::Event<bool> onInitialized;
    Engine::Event<EAdType> onAdLoaded;
    /// Loading failed; the network retries by itself.
    Engine::Event<EAdType, AdsErrorDataPtr> onAdLoadFailed;
    /// An ad is on screen; for the banner: the banner was shown.
    Engine::Event<EAdType, EAdPlacement> onAdDisplayed;
    Engine::Event<EAdType, EAdPlacement, AdsErrorDataPtr> onAdDisplayFailed;
    /// An ad was closed; for the banner: the banner was hidden.
    Engine::Event<EAdType, EAdPlacement> onAdClosed;
    Engine::Event<EAdType, EAdPlacement> onAdClicked;
};

} // namespace Quillmont::PulpBlitz::Game
