/*
 * Simulates an ad network: loads are delayed tasks on the worker, and shows are cards on the
 * test-ad overlay. A load marks its unit as loading and fixes the outcome from the mode; the
 * worker task later sets the ready flag and reports. A show uses up that flag, records the ad in
 * _showing and gives the overlay handlers that lead back to OnAdWatched, OnAdCloseClicked and
 * OnAdClicked, which queue their callbacks on the worker. _unitsMutex guards the units, which both
 * threads touch, while _showing stays out of the worker tasks.
 */
#include "sdk/ads/MaxSdk.h"

#include "sdk/ads/TestAdsOverlay.h"

namespace Quillmont::Sdk {

namespace {

/// Codes of the network's documentation.
constexpr int NoFillCode = 204;
constexpr int RenderFailedCode = -6;
constexpr int TimedOutCode = -102;
constexpr int LoadFailedCode = -5001;

/// Calls `callback` if it is set.
template <class Callback, class... Args>
void Call(const Callback& callback, const Args&... args)
{
    // Calling an empty std::function throws std::bad_function_call, so an unset callback is
    // skipped.
    if (callback) {
        callback(args...);
    }
}

} // namespace

MaxSdk::MaxSdk(EAdsMode mode)
    : _mode(mode)
{
}

MaxSdk::~MaxSdk()
{
    // The open card's handlers capture this object; closing the card makes the overlay drop them
    // before they dangle.
    if (_showing) {
        if (TestAdsOverlay* overlay = TestAdsOverlay::Current()) {
            overlay->Close();
        }
    }
}

int MaxSdk::LoadFailureCode(EAdsMode mode, int attempt)
{
    switch (mode) {
    case EAdsMode::FAIL:
        return LoadFailedCode;
    case EAdsMode::NOFILL:
        return NoFillCode;
    case EAdsMode::SLOW:
        // Attempts 0, 2 and 4 time out while 1, 3 and 5 fill, so a retry straight after a timeout
        // succeeds.
        return attempt % 2 == 0 ? TimedOutCode : 0;
    case EAdsMode::OK:
        break;
    }
    return 0;
}

// The delay depends on the mode alone: under SLOW a load that times out takes as long as one that
// fills.
double MaxSdk::LoadSecondsOf(int /*attempt*/) const
{
    switch (_mode) {
    case EAdsMode::SLOW:
        return SlowLoadSeconds;
    case EAdsMode::FAIL:
    case EAdsMode::NOFILL:
        return FailSeconds;
    case EAdsMode::OK:
        break;
    }
    return LoadSeconds;
}

void MaxSdk::InitializeSdk()
{
    _worker.PostToMainThread(InitializeSeconds, [this] {
        // Set before the callback, so a handler that asks IsInitialized already gets true.
        _initialized = true;
        Call(_callbacks.onSdkInitialized, MaxSdkConfiguration{});
    });
}

void MaxSdk::Load(const std::string& adUnitId, EKind kind)
{
    int attempt = 0;
    {
        std::lock_guard lock(_unitsMutex);
        Unit& unit = _units[adUnitId];
        // A request for a unit that is loading or still holds an ad is dropped: no callback comes
        // and no attempt is counted.
        if (unit.loading || unit.ready) {
            return;
        }
        unit.kind = kind;
        unit.loading = true;
        // The post-increment hands out 0 for the unit's first load; each unit counts its own
        // attempts.
        attempt = unit.attempts++;
    }
    const int code = LoadFailureCode(_mode, attempt);
    _worker.Post(LoadSecondsOf(attempt), [this, adUnitId, kind, code] {
        {
            std::lock_guard lock(_unitsMutex);
            Unit& unit = _units[adUnitId];
            unit.loading = false;
            unit.ready = code == 0;
        }
        // The lock is released by now. A callback may ask IsReady, which takes the same
        // non-recursive mutex and would deadlock if it were still held.
        if (code != 0) {
            Call(kind == EKind::INTERSTITIAL ? _callbacks.onInterstitialLoadFailed
                    : kind == EKind::REWARDED ? _callbacks.onRewardedLoadFailed
                                              : _callbacks.onBannerLoadFailed,
                adUnitId, code);
            return;
        }
        Call(kind == EKind::INTERSTITIAL ? _callbacks.onInterstitialLoaded
                : kind == EKind::REWARDED ? _callbacks.onRewardedLoaded
                                          : _callbacks.onBannerLoaded,
            adUnitId);
    });
}

bool MaxSdk::IsReady(const std::string& adUnitId, EKind kind) const
{
    std::lock_guard lock(_unitsMutex);
    auto found = _units.find(adUnitId);
    // The kind must match too: an id loaded as an interstitial is not ready as a rewarded ad.
    return found != _units.end() && found->second.kind == kind && found->second.ready;
}

void MaxSdk::Show(const std::string& adUnitId, EKind kind)
{
    const bool interstitial = kind == EKind::INTERSTITIAL;
    // Refers to a member of _callbacks, not to a local copy, so the queued task can still use it
    // after Show returns.
    const ErrorCallback& failed = interstitial ? _callbacks.onInterstitialFailedToDisplay : _callbacks.onRewardedFailedToDisplay;
    TestAdsOverlay* overlay = TestAdsOverlay::Current();
    bool ready = false;
    {
        std::lock_guard lock(_unitsMutex);
        auto found = _units.find(adUnitId);
        ready = found != _units.end() && found->second.kind == kind && found->second.ready;
        // The ad is used up only if it can really be shown; a show refused for lack of an overlay
        // or because another ad is up leaves it ready for later.
        if (ready && overlay != nullptr && !_showing) {
            found->second.ready = false; // an ad is shown once
        }
    }
    if (!ready || overlay == nullptr || _showing) {
        // The render code is kept for a loaded ad with no overlay. A unit that is not ready, or a
        // second show while an ad is up, gives -1.
        const int code = ready && overlay == nullptr ? RenderFailedCode : -1;
        _worker.Post(0.0, [&failed, adUnitId, code] { Call(failed, adUnitId, code); });
        return;
    }
    _showing = std::make_unique<Showing>(Showing{adUnitId, kind, false});
    overlay->Open(interstitial ? "Test interstitial" : "Test rewarded video",
        interstitial ? InterstitialSeconds : RewardedSeconds, interstitial ? "Ad over" : "Reward granted",
        {[this] { OnAdWatched(); }, [this] { OnAdCloseClicked(); }, [this] { OnAdClicked(); }});
    const UnitCallback& displayed = interstitial ? _callbacks.onInterstitialDisplayed : _callbacks.onRewardedDisplayed;
    _worker.Post(0.0, [&displayed, adUnitId] { Call(displayed, adUnitId); });
}

void MaxSdk::OnAdWatched()
{
    // The watched flag lets one showing grant its reward once, however often the overlay reports.
    if (!_showing || _showing->watched) {
        return;
    }
    _showing->watched = true;
    if (_showing->kind == EKind::REWARDED) {
        _worker.Post(0.0, [this, adUnitId = _showing->adUnitId] {
            Call(_callbacks.onRewardedReceivedReward, adUnitId, std::string("coins"), 1);
        });
    }
}

void MaxSdk::OnAdCloseClicked()
{
    if (!_showing) {
        return;
    }
    // Copied because the reset destroys the record, and the kind and id are still needed for the
    // hidden callback.
    const Showing showing = *_showing;
    // Cleared before the hidden callback is queued, so a show made in answer to it does not find
    // this ad still up.
    _showing.reset();
    if (TestAdsOverlay* overlay = TestAdsOverlay::Current()) {
        overlay->Close();
    }
    const UnitCallback& hidden
        = showing.kind == EKind::INTERSTITIAL ? _callbacks.onInterstitialHidden : _callbacks.onRewardedHidden;
    _worker.Post(0.0, [&hidden, adUnitId = showing.adUnitId] { Call(hidden, adUnitId); });
}

void MaxSdk::OnAdClicked()
{
    if (!_showing) {
        return;
    }
    const UnitCallback& clicked
        = _showing->kind == EKind::INTERSTITIAL ? _callbacks.onInterstitialClicked : _callbacks.onRewardedClicked;
    _worker.Post(0.0, [&clicked, adUnitId = _showing->adUnitId] { Call(clicked, adUnitId); });
}

void MaxSdk::LoadInterstitial(const std::string& adUnitId)
{
    Load(adUnitId, EKind::INTERSTITIAL);
}

bool MaxSdk::IsInterstitialReady(const std::string& adUnitId) const
{
    return IsReady(adUnitId, EKind::INTERSTITIAL);
}

void MaxSdk::ShowInterstitial(const std::string& adUnitId)
{
    Show(adUnitId, EKind::INTERSTITIAL);
}

void MaxSdk::LoadRewardedAd(const std::string& adUnitId)
{
    Load(adUnitId, EKind::REWARDED);
}

bool MaxSdk::IsRewardedAdReady(const std::string& adUnitId) const
{
    return IsReady(adUnitId, EKind::REWARDED);
}

void MaxSdk::ShowRewardedAd(const std::string& adUnitId)
{
    Show(adUnitId, EKind::REWARDED);
}

void MaxSdk::CreateBanner(const std::string& adUnitId, const std::string& /*position*/)
{
    // ShowBanner and HideBanner ignore any id but this one, so the banner has to be created before
    // it can be shown.
    _bannerUnit = adUnitId;
    Load(adUnitId, EKind::BANNER);
}

void MaxSdk::SetBannerExtraParameter(const std::string& /*adUnitId*/, const std::string& /*key*/,
    const std::string& /*value*/)
{
    // The stand-in's banner has one fixed size; nothing to adapt.
}

void MaxSdk::SetBannerBackgroundColor(const std::string& /*adUnitId*/, Engine::Color color)
{
    // Only stored here; a strip already on screen keeps its colour until the next ShowBanner.
    _bannerColor = color;
}

void MaxSdk::ShowBanner(const std::string& adUnitId)
{
    if (adUnitId != _bannerUnit) {
        return;
    }
    if (TestAdsOverlay* overlay = TestAdsOverlay::Current()) {
        overlay->ShowBanner(_bannerColor, BannerHeight);
    }
}

void MaxSdk::HideBanner(const std::string& adUnitId)
{
    if (adUnitId != _bannerUnit) {
        return;
    }
    if (TestAdsOverlay* overlay = TestAdsOverlay::Current()) {
        overlay->HideBanner();
    }
}

} // namespace Quillmont::Sdk
