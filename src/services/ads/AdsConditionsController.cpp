/*
 * Answers whether an ad may be shown now, without showing one. Display and close events from the
 * ads controller stamp the time of the last interstitial or rewarded ad, and the checks compare
 * those stamps with the clock and the remote settings. The level variants add a minimum level and
 * then hand over to the plain ones.
 */
#include "services/ads/AdsConditionsController.h"

#include "engine/di/Container.h"
#include "engine/time/Time.h"
#include "services/ads/IAdsController.h"
#include "services/remote_config/RemoteConfigController.h"

namespace Quillmont::PulpBlitz::Game {

void AdsConditionsController::Inject(Engine::Di::Resolver& resolver)
{
    // The ads controller is required, while the remote configuration may be missing; the checks
    // then use their defaults.
    Initialize(resolver.Get<IAdsController>(), resolver.TryGet<RemoteConfigController>());
}

void AdsConditionsController::Initialize(IAdsController& adsController, RemoteConfigController* remoteConfigController)
{
    _adsController = &adsController;
    _remoteConfigController = remoteConfigController;
    // Display and close share one handler, so the close overwrites the display's stamp and the
    // cool-down then runs from the close.
    _subscriptions.Subscribe(adsController.onAdDisplayed, this, &AdsConditionsController::OnAdShownOrClosed);
    _subscriptions.Subscribe(adsController.onAdClosed, this, &AdsConditionsController::OnAdShownOrClosed);
}

void AdsConditionsController::Initialize()
{
    if (_clock) {
        return;
    }
    // The start time is read once and captured by value. With an origin of 1000 and an unscaled
    // time of 30 the clock gives 1030; while no Time exists it gives 1000.
    const double origin = Engine::Time::LocalNow();
    _clock = [origin] {
        const Engine::Time* time = Engine::Time::TryCurrent();
        return origin + (time != nullptr ? time->UnscaledTime() : 0.0);
    };
}

void AdsConditionsController::Dispose()
{
    _subscriptions.Clear();
}

double AdsConditionsController::Now() const
{
    // Events can arrive between the two Initialize calls, before a clock is set. The local time
    // used then is on the same scale as the later clock, so the stamps stay comparable.
    return _clock ? _clock() : Engine::Time::LocalNow();
}

void AdsConditionsController::OnAdShownOrClosed(EAdType type, EAdPlacement /*placement*/)
{
    if (type == EAdType::REWARDED) {
        _rewardedShowTime = Now();
    } else if (type == EAdType::INTERSTITIAL) {
        _interstitialShowTime = Now();
    }
}

bool AdsConditionsController::IsInitialized() const
{
    return _adsController != nullptr && _adsController->IsInitialized();
}

bool AdsConditionsController::IsInterstitialDisabled()
{
    return _remoteConfigController != nullptr
        && _remoteConfigController->GetBool(ERemoteConfigKey::ads_interstitial_disable, false);
}

bool AdsConditionsController::IsBannerDisabled()
{
    return _remoteConfigController != nullptr
        && _remoteConfigController->GetBool(ERemoteConfigKey::ads_banner_disable, false);
}

// Without a remote configuration each number is 0, which means no cool-down and a minimum level of
// 0.
int AdsConditionsController::ReadInt(ERemoteConfigKey key)
{
    return _remoteConfigController != nullptr
        ? _remoteConfigController->GetInt(key, 0)
        : 0;
}

bool AdsConditionsController::CanShowInterstitial(EAdPlacement placement, bool checkLoaded)
{
    if (!IsInitialized() || IsInterstitialDisabled()) {
        return false;
    }
    const double now = Now();
    // The bound is exclusive: with a stamp of 100 and a cool-down of 60, a check at 159 is refused
    // and one at 160 passes. The starting stamp, the lowest double, stays hugely negative after
    // the addition and so blocks nothing.
    if (now < _interstitialShowTime + ReadInt(ERemoteConfigKey::ads_interstitial_cooldown)) {
        return false;
    }
    // The rewarded cool-down holds back interstitials, not further rewarded ads.
    if (now < _rewardedShowTime + ReadInt(ERemoteConfigKey::ads_rewarded_cooldown)) {
        return false;
    }
    return !checkLoaded || _adsController->IsInterstitialReady(placement);
}

// The minimum is inclusive: with a minimum of 3, index 2 is refused and index 3 goes on to the
// cool-down checks.
bool AdsConditionsController::CanShowInterstitialByLevel(int currentLevelIndex, EAdPlacement placement,
    bool checkLoaded)
{
    if (!IsInitialized() || IsInterstitialDisabled()
        || currentLevelIndex < ReadInt(ERemoteConfigKey::ads_interstitial_min_level)) {
        return false;
    }
    return CanShowInterstitial(placement, checkLoaded);
}

// No cool-down applies here: only the remote switch and, if `checkLoaded` is set, readiness.
bool AdsConditionsController::CanShowRewarded(EAdPlacement placement, bool checkLoaded)
{
    if (!IsInitialized()) {
        return false;
    }
    if (_remoteConfigController != nullptr
        && _remoteConfigController->GetBool(ERemoteConfigKey::ads_rewarded_disable, false)) {
        return false;
    }
    return !checkLoaded || _adsController->IsRewardedAdReady(placement);
}

bool AdsConditionsController::CanShowBanner(EAdPlacement placement, bool checkShown)
{
    if (!IsInitialized() || IsBannerDisabled()) {
        return false;
    }
    // With `checkShown` set, a banner already up at this placement gives false, as there is
    // nothing left to show.
    return !checkShown || !_adsController->IsBannerAdShowing(placement);
}

bool AdsConditionsController::CanShowBannerByLevel(int currentLevelIndex, EAdPlacement placement, bool checkShown)
{
    if (!IsInitialized() || IsBannerDisabled()
        || currentLevelIndex < ReadInt(ERemoteConfigKey::ads_banner_min_level)) {
        return false;
    }
    return CanShowBanner(placement, checkShown);
}

} // namespace Quillmont::PulpBlitz::Game
