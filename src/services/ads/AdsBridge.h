#pragma once

#include "engine/di/InterfaceList.h"
#include "engine/di/Lifecycle.h"
#include "engine/object/Lifetime.h"
#include "services/ads/IAdsBridge.h"
#include "services/ads/IAdsWrapper.h"

#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace Quillmont::Engine::Di {
class Resolver;
}

namespace Quillmont::PulpBlitz::Game {

/// Turns a network wrapper's per-kind notifications, which may come on any thread, into the
/// typed ad events, and matches results to show requests: one pending callback per ad type,
/// guarded by a lock, resolved at most once. Every event but `onInitialized` and every result
/// reach the main thread through the main-thread dispatcher, in the order the notifications
/// came. Without a wrapper it reports `onInitialized(false)` and answers every query with false
/// or 0. Queries and show requests come from the main thread.
///
/// The wrapper must stop its threads before the bridge is freed (it is disposed first, being
/// bound after the bridge); work already queued for a freed bridge is dropped.
class AdsBridge : public IAdsBridge, public Engine::Di::IInitializable, public Engine::Di::IDisposable,
                  public Engine::Lifetime {
public:
    using Interfaces = Engine::Di::InterfaceList<IAdsBridge>;

    void Inject(Engine::Di::Resolver& resolver);
    /// The wrapper to bridge; null for none. Not owned; it must outlive the bridge's use.
    void Initialize(IAdsWrapper* adsWrapper);
    /// Subscribes to the wrapper and reports its start-up (see the class comment).
    void Initialize() override;
    /// Stops listening to the wrapper.
    void Dispose() override;

    [[nodiscard]] bool IsInitialized() const override;
    [[nodiscard]] bool IsAdReady(EAdType type, EAdPlacement placement) const override;
    bool ShowAd(EAdType type, EAdPlacement placement, ShowCallback callback) override;
    [[nodiscard]] EAdPlacement GetBannerPlacement() const override { return _bannerPlacement; }
    [[nodiscard]] bool IsBannerAdShowing(EAdPlacement placement) const override;
    bool ShowBannerAd(EAdPlacement placement) override;
    bool HideBannerAd(EAdPlacement placement) override;
    [[nodiscard]] int GetBannerHeight() const override;

    /// Resolves the pending request of `type` with `result`, on the main thread; a result
    /// without a pending request is only logged. Any thread.
    void CheckCallback(EAdType type, EAdPlacement placement, EAdResult result);

private:
    void AddCallback(EAdType type, ShowCallback callback);
    void RemoveCallback(EAdType type);
    /// Queues `action` for the main thread; dropped if this bridge is gone by then.
    void MainTreadInvoke(std::function<void()> action);

    /// The notifications interstitials and rewarded ads share, raised as events of `type`.
    void SubscribeFullScreen(EAdType type, IAdsWrapper::Notification<>& loaded,
        IAdsWrapper::Notification<AdsErrorDataPtr>& loadFailed, IAdsWrapper::Notification<EAdPlacement>& displayed,
        IAdsWrapper::Notification<EAdPlacement, AdsErrorDataPtr>& displayFailed,
        IAdsWrapper::Notification<EAdPlacement>& clicked);
    void RaiseLoaded(EAdType type);
    void RaiseLoadFailed(EAdType type, AdsErrorDataPtr error);
    void RaiseClicked(EAdType type, EAdPlacement placement);
    void OnInterstitialClosed(EAdPlacement placement);
    void OnRewardedClosed(EAdPlacement placement);
    void OnBannerAdShowing(EAdPlacement placement, bool state);

    IAdsWrapper* _adsWrapper = nullptr;
    std::mutex _threadLocker;
    std::map<EAdType, ShowCallback> _callbacks;
    EAdPlacement _bannerPlacement = EAdPlacement::NONE;
    /// Undo for every wrapper subscription, run at disposal.
    std::vector<std::function<void()>> _unsubscribe;
};

} // namespace Quillmont::PulpBlitz::Game
