#pragma once

#include "engine/di/InterfaceList.h"
#include "engine/di/Lifecycle.h"
#include "engine/object/Lifetime.h"
#include "engine/object/Subscriptions.h"
#include "services/ads/EAdType.h"
#include "services/ads/IAdsConditionsController.h"
#include "services/remote_config/ERemoteConfigKey.h"

#include <functional>
#include <limits>

namespace Quillmont::Engine::Di {
class Resolver;
}

namespace Quillmont::PulpBlitz::Game {

class IAdsController;
class RemoteConfigController;

/// Decides whether an interstitial or the banner may show now, from the seven remote ad keys
/// (read on every check): the switches, the lowest level index, and the cool-downs counted from
/// the later of the last display and close of an interstitial and of a rewarded ad. Both times
/// start at the earliest time, so the first interstitial of a run waits for no cool-down.
///
/// Time is the local clock as it stood when the controller started, advanced by the frame
/// clock's unscaled time: real time in the window, and the same from run to run headless,
/// where frames follow a virtual clock. Main thread only.
class AdsConditionsController : public IAdsConditionsController, public Engine::Di::IInitializable,
                                public Engine::Di::IDisposable, public Engine::Lifetime {
public:
    using Interfaces = Engine::Di::InterfaceList<IAdsConditionsController>;
    /// Seconds on the local clock.
    using Clock = std::function<double()>;

    void Inject(Engine::Di::Resolver& resolver);
    /// Follows the ads controller's displays and closes.
    void Initialize(IAdsController& adsController, RemoteConfigController* remoteConfigController);
    /// Starts the clock (see the class comment) unless one was set.
    void Initialize() override;
    void Dispose() override;
    /// Replaces the clock (tests).
    void SetClock(Clock clock) { _clock = std::move(clock); }

    [[nodiscard]] bool CanShowInterstitial(EAdPlacement placement, bool checkLoaded) override;
    [[nodiscard]] bool CanShowInterstitialByLevel(int currentLevelIndex, EAdPlacement placement,
        bool checkLoaded) override;
    [[nodiscard]] bool CanShowRewarded(EAdPlacement placement, bool checkLoaded) override;
    [[nodiscard]] bool CanShowBanner(EAdPlacement placement, bool checkShown) override;
    [[nodiscard]] bool CanShowBannerByLevel(int currentLevelIndex, EAdPlacement placement, bool checkShown) override;

private:
    void OnAdShownOrClosed(EAdType type, EAdPlacement placement);
    [[nodiscard]] bool IsInitialized() const;
    [[nodiscard]] bool IsInterstitialDisabled();
    [[nodiscard]] bool IsBannerDisabled();
    [[nodiscard]] int ReadInt(ERemoteConfigKey key);
    [[nodiscard]] double Now() const;

    IAdsController* _adsController = nullptr;
    RemoteConfigController* _remoteConfigController = nullptr;
    Clock _clock;
    double _interstitialShowTime = std::numeric_limits<double>::lowest();
    double _rewardedShowTime = std::numeric_limits<double>::lowest();
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
