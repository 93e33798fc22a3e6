/*
 * Stands between a network's callbacks and the game's listeners: a concrete wrapper calls a
 * protected raise method, and that method invokes the matching event. Its only state of its own is
 * the initialised flag, so the order of notifications is the order in which the concrete wrapper
 * raises them.
 */
#pragma once

#include "engine/object/Lifetime.h"
#include "services/ads/IAdsWrapper.h"

#include <atomic>
#include <string>

namespace Quillmont::PulpBlitz::Game {

/// What every network wrapper shares: its initialisation flag (readable from any thread) and
/// one raise operation per notification. Concrete wrappers answer the queries and requests.
class BaseAdsWrapper : public IAdsWrapper, public Engine::Lifetime {
public:
    // False until OnInitialized runs; nothing in this class sets it back.
    [[nodiscard]] bool IsInitialized() const override { return _isInitialized.load(); }

protected:
    /// The concrete class's name, for the start-up log line.
    [[nodiscard]] virtual std::string GetWrapperName() const = 0;

    /// Marks the wrapper initialised, logs "<class> -> OnInitialized" and raises
    /// `onInitialized(true)`.
    void OnInitialized();

    // Load events carry no placement, because a loaded ad belongs to no request until it is shown.
    void OnInterstitialLoaded() { onInterstitialLoaded.Invoke(); }
    void OnInterstitialLoadFailed(AdsErrorDataPtr error) { onInterstitialLoadFailed.Invoke(std::move(error)); }
    void OnInterstitialDisplayed(EAdPlacement placement) { onInterstitialDisplayed.Invoke(placement); }
    // The error is taken by value and moved on, which avoids another copy of the pointer here.
    void OnInterstitialDisplayFailed(EAdPlacement placement, AdsErrorDataPtr error)
    {
        onInterstitialDisplayFailed.Invoke(placement, std::move(error));
    }
    void OnInterstitialClosed(EAdPlacement placement) { onInterstitialClosed.Invoke(placement); }
    void OnInterstitialClicked(EAdPlacement placement) { onInterstitialClicked.Invoke(placement); }

    void OnRewardedLoaded() { onRewardedLoaded.Invoke(); }
    void OnRewardedLoadFailed(AdsErrorDataPtr error) { onRewardedLoadFailed.Invoke(std::move(error)); }
    void OnRewardedDisplayed(EAdPlacement placement) { onRewardedDisplayed.Invoke(placement); }
    void OnRewardedDisplayFailed(EAdPlacement placement, AdsErrorDataPtr error)
    {
        onRewardedDisplayFailed.Invoke(placement, std::move(error));
    }
    // Closing says nothing about a reward; that is reported by OnRewardedCompleted alone.
    void OnRewardedClosed(EAdPlacement placement) { onRewardedClosed.Invoke(placement); }
    void OnRewardedClicked(EAdPlacement placement) { onRewardedClicked.Invoke(placement); }
    void OnRewardedCompleted(EAdPlacement placement, int amount) { onRewardedCompleted.Invoke(placement, amount); }

    // One event serves both directions: state is true when the banner comes up and false when it
    // goes.
    void OnBannerAdShowing(EAdPlacement placement, bool state) { onBannerAdShowing.Invoke(placement, state); }
    void OnBannerAdLoaded() { onBannerAdLoadedEvent.Invoke(); }
    void OnBannerAdLoadFailed(AdsErrorDataPtr error) { onBannerAdLoadFailed.Invoke(std::move(error)); }
    void OnBannerAdExpanded() { onBannerAdExpanded.Invoke(); }
    void OnBannerAdClicked(EAdPlacement placement) { onBannerAdClicked.Invoke(placement); }

private:
    // Atomic because OnInitialized may run on a network's thread while other threads read the
    // flag.
    std::atomic<bool> _isInitialized = false;
};

} // namespace Quillmont::PulpBlitz::Game
