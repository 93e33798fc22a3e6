/*
 * Runs one ad SDK instance from injection to disposal. Injection stores the consent controller,
 * then creates and starts the SDK; its start-up callback registers the handlers of each enabled ad
 * kind, asks for the first loads and announces initialisation. From then on the handlers pass SDK
 * events to the base class's raise methods, and show requests leave their placement in an atomic
 * for those handlers to read. A failed interstitial or rewarded load goes through the dispatcher
 * and a timed coroutine before the SDK is asked again.
 */
#include "services/ads/AppLovinAdsWrapper.h"

#include "core/routines/RoutinesController.h"
#include "core/threading/MainThreadDispatcher.h"
#include "engine/di/Container.h"
#include "engine/log/PlatformLog.h"
#include "sdk/SdkSettings.h"
#include "sdk/ads/MaxSdk.h"
#include "services/ads/AppLovinAdsConfigs.h"
#include "services/ads/AppLovinAdsErrorData.h"
#include "services/ads/ConsentController.h"

#include <algorithm>
#include <cmath>

namespace Quillmont::PulpBlitz::Game {

namespace {

using Engine::ELogType;
using Engine::PlatformLog;

// Largest exponent of the doubling wait, which therefore levels off at 2^6 = 64 seconds.
constexpr int RetryExponentCap = 6;

// Wraps a bare SDK code in the network's error type, whose constructor finds the description, so
// number and text travel together.
AdsErrorDataPtr ErrorOf(int code)
{
    return std::make_shared<AppLovinAdsErrorData>(code);
}

} // namespace

// Clamps the attempt to 1..6 and raises 2 to that power: 0 and 1 both give 2 seconds, 3 gives 8,
// and 6 and 9 both give 64.
double AppLovinAdsWrapper::RetryDelaySeconds(int attempt)
{
    return std::pow(2.0, std::min(RetryExponentCap, std::max(1, attempt)));
}

AppLovinAdsWrapper::AppLovinAdsWrapper() = default;

AppLovinAdsWrapper::~AppLovinAdsWrapper()
{
    // Covers a wrapper that was not disposed explicitly; after an earlier Dispose the pointer is
    // empty and this does nothing.
    Dispose();
}

void AppLovinAdsWrapper::Inject(Engine::Di::Resolver& resolver)
{
    // The consent controller goes in first: the second call may start the SDK, and
    // OnSdkInitialized then reads _consentController on the SDK's thread.
    Initialize(resolver.TryGet<ConsentController>());
    Initialize(resolver.TryGet<IAdsConfigs>());
}

void AppLovinAdsWrapper::Initialize(ConsentController* consentController)
{
    _consentController = consentController;
}

void AppLovinAdsWrapper::Initialize(const IAdsConfigs* adsConfigs)
{
    // A null pointer and another network's configuration both cast to null, which leaves the
    // wrapper without an SDK. A repeated call also ends here, so a running SDK is neither
    // restarted nor given other settings.
    const auto* configs = dynamic_cast<const AppLovinAdsConfigs*>(adsConfigs);
    if (configs == nullptr || _sdk) {
        return;
    }
    // Set together with _sdk and not cleared later, so a non-null _sdk implies a configuration;
    // HideBannerAd relies on this. The pointer is not owned, so the asset must outlive the
    // wrapper's use of it.
    _adsConfigs = configs;
    _sdk = std::make_unique<Sdk::MaxSdk>(Sdk::SdkSettings::Current().adsMode);
    // Registered before InitializeSdk, because the answer comes on the SDK's thread and could
    // arrive before a later assignment.
    _sdk->GetCallbacks().onSdkInitialized = [this](const Sdk::MaxSdkConfiguration& c) { OnSdkInitialized(c); };
    _sdk->SetSdkKey(configs->GetSdkKey());
    _sdk->SetVerboseLogging(false);
    _sdk->InitializeSdk();
}

void AppLovinAdsWrapper::Dispose()
{
    // Stops the SDK's thread: no callback runs after this.
    _sdk.reset();
}

// Settles consent, sets up the ad kinds, informs the consent controller and raises OnInitialized
// last, so listeners of that event find the handlers in place and the first loads requested.
void AppLovinAdsWrapper::OnSdkInitialized(const Sdk::MaxSdkConfiguration& configuration)
{
    PlatformLog::Log(ELogType::LOG, "AppLovinAdsWrapper -> OnInitialize");
    // Becomes true only for DoesNotApply; in the Applies and Unknown cases the consent controller
    // is told false.
    bool consent = false;
    switch (configuration.consentDialogState) {
    case Sdk::EConsentDialogState::DoesNotApply:
        _sdk->SetHasUserConsent(true);
        consent = true;
        break;
    case Sdk::EConsentDialogState::Applies:
        // The dialog is the platform's to show; the flag stays unset meanwhile.
        break;
    case Sdk::EConsentDialogState::Unknown:
        _sdk->SetHasUserConsent(false);
        break;
    }
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
    if (_consentController != nullptr) {
        _consentController->SeUserConsent(consent);
    }
    OnInitialized();
}

// Registers the interstitial handlers, then asks for the first ad. With the kind switched off it
// does neither.
void AppLovinAdsWrapper::InitializeInterstitialAds()
{
    if (!_adsConfigs->IsInterstitialAdEnable()) {
        PlatformLog::LogFormat(ELogType::WARNING, "AppLovinAdsWrapper -> InitializeInterstitialAds -> isEnable = {0}", false);
        return;
    }
    Sdk::MaxSdk::Callbacks& c = _sdk->GetCallbacks();
    c.onInterstitialLoaded = [this](const std::string& unit) {
        PlatformLog::LogFormat(ELogType::LOG, "AppLovinAdsWrapper -> OnInterstitialLoadedEvent -> adUnitId = {0}", unit);
        // A successful load ends the run of failures, so the next failure waits 2 seconds again.
        _interstitialRetryAttempt = 0;
        OnInterstitialLoaded();
    };
    c.onInterstitialLoadFailed = [this](const std::string& unit, int code) {
        // Counts and reads in one atomic step. The third failure in a row gives attempt 3 and so a
        // wait of 8 seconds.
        const int attempt = ++_interstitialRetryAttempt;
        PlatformLog::LogFormat(ELogType::WARNING,
            "AppLovinAdsWrapper -> OnInterstitialFailedEvent -> adUnitId = {0} error = {1}", unit, code);
        // Only queues work for the main thread; the SDK's thread is not held up for the length of
        // the wait.
        ScheduleReload(unit, false, RetryDelaySeconds(attempt));
        OnInterstitialLoadFailed(ErrorOf(code));
    };
    c.onInterstitialFailedToDisplay = [this](const std::string& unit, int code) {
        PlatformLog::LogFormat(ELogType::ERROR,
            "AppLovinAdsWrapper -> InterstitialFailedToDisplayEvent -> adUnitId = {0} error = {1}", unit, code);
        // Asks for a replacement at once: a display failure has no wait and leaves the retry count
        // alone.
        _sdk->LoadInterstitial(unit);
        OnInterstitialDisplayFailed(_currentInterstitialPlacement, ErrorOf(code));
    };
    c.onInterstitialDisplayed = [this](const std::string& unit) {
        PlatformLog::LogFormat(ELogType::LOG, "AppLovinAdsWrapper -> OnInterstitialAdDisplayedEvent -> adUnitId = {0}", unit);
        // The SDK's event names only the ad unit, so the placement comes from the last accepted
        // ShowInterstitial.
        OnInterstitialDisplayed(_currentInterstitialPlacement);
    };
    c.onInterstitialClicked = [this](const std::string& unit) {
        PlatformLog::LogFormat(ELogType::LOG, "AppLovinAdsWrapper -> OnInterstitialAdClickedEvent -> adUnitId = {0}", unit);
        OnInterstitialClicked(_currentInterstitialPlacement);
    };
    c.onInterstitialHidden = [this](const std::string& unit) {
        PlatformLog::LogFormat(ELogType::LOG, "AppLovinAdsWrapper -> OnInterstitialDismissedEvent -> adUnitId = {0}", unit);
        // A full-screen ad is used up once shown, so the next one is requested as this one closes,
        // before listeners hear of it.
        _sdk->LoadInterstitial(unit);
        OnInterstitialClosed(_currentInterstitialPlacement);
    };
    // Follows the handlers so that the result of the first load cannot be missed; later loads are
    // started by the handlers and by Reload.
    _sdk->LoadInterstitial(_adsConfigs->GetInterstitialAdUnitId());
}

// Follows the interstitial set-up with its own retry count and placement, so failures of one kind
// do not lengthen the waits of the other.
void AppLovinAdsWrapper::InitializeRewardedAds()
{
    if (!_adsConfigs->IsRewardedAdEnable()) {
        PlatformLog::LogFormat(ELogType::WARNING, "AppLovinAdsWrapper -> InitializeRewardedAds -> isEnable = {0}", false);
        return;
    }
    Sdk::MaxSdk::Callbacks& c = _sdk->GetCallbacks();
    c.onRewardedLoaded = [this](const std::string& unit) {
        PlatformLog::LogFormat(ELogType::LOG, "AppLovinAdsWrapper -> OnRewardedAdLoadedEvent -> adUnitId = {0}", unit);
        _rewardedRetryAttempt = 0;
        OnRewardedLoaded();
    };
    c.onRewardedLoadFailed = [this](const std::string& unit, int code) {
        const int attempt = ++_rewardedRetryAttempt;
        PlatformLog::LogFormat(ELogType::WARNING, "AppLovinAdsWrapper -> OnRewardedAdFailedEvent -> adUnitId = {0} error = {1}",
            unit, code);
        // The true flag makes Reload choose LoadRewardedAd once the wait is over.
        ScheduleReload(unit, true, RetryDelaySeconds(attempt));
        OnRewardedLoadFailed(ErrorOf(code));
    };
    c.onRewardedFailedToDisplay = [this](const std::string& unit, int code) {
        PlatformLog::LogFormat(ELogType::ERROR,
            "AppLovinAdsWrapper -> OnRewardedAdFailedToDisplayEvent -> adUnitId = {0} error = {1}", unit, code);
        _sdk->LoadRewardedAd(unit);
        OnRewardedDisplayFailed(_currentRewardedPlacement, ErrorOf(code));
    };
    c.onRewardedDisplayed = [this](const std::string& unit) {
        PlatformLog::LogFormat(ELogType::LOG, "AppLovinAdsWrapper -> OnRewardedAdDisplayedEvent -> adUnitId = {0}", unit);
        OnRewardedDisplayed(_currentRewardedPlacement);
    };
    c.onRewardedClicked = [this](const std::string& unit) {
        PlatformLog::LogFormat(ELogType::LOG, "AppLovinAdsWrapper -> OnRewardedAdClickedEvent -> adUnitId = {0}", unit);
        OnRewardedClicked(_currentRewardedPlacement);
    };
    c.onRewardedHidden = [this](const std::string& unit) {
        PlatformLog::LogFormat(ELogType::LOG, "AppLovinAdsWrapper -> OnRewardedAdDismissedEvent -> adUnitId = {0}", unit);
        _sdk->LoadRewardedAd(unit);
        OnRewardedClosed(_currentRewardedPlacement);
    };
    // Earning and closing are separate events, and onRewardedHidden grants nothing. Listeners
    // receive the amount; the label goes only to the log.
    c.onRewardedReceivedReward = [this](const std::string& unit, const std::string& label, int amount) {
        PlatformLog::LogFormat(ELogType::LOG, "AppLovinAdsWrapper -> OnRewardedAdReceivedRewardEvent -> adUnitId = {0} reward = {1}",
            unit, label + " " + std::to_string(amount));
        OnRewardedCompleted(_currentRewardedPlacement, amount);
    };
    _sdk->LoadRewardedAd(_adsConfigs->GetRewardedAdUnitId());
}

// Registers the banner handlers and creates the banner that ShowBannerAd later puts on screen.
// Unlike the full-screen kinds, a failed load is only reported here, with no retry count and no
// scheduled reload.
void AppLovinAdsWrapper::InitializeBannerAds()
{
    if (!_adsConfigs->IsBannerEnable()) {
        PlatformLog::LogFormat(ELogType::WARNING, "AppLovinAdsWrapper -> InitializeBannerAds -> isEnable = {0}", false);
        return;
    }
    Sdk::MaxSdk::Callbacks& c = _sdk->GetCallbacks();
    c.onBannerLoaded = [this](const std::string& unit) {
        PlatformLog::LogFormat(ELogType::LOG, "AppLovinAdsWrapper -> OnBannerAdLoadedEvent -> adUnitId = {0}", unit);
        OnBannerAdLoaded();
    };
    c.onBannerLoadFailed = [this](const std::string& unit, int code) {
        PlatformLog::LogFormat(ELogType::WARNING,
            "AppLovinAdsWrapper -> OnBannerAdLoadFailedEvent -> adUnitId = {0} errorCode = {1}", unit, code);
        OnBannerAdLoadFailed(ErrorOf(code));
    };
    c.onBannerExpanded = [this](const std::string& unit) {
        PlatformLog::LogFormat(ELogType::LOG, "AppLovinAdsWrapper -> OnBannerAdExpandedEvent -> adUnitId = {0}", unit);
        OnBannerAdExpanded();
    };
    c.onBannerClicked = [this](const std::string& unit) {
        PlatformLog::LogFormat(ELogType::LOG, "AppLovinAdsWrapper -> OnBannerAdClickedEvent -> adUnitId = {0}", unit);
        // Read at the moment of the click, so it is NONE before the first ShowBannerAd and after
        // HideBannerAd.
        OnBannerAdClicked(_currentBannerPlacement);
    };
    // BaseAdsWrapper has no raise method for collapsing, so this event ends in the log.
    c.onBannerCollapsed = [](const std::string& unit) {
        PlatformLog::LogFormat(ELogType::LOG, "AppLovinAdsWrapper -> OnBannerAdCollapsedEvent -> adUnitId = {0}", unit);
    };
    const std::string& unit = _adsConfigs->GetBannerAdUnitId();
    _sdk->CreateBanner(unit, _adsConfigs->GetBannerPosition());
    // Turns adaptive sizing off, which fits the fixed heights GetBannerHeight reports.
    _sdk->SetBannerExtraParameter(unit, "adaptive_banner", "false");
    _sdk->SetBannerBackgroundColor(unit, _adsConfigs->GetBannerBackColor());
}

// Carries the request from the SDK's thread to the main thread. The wrapper may be gone when the
// queue gets to it, so the lambda checks the life token before it uses this.
void AppLovinAdsWrapper::ScheduleReload(std::string adUnitId, bool rewarded, double delaySeconds)
{
    Tools::MainThreadDispatcher::Enqueue([life = LifeToken(), this, adUnitId = std::move(adUnitId), rewarded, delaySeconds] {
        if (life.expired()) {
            return;
        }
        Tools::RoutinesController::Instance().StartGlobalRoutine(ReloadRoutine(life, this, adUnitId, rewarded, delaySeconds));
    });
}

// Static, with parameters by value: the coroutine keeps its own copies through the wait, when the
// caller's string no longer exists. The token is checked again afterwards because self may have
// been destroyed meanwhile.
Engine::Routine AppLovinAdsWrapper::ReloadRoutine(std::weak_ptr<const void> life, AppLovinAdsWrapper* self,
    std::string adUnitId, bool rewarded, double delaySeconds)
{
    // Game time: the wait stands still while a full-screen ad or a pause stops the game.
    co_await Engine::Seconds(delaySeconds);
    if (!life.expired()) {
        self->Reload(adUnitId, rewarded);
    }
}

void AppLovinAdsWrapper::Reload(const std::string& adUnitId, bool rewarded)
{
    // Between Dispose and destruction the wrapper still exists without its SDK, and a wait that
    // ends then has nothing to load.
    if (!_sdk) {
        return;
    }
    if (rewarded) {
        _sdk->LoadRewardedAd(adUnitId);
    } else {
        _sdk->LoadInterstitial(adUnitId);
    }
}

// The placement plays no part, since one ad unit serves all interstitial placements.
bool AppLovinAdsWrapper::IsInterstitialReady(EAdPlacement /*placement*/)
{
    return _sdk != nullptr && _adsConfigs != nullptr && _sdk->IsInterstitialReady(_adsConfigs->GetInterstitialAdUnitId());
}

bool AppLovinAdsWrapper::ShowInterstitial(EAdPlacement placement)
{
    // The configuration must exist before the unit id is taken by reference; a missing SDK is
    // caught by the readiness check below.
    if (_adsConfigs == nullptr) {
        return false;
    }
    const std::string& unit = _adsConfigs->GetInterstitialAdUnitId();
    if (!IsInterstitialReady(placement)) {
        PlatformLog::LogFormat(ELogType::WARNING, "AppLovinAdsWrapper -> ShowInterstitial -> adUnitId = {0} error = {1}", unit,
            "Ad not ready");
        return false;
    }
    // Only a taken request changes the placement the ad on screen reports.
    _currentInterstitialPlacement = placement;
    PlatformLog::LogFormat(ELogType::LOG, "AppLovinAdsWrapper -> ShowInterstitial -> adUnitId = {0}", unit);
    // Called after the placement is stored, because the display events read it on the SDK's thread
    // and may come right away.
    _sdk->ShowInterstitial(unit);
    return true;
}

bool AppLovinAdsWrapper::IsRewardedAdReady(EAdPlacement /*placement*/)
{
    return _sdk != nullptr && _adsConfigs != nullptr && _sdk->IsRewardedAdReady(_adsConfigs->GetRewardedAdUnitId());
}

// Takes the same steps as ShowInterstitial. True means only that the SDK was asked; display,
// failure, reward and closing are reported later by the handlers.
bool AppLovinAdsWrapper::ShowRewardedAd(EAdPlacement placement)
{
    if (_adsConfigs == nullptr) {
        return false;
    }
    const std::string& unit = _adsConfigs->GetRewardedAdUnitId();
    if (!IsRewardedAdReady(placement)) {
        PlatformLog::LogFormat(ELogType::WARNING, "AppLovinAdsWrapper -> ShowRewardedAd -> adUnitId = {0} error = {1}", unit,
            "Ad not ready");
        return false;
    }
    // Only a taken request changes the placement the ad on screen reports.
    _currentRewardedPlacement = placement;
    PlatformLog::LogFormat(ELogType::LOG, "AppLovinAdsWrapper -> ShowRewardedAd -> adUnitId = {0}", unit);
    _sdk->ShowRewardedAd(unit);
    return true;
}

// NONE asks about a banner for any placement. While one is up, NONE and its own placement give
// true and a different placement gives false.
bool AppLovinAdsWrapper::IsBannerAdShowing(EAdPlacement placement)
{
    return _isBannerShowing && (placement == EAdPlacement::NONE || placement == _currentBannerPlacement.load());
}

// A visible banner is not handed over: a second call returns false and the first placement keeps
// it until HideBannerAd.
bool AppLovinAdsWrapper::ShowBannerAd(EAdPlacement placement)
{
    if (_isBannerShowing || _sdk == nullptr || _adsConfigs == nullptr) {
        return false;
    }
    const std::string& unit = _adsConfigs->GetBannerAdUnitId();
    PlatformLog::LogFormat(ELogType::LOG, "AppLovinAdsWrapper -> ShowBanner -> adUnitId = {0}", unit);
    _sdk->ShowBanner(unit);
    _isBannerShowing = true;
    _currentBannerPlacement = placement;
    OnBannerAdShowing(placement, true);
    return true;
}

bool AppLovinAdsWrapper::HideBannerAd(EAdPlacement placement)
{
    // Saved before the reset below, so that a call with NONE still reports the placement the
    // banner was shown for.
    const EAdPlacement shown = _currentBannerPlacement;
    if (!IsBannerAdShowing(placement) || _sdk == nullptr) {
        return false;
    }
    const std::string& unit = _adsConfigs->GetBannerAdUnitId();
    PlatformLog::LogFormat(ELogType::LOG, "AppLovinAdsWrapper -> HideBanner -> adUnitId = {0}", unit);
    _sdk->HideBanner(unit);
    // State is cleared before the notification, so a listener that queries the banner or shows a
    // new one finds none showing.
    _isBannerShowing = false;
    _currentBannerPlacement = EAdPlacement::NONE;
    OnBannerAdShowing(shown, false);
    return true;
}

int AppLovinAdsWrapper::GetBannerHeight()
{
    // The condition groups as (SDK present and tablet), so 50 is also the answer before the SDK
    // exists.
    return _sdk != nullptr && _sdk->IsTablet() ? 90 : 50;
}

} // namespace Quillmont::PulpBlitz::Game
