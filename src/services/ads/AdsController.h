#pragma once

#include "core/singletons/ContainerSingleton.h"
#include "engine/di/InterfaceList.h"
#include "engine/object/Subscriptions.h"
#include "services/ads/IAdsController.h"

namespace Quillmont::Engine::Di {
class Resolver;
}
namespace Quillmont::Tools {
class TimeScaleController;
}

namespace Quillmont::PulpBlitz::Game {

class AdsAnalyticsController;
class IAdsBridge;

/// The ads controller: readiness and show requests go to the bridge, the network's events come
/// back through it and are raised again here. While an interstitial or a rewarded ad covers the
/// screen it holds one counted stop of game time (never two), released when the ad closes or
/// fails to display. It reports the video-ad analytics events when their controller is bound. Main
/// thread only (the bridge's start-up report excepted, which may arrive
/// on another thread and is passed on there).
class AdsController : public Tools::ContainerSingleton<AdsController>,
                      public IAdsController,
                      public Engine::Di::IDisposable {
public:
    using Interfaces = Engine::Di::InterfaceList<IAdsController>;

    /// Injection: the network configuration, the bridge, the time-scale controller and the
    /// video-ad analytics, each optional.
    void Inject(Engine::Di::Resolver& resolver);
    void Initialize(const IAdsConfigs* adsConfigs, IAdsBridge* adsBridge, Tools::TimeScaleController* timeScale,
        AdsAnalyticsController* analytics = nullptr);
    /// Registers the singleton and follows the bridge; reports at once when there is none or
    /// it has already started.
    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsInitialized() const override;
    [[nodiscard]] const IAdsConfigs* GetAdsConfigs() const override { return _adsConfigs; }
    [[nodiscard]] bool IsInterstitialReady(EAdPlacement placement) const override;
    bool ShowInterstitial(EAdPlacement placement, AdResultCallback callback) override;
    [[nodiscard]] bool IsRewardedAdReady(EAdPlacement placement) const override;
    bool ShowRewardedAd(EAdPlacement placement, AdResultCallback callback) override;
    [[nodiscard]] bool IsBannerAdShowing(EAdPlacement placement) const override;
    bool ShowBannerAd(EAdPlacement placement) override;
    bool HideBannerAd(EAdPlacement placement) override;
    [[nodiscard]] int GetBannerHeight() const override;

    /// This controller holds a stop of game time.
    [[nodiscard]] bool IsStopTimeScale() const { return _isStopTimeScale; }

private:
    /// Shared path of the two full-screen kinds.
    bool ShowFullScreenAd(EAdType type, EAdPlacement placement, AdResultCallback callback);
    [[nodiscard]] static bool HasConnection();

    void OnInitialized(bool success);
    void OnAdLoaded(EAdType type);
    void OnAdLoadFailed(EAdType type, AdsErrorDataPtr error);
    void OnAdDisplayed(EAdType type, EAdPlacement placement);
    void OnAdDisplayFailed(EAdType type, EAdPlacement placement, AdsErrorDataPtr error);
    void OnAdClosed(EAdType type, EAdPlacement placement);
    void OnAdClicked(EAdType type, EAdPlacement placement);
    void StopTimeScale();
    void PlayTimeScale();

    const IAdsConfigs* _adsConfigs = nullptr;
    IAdsBridge* _adsBridge = nullptr;
    Tools::TimeScaleController* _timeScaleController = nullptr;
    AdsAnalyticsController* _analytics = nullptr;
    bool _isStopTimeScale = false;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
