/*
 * Sits between an ad network wrapper and the game: subscribes to the wrapper's notifications,
 * renames them as typed ad events and queues them for the main thread. A show request stores its
 * callback under the ad type before the wrapper is asked. The matching result notification later
 * takes that callback out and queues it too. The callback map is the state shared between threads,
 * so the lock covers each access to it. The wrapper has to be set before the parameterless
 * Initialize runs, and Dispose undoes what that call subscribed.
 */
#include "services/ads/AdsBridge.h"

#include "core/threading/MainThreadDispatcher.h"
#include "engine/di/Container.h"
#include "engine/log/PlatformLog.h"
#include "services/ads/IAdsWrapper.h"

namespace Quillmont::PulpBlitz::Game {

namespace {

// Adds the handler and stores its undo in one step, so a subscription cannot be made without its
// removal. The undo holds the event by reference and the token by value, so the event must still
// exist when the undo runs.
template <class Event, class Owner, class Handler>
void SubscribeTo(Event& event, Owner* owner, Handler handler, std::vector<std::function<void()>>& unsubscribe)
{
    const auto token = event.Add(owner, std::move(handler));
    unsubscribe.emplace_back([&event, token] { event.Remove(token); });
}

} // namespace

void AdsBridge::Inject(Engine::Di::Resolver& resolver)
{
    Initialize(resolver.TryGet<IAdsWrapper>());
}

void AdsBridge::Initialize(IAdsWrapper* adsWrapper)
{
    _adsWrapper = adsWrapper;
}

// Subscribes first and asks IsInitialized last: a wrapper that was already running is still
// reported, and a start that finishes in between reaches the handler instead of being lost.
void AdsBridge::Initialize()
{
    if (_adsWrapper == nullptr) {
        onInitialized.Invoke(false);
        return;
    }
    IAdsWrapper& w = *_adsWrapper;
    auto& u = _unsubscribe;
    SubscribeTo(w.onInitialized, this, [this](bool success) { onInitialized.Invoke(success); }, u);
    SubscribeFullScreen(EAdType::INTERSTITIAL, w.onInterstitialLoaded, w.onInterstitialLoadFailed,
        w.onInterstitialDisplayed, w.onInterstitialDisplayFailed, w.onInterstitialClicked);
    SubscribeFullScreen(EAdType::REWARDED, w.onRewardedLoaded, w.onRewardedLoadFailed, w.onRewardedDisplayed,
        w.onRewardedDisplayFailed, w.onRewardedClicked);
    SubscribeTo(w.onInterstitialClosed, this, [this](EAdPlacement placement) { OnInterstitialClosed(placement); }, u);
    SubscribeTo(w.onRewardedClosed, this, [this](EAdPlacement placement) { OnRewardedClosed(placement); }, u);
    // The reward settles the request at once, without waiting for the close. The amount is not
    // passed on.
    SubscribeTo(w.onRewardedCompleted, this,
        [this](EAdPlacement placement, int /*amount*/) { CheckCallback(EAdType::REWARDED, placement, EAdResult::COMPLETED); }, u);
    SubscribeTo(w.onBannerAdShowing, this, [this](EAdPlacement placement, bool state) { OnBannerAdShowing(placement, state); }, u);
    SubscribeTo(w.onBannerAdLoadedEvent, this, [this] { RaiseLoaded(EAdType::BANNER); }, u);
    SubscribeTo(w.onBannerAdLoadFailed, this, [this](AdsErrorDataPtr error) { RaiseLoadFailed(EAdType::BANNER, error); }, u);
    SubscribeTo(w.onBannerAdClicked, this, [this](EAdPlacement placement) { RaiseClicked(EAdType::BANNER, placement); }, u);
    // Expanding a banner means nothing to the game, so that notification is not followed.
    if (w.IsInitialized()) {
        onInitialized.Invoke(true);
    }
}

void AdsBridge::Dispose()
{
    for (auto& undo : _unsubscribe) {
        undo();
    }
    // Emptying the list makes a second Dispose harmless, as no token is removed twice.
    _unsubscribe.clear();
}

bool AdsBridge::IsInitialized() const
{
    return _adsWrapper != nullptr && _adsWrapper->IsInitialized();
}

// Only the two full-screen types can be ready here; a banner falls to the default and gives false.
bool AdsBridge::IsAdReady(EAdType type, EAdPlacement placement) const
{
    if (!IsInitialized()) {
        return false;
    }
    switch (type) {
    case EAdType::INTERSTITIAL:
        return _adsWrapper->IsInterstitialReady(placement);
    case EAdType::REWARDED:
        return _adsWrapper->IsRewardedAdReady(placement);
    default:
        return false;
    }
}

// Returns whether the wrapper took the request; the outcome itself arrives later through
// CheckCallback. A type other than interstitial or rewarded leaves `accepted` false and is
// refused.
bool AdsBridge::ShowAd(EAdType type, EAdPlacement placement, ShowCallback callback)
{
    if (!IsInitialized()) {
        return false;
    }
    // Stored before the wrapper is called, because its notifications may come on another thread
    // and could look for the callback before the show call returns.
    AddCallback(type, std::move(callback));
    bool accepted = false;
    if (type == EAdType::INTERSTITIAL) {
        accepted = _adsWrapper->ShowInterstitial(placement);
    } else if (type == EAdType::REWARDED) {
        accepted = _adsWrapper->ShowRewardedAd(placement);
    }
    if (accepted) {
        return true;
    }
    // Withdraws the refused request. If it stayed, a later result of this type would run the
    // callback of a request already answered with false.
    RemoveCallback(type);
    return false;
}

bool AdsBridge::IsBannerAdShowing(EAdPlacement placement) const
{
    return IsInitialized() && _adsWrapper->IsBannerAdShowing(placement);
}

bool AdsBridge::ShowBannerAd(EAdPlacement placement)
{
    if (!IsInitialized()) {
        return false;
    }
    // Recorded before the wrapper answers, so GetBannerPlacement gives the placement last asked
    // for, not proof that a banner is up.
    _bannerPlacement = placement;
    return _adsWrapper->ShowBannerAd(placement);
}

bool AdsBridge::HideBannerAd(EAdPlacement placement)
{
    return IsInitialized() && _adsWrapper->HideBannerAd(placement);
}

int AdsBridge::GetBannerHeight() const
{
    return IsInitialized() ? _adsWrapper->GetBannerHeight() : 0;
}

void AdsBridge::AddCallback(EAdType type, ShowCallback callback)
{
    std::lock_guard lock(_threadLocker);
    // One slot per type: a new request replaces an unresolved one, whose callback is then not
    // called.
    _callbacks[type] = std::move(callback);
}

void AdsBridge::RemoveCallback(EAdType type)
{
    std::lock_guard lock(_threadLocker);
    _callbacks.erase(type);
}

// Finding and erasing happen under one lock, so two results racing for a request cannot both get
// it. For a rewarded ad that sends COMPLETED and then CLOSED, the first call takes the entry and
// queues the callback with COMPLETED; the second finds no entry and returns after logging.
void AdsBridge::CheckCallback(EAdType type, EAdPlacement placement, EAdResult result)
{
    Engine::PlatformLog::LogFormat(Engine::ELogType::LOG,
        "AdsBridge -> CheckCallback -> adType = {0} placement = '{1}' adResult = '{2}'", type, placement, result);
    ShowCallback callback;
    {
        std::lock_guard lock(_threadLocker);
        auto found = _callbacks.find(type);
        if (found == _callbacks.end()) {
            return;
        }
        callback = std::move(found->second);
        _callbacks.erase(found);
    }
    // The lock is already released here, so the callback may call ShowAd, which takes the same
    // non-recursive mutex. A request made with an empty callback is still used up, but queues
    // nothing.
    if (callback) {
        MainTreadInvoke([callback = std::move(callback), placement, result] { callback(placement, result); });
    }
}

// The queued actions capture a bare `this`, so the life token is taken now and tested just before
// the action runs. An empty action is dropped here, since calling an empty std::function throws.
void AdsBridge::MainTreadInvoke(std::function<void()> action)
{
    if (!action) {
        return;
    }
    Tools::MainThreadDispatcher::Enqueue([life = LifeToken(), action = std::move(action)] {
        if (!life.expired()) {
            action();
        }
    });
}

// One set of handlers serves both full-screen kinds, with `type` captured by value to tell them
// apart. Closing and rewards are left out because the two kinds handle them differently.
void AdsBridge::SubscribeFullScreen(EAdType type, IAdsWrapper::Notification<>& loaded,
    IAdsWrapper::Notification<AdsErrorDataPtr>& loadFailed, IAdsWrapper::Notification<EAdPlacement>& displayed,
    IAdsWrapper::Notification<EAdPlacement, AdsErrorDataPtr>& displayFailed, IAdsWrapper::Notification<EAdPlacement>& clicked)
{
    auto& u = _unsubscribe;
    SubscribeTo(loaded, this, [this, type] { RaiseLoaded(type); }, u);
    SubscribeTo(loadFailed, this, [this, type](AdsErrorDataPtr error) { RaiseLoadFailed(type, error); }, u);
    SubscribeTo(displayed, this,
        [this, type](EAdPlacement placement) { MainTreadInvoke([this, type, placement] { onAdDisplayed.Invoke(type, placement); }); },
        u);
    SubscribeTo(displayFailed, this,
        [this, type](EAdPlacement placement, AdsErrorDataPtr error) {
            // The event is queued before the result, so listeners of onAdDisplayFailed,
            // AdsController among them, have run before the requester's callback does.
            MainTreadInvoke([this, type, placement, error] { onAdDisplayFailed.Invoke(type, placement, error); });
            CheckCallback(type, placement, EAdResult::DISPLAY_FAILED);
        },
        u);
    SubscribeTo(clicked, this, [this, type](EAdPlacement placement) { RaiseClicked(type, placement); }, u);
}

void AdsBridge::RaiseLoaded(EAdType type)
{
    MainTreadInvoke([this, type] { onAdLoaded.Invoke(type); });
}

void AdsBridge::RaiseLoadFailed(EAdType type, AdsErrorDataPtr error)
{
    MainTreadInvoke([this, type, error] { onAdLoadFailed.Invoke(type, error); });
}

void AdsBridge::RaiseClicked(EAdType type, EAdPlacement placement)
{
    MainTreadInvoke([this, type, placement] { onAdClicked.Invoke(type, placement); });
}

// The order here decides what the game sees: the requester's callback is queued ahead of
// onAdClosed, so it runs while AdsController still holds game time stopped.
void AdsBridge::OnInterstitialClosed(EAdPlacement placement)
{
    // An interstitial has no reward: its close is its completion.
    CheckCallback(EAdType::INTERSTITIAL, placement, EAdResult::COMPLETED);
    MainTreadInvoke([this, placement] { onAdClosed.Invoke(EAdType::INTERSTITIAL, placement); });
    CheckCallback(EAdType::INTERSTITIAL, placement, EAdResult::CLOSED);
}

// Queues onAdClosed before the CLOSED result, the reverse of an interstitial. An ad closed without
// a reward therefore has game time released before its callback runs.
void AdsBridge::OnRewardedClosed(EAdPlacement placement)
{
    MainTreadInvoke([this, placement] { onAdClosed.Invoke(EAdType::REWARDED, placement); });
    // Finds nothing when the reward came first.
    CheckCallback(EAdType::REWARDED, placement, EAdResult::CLOSED);
}

void AdsBridge::OnBannerAdShowing(EAdPlacement placement, bool state)
{
    // One notification carries both directions: true becomes onAdDisplayed, false becomes
    // onAdClosed.
    if (state) {
        MainTreadInvoke([this, placement] { onAdDisplayed.Invoke(EAdType::BANNER, placement); });
        return;
    }
    MainTreadInvoke([this, placement] { onAdClosed.Invoke(EAdType::BANNER, placement); });
    CheckCallback(EAdType::BANNER, placement, EAdResult::CLOSED);
}

} // namespace Quillmont::PulpBlitz::Game
