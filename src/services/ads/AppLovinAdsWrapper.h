#pragma once

#include "engine/di/InterfaceList.h"
#include "engine/di/Lifecycle.h"
#include "engine/routine/Routine.h"
#include "services/ads/BaseAdsWrapper.h"

#include <atomic>
#include <memory>
#include <string>

namespace Quillmont::Engine::Di {
class Resolver;
}
namespace Quillmont::Sdk {
class MaxSdk;
struct MaxSdkConfiguration;
} // namespace Quillmont::Sdk

namespace Quillmont::PulpBlitz::Game {

class AppLovinAdsConfigs;
class ConsentController;
class IAdsConfigs;

/// The network wrapper over the ad-mediation SDK: starts it with the configuration's key,
/// settles the consent flag, keeps one interstitial and one rewarded ad loaded (a failed load is
/// retried after 2, 4, 8, 16, 32 and then every 64 seconds of game time, the count starting
/// again after a load), creates a fixed banner, and turns the SDK's callbacks into the
/// wrapper's notifications, each tagged with the placement of the request it belongs to.
///
/// The SDK's callbacks arrive on its own thread; the wrapper only logs, updates its counters
/// and placements (atomics) and raises notifications there. Reloads are scheduled on the main
/// thread, through the main-thread dispatcher, as game-time routines. Show and hide requests
/// come from the main thread. Disposal stops the SDK and its thread.
class AppLovinAdsWrapper : public BaseAdsWrapper, public Engine::Di::IDisposable {
public:
    using Interfaces = Engine::Di::InterfaceList<IAdsWrapper>;

    /// Seconds before reloading after `attempt` consecutive failed loads (1-based).
    [[nodiscard]] static double RetryDelaySeconds(int attempt);

    AppLovinAdsWrapper();
    ~AppLovinAdsWrapper() override;

    /// Injection: the consent gate (optional) and the configuration.
    void Inject(Engine::Di::Resolver& resolver);
    void Initialize(ConsentController* consentController);
    /// Starts the SDK when `adsConfigs` is the network's own configuration; otherwise nothing.
    void Initialize(const IAdsConfigs* adsConfigs);
    void Dispose() override;

    bool IsInterstitialReady(EAdPlacement placement) override;
    bool ShowInterstitial(EAdPlacement placement) override;
    bool IsRewardedAdReady(EAdPlacement placement) override;
    bool ShowRewardedAd(EAdPlacement placement) override;
    bool IsBannerAdShowing(EAdPlacement placement) override;
    bool ShowBannerAd(EAdPlacement placement) override;
    bool HideBannerAd(EAdPlacement placement) override;
    int GetBannerHeight() override;

    /// The SDK, for tests and the developer tools; null before start-up.
    [[nodiscard]] Sdk::MaxSdk* GetSdk() const { return _sdk.get(); }
    [[nodiscard]] int GetInterstitialRetryAttempt() const { return _interstitialRetryAttempt.load(); }
    [[nodiscard]] int GetRewardedRetryAttempt() const { return _rewardedRetryAttempt.load(); }

protected:
    [[nodiscard]] std::string GetWrapperName() const override { return "AppLovinAdsWrapper"; }

private:
    void OnSdkInitialized(const Sdk::MaxSdkConfiguration& configuration);
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    /// Loads `adUnitId` again after `delaySeconds` of game time (main thread, any thread may ask).
    void ScheduleReload(std::string adUnitId, bool rewarded, double delaySeconds);
    void Reload(const std::string& adUnitId, bool rewarded);
    static Engine::Routine ReloadRoutine(std::weak_ptr<const void> life, AppLovinAdsWrapper* self, std::string adUnitId,
        bool rewarded, double delaySeconds);

    ConsentController* _consentController = nullptr;
    const AppLovinAdsConfigs* _adsConfigs = nullptr;
    std::atomic<int> _interstitialRetryAttempt = 0;
    std::atomic<int> _rewardedRetryAttempt = 0;
    std::atomic<EAdPlacement> _currentInterstitialPlacement = EAdPlacement::NONE;
    std::atomic<EAdPlacement> _currentRewardedPlacement = EAdPlacement::NONE;
    std::atomic<EAdPlacement> _currentBannerPlacement = EAdPlacement::NONE;
    bool _isBannerShowing = false;
    std::unique_ptr<Sdk::MaxSdk> _sdk;
};

} // namespace Quillmont::PulpBlitz::Game
