/*
 * Stands between the game and the ad bridge. A show request is checked against the network
 * configuration and the bridge's readiness, reported to analytics and passed down with a wrapped
 * callback. Events come back from the bridge, adjust the stop of game time where a full-screen ad
 * is involved, and are raised again for the game. The dependencies must be set before the
 * parameterless Initialize, which starts the listening; Dispose ends it and gives back a stop
 * still held.
 */
#include "services/ads/AdsController.h"

#include "core/network/NetworkingController.h"
#include "core/time/TimeScaleController.h"
#include "engine/di/Container.h"
#include "engine/log/PlatformLog.h"
#include "services/ads/AdsAnalyticsController.h"
#include "services/ads/IAdsBridge.h"
#include "services/ads/IAdsConfigs.h"

namespace Quillmont::PulpBlitz::Game {

void AdsController::Inject(Engine::Di::Resolver& resolver)
{
    // Each dependency may be null, and the methods below test for that. Without a configuration no
    // ad counts as ready and no banner is shown; without analytics the events are skipped.
    Initialize(resolver.TryGet<IAdsConfigs>(), resolver.TryGet<IAdsBridge>(),
        resolver.TryGet<Tools::TimeScaleController>(), resolver.TryGet<AdsAnalyticsController>());
}

void AdsController::Initialize(const IAdsConfigs* adsConfigs, IAdsBridge* adsBridge,
    Tools::TimeScaleController* timeScale, AdsAnalyticsController* analytics)
{
    _analytics = analytics;
    _adsConfigs = adsConfigs;
    _adsBridge = adsBridge;
    _timeScaleController = timeScale;
}

void AdsController::Initialize()
{
    // Registration comes first, so a listener reached by the reports below can already find this
    // controller through the singleton.
    ContainerSingleton::Initialize();
    if (_adsBridge == nullptr) {
        OnInitialized(false);
        return;
    }
    IAdsBridge& bridge = *_adsBridge;
    _subscriptions.Subscribe(bridge.onInitialized, this, &AdsController::OnInitialized);
    _subscriptions.Subscribe(bridge.onAdLoaded, this, &AdsController::OnAdLoaded);
    _subscriptions.Subscribe(bridge.onAdLoadFailed, this, &AdsController::OnAdLoadFailed);
    _subscriptions.Subscribe(bridge.onAdDisplayed, this, &AdsController::OnAdDisplayed);
    _subscriptions.Subscribe(bridge.onAdDisplayFailed, this, &AdsController::OnAdDisplayFailed);
    _subscriptions.Subscribe(bridge.onAdClosed, this, &AdsController::OnAdClosed);
    _subscriptions.Subscribe(bridge.onAdClicked, this, &AdsController::OnAdClicked);
    // Covers a bridge that started before these subscriptions existed. Asking after subscribing
    // means a start that finishes in between is still heard.
    if (bridge.IsInitialized()) {
        OnInitialized(true);
    }
}

void AdsController::Dispose()
{
    _subscriptions.Clear();
    // With the subscriptions gone, no close event can release the stop any more. Disposing while
    // an ad is up would otherwise leave game time stopped.
    PlayTimeScale();
}

bool AdsController::IsInitialized() const
{
    return _adsBridge != nullptr && _adsBridge->IsInitialized();
}

// Three conditions must hold in turn: a started bridge, a configuration that allows interstitials
// and a loaded ad. A missing configuration counts as not allowed.
bool AdsController::IsInterstitialReady(EAdPlacement placement) const
{
    return IsInitialized() && _adsConfigs != nullptr && _adsConfigs->IsInterstitialAdEnable()
        && _adsBridge->IsAdReady(EAdType::INTERSTITIAL, placement);
}

bool AdsController::IsRewardedAdReady(EAdPlacement placement) const
{
    return IsInitialized() && _adsConfigs != nullptr && _adsConfigs->IsRewardedAdEnable()
        && _adsBridge->IsAdReady(EAdType::REWARDED, placement);
}

bool AdsController::ShowInterstitial(EAdPlacement placement, AdResultCallback callback)
{
    return ShowFullScreenAd(EAdType::INTERSTITIAL, placement, std::move(callback));
}

bool AdsController::ShowRewardedAd(EAdPlacement placement, AdResultCallback callback)
{
    return ShowFullScreenAd(EAdType::REWARDED, placement, std::move(callback));
}

// Reports availability to analytics on both paths, then asks the bridge. True means the request
// was accepted, not that the ad was seen; the outcome comes through the callback.
bool AdsController::ShowFullScreenAd(EAdType type, EAdPlacement placement, AdResultCallback callback)
{
    // Any type but INTERSTITIAL is taken as rewarded here, so callers must pass one of the two
    // full-screen types.
    const bool ready = type == EAdType::INTERSTITIAL ? IsInterstitialReady(placement) : IsRewardedAdReady(placement);
    if (!IsInitialized() || !ready) {
        if (_analytics != nullptr) {
            _analytics->video_ads_available(type, placement, false, HasConnection());
        }
        // The callback is dropped without being called, so the caller has to act on the false
        // itself.
        return false;
    }
    if (_analytics != nullptr) {
        _analytics->video_ads_available(type, placement, true, HasConnection());
    }
    // The bridge can outlive this controller, so the lambda carries a life token and tests it
    // before touching `_analytics`. The caller's callback does not depend on the controller and
    // runs either way.
    return _adsBridge->ShowAd(type, placement,
        [this, life = LifeToken(), type, callback = std::move(callback)](EAdPlacement shown, EAdResult result) {
            // A failed display does not count as watched, so DISPLAY_FAILED skips analytics but
            // still reaches the caller. A rewarded ad closed early is sent as CLOSED; an
            // interstitial with either result is sent as COMPLETED.
            const bool watched = result == EAdResult::CLOSED || result == EAdResult::COMPLETED;
            if (!life.expired() && watched && _analytics != nullptr) {
                // An interstitial has nothing to skip: any end of it counts as watched.
                _analytics->video_ads_watch(type, shown, type == EAdType::INTERSTITIAL ? EAdResult::COMPLETED : result,
                    HasConnection());
            }
            if (callback) {
                callback(result);
            }
        });
}

bool AdsController::HasConnection()
{
    return Tools::NetworkingController::Instance().HasConnection();
}

bool AdsController::IsBannerAdShowing(EAdPlacement placement) const
{
    return IsInitialized() && _adsConfigs != nullptr && _adsConfigs->IsBannerEnable()
        && _adsBridge->IsBannerAdShowing(placement);
}

bool AdsController::ShowBannerAd(EAdPlacement placement)
{
    if (!IsInitialized() || _adsConfigs == nullptr || !_adsConfigs->IsBannerEnable()) {
        return false;
    }
    return _adsBridge->ShowBannerAd(placement);
}

// Unlike showing, hiding does not consult the configuration, so a banner already up can be taken
// down even if banners are disabled.
bool AdsController::HideBannerAd(EAdPlacement placement)
{
    return IsInitialized() && _adsBridge->HideBannerAd(placement);
}

int AdsController::GetBannerHeight() const
{
    return IsInitialized() ? _adsBridge->GetBannerHeight() : 0;
}

void AdsController::OnInitialized(bool success)
{
    Engine::PlatformLog::LogFormat(Engine::ELogType::LOG, "AdsController -> OnInitialized -> success = '{0}'", success);
    onInitialized.Invoke(success);
}

void AdsController::OnAdLoaded(EAdType type)
{
    onAdLoaded.Invoke(type);
}

void AdsController::OnAdLoadFailed(EAdType type, AdsErrorDataPtr error)
{
    onAdLoadFailed.Invoke(type, error);
}

// Game time is stopped before the event goes out, so listeners already see the paused state. A
// banner skips this block and only has its event passed on.
void AdsController::OnAdDisplayed(EAdType type, EAdPlacement placement)
{
    if (type == EAdType::INTERSTITIAL || type == EAdType::REWARDED) {
        if (_analytics != nullptr) {
            _analytics->video_ads_started(type, placement, true, HasConnection());
        }
        StopTimeScale();
    }
    onAdDisplayed.Invoke(type, placement);
}

void AdsController::OnAdDisplayFailed(EAdType type, EAdPlacement placement, AdsErrorDataPtr error)
{
    if (type == EAdType::INTERSTITIAL || type == EAdType::REWARDED) {
        Engine::PlatformLog::LogFormat(Engine::ELogType::LOG,
            "AdsController -> OnAdDisplayFailed -> adType = '{0}'placement = '{1}'", type, placement);
        if (_analytics != nullptr) {
            _analytics->video_ads_started(type, placement, false, HasConnection());
        }
        // Does nothing when the failure comes before any display, since no stop is held then.
        PlayTimeScale();
    }
    onAdDisplayFailed.Invoke(type, placement, error);
}

void AdsController::OnAdClosed(EAdType type, EAdPlacement placement)
{
    Engine::PlatformLog::LogFormat(Engine::ELogType::LOG, "AdsController -> OnAdClosed -> adType = '{0}'placement = '{1}'",
        type, placement);
    if (type == EAdType::INTERSTITIAL || type == EAdType::REWARDED) {
        // Game time is released before listeners hear of the close, so they run with this
        // controller's stop already gone.
        PlayTimeScale();
    }
    onAdClosed.Invoke(type, placement);
}

void AdsController::OnAdClicked(EAdType type, EAdPlacement placement)
{
    onAdClicked.Invoke(type, placement);
}

// The flag keeps stops and releases paired. Two displays in a row call Stop once, and the close
// that follows calls Play once. Without a time-scale controller the flag stays false.
void AdsController::StopTimeScale()
{
    if (!_isStopTimeScale && _timeScaleController != nullptr) {
        _isStopTimeScale = true;
        _timeScaleController->Stop(false);
    }
}

void AdsController::PlayTimeScale()
{
    if (_isStopTimeScale && _timeScaleController != nullptr) {
        // The flag is cleared before Play is called, so a nested call to this method cannot
        // release the stop twice.
        _isStopTimeScale = false;
        _timeScaleController->Play(false);
    }
}

} // namespace Quillmont::PulpBlitz::Game
