#pragma once

#include "engine/math/Math.h"
#include "sdk/SdkSettings.h"
#include "sdk/threading/SdkWorker.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Quillmont::Sdk {

/// Whether the user's region needs a consent dialog, as the network reports it at start-up.
enum class EConsentDialogState { Unknown = 0, Applies = 1, DoesNotApply = 2 };

struct MaxSdkConfiguration {
    EConsentDialogState consentDialogState = EConsentDialogState::DoesNotApply;
};

/// The ad-mediation stand-in, with the surface of the network's SDK: start-up, consent, one
/// interstitial and one rewarded ad unit loaded and shown by id, a banner. Callbacks come on the
/// network's own thread (an `SdkWorker`), except `onSdkInitialized`, which comes on the main
/// thread. Every callback names the ad unit; failures add a numeric code.
///
/// Behaviour by `EAdsMode`: `OK` loads each ad in `LoadSeconds`; `FAIL` fails every load with
/// -5001 (no network could fill) after `FailSeconds`; `NOFILL` answers every load with 204 (no
/// ad eligible); `SLOW` takes `SlowLoadSeconds` per load and times the first of every two loads
/// out with -102. The banner loads the same way.
///
/// A shown full-screen ad is drawn by the test-ad overlay (`TestAdsOverlay`): a card with a
/// countdown and a close button. A rewarded ad grants its reward when the countdown ends;
/// closed earlier it grants nothing. Without an overlay an ad cannot render and its show
/// fails to display with -6. The banner is the overlay's strip at the bottom. Main thread for
/// every call.
class MaxSdk {
public:
    static constexpr double InitializeSeconds = 0.1;
    static constexpr double LoadSeconds = 1.0;
    static constexpr double FailSeconds = 0.5;
    static constexpr double SlowLoadSeconds = 6.0;
    static constexpr double InterstitialSeconds = 3.0;
    static constexpr double RewardedSeconds = 5.0;
    static constexpr int BannerHeight = 50;

    using UnitCallback = std::function<void(const std::string& adUnitId)>;
    using ErrorCallback = std::function<void(const std::string& adUnitId, int errorCode)>;
    using RewardCallback = std::function<void(const std::string& adUnitId, const std::string& label, int amount)>;

    /// Set these before `InitializeSdk`; they are read from the network's thread afterwards.
    struct Callbacks {
        std::function<void(const MaxSdkConfiguration&)> onSdkInitialized;
        UnitCallback onInterstitialLoaded, onInterstitialDisplayed, onInterstitialClicked, onInterstitialHidden;
        ErrorCallback onInterstitialLoadFailed, onInterstitialFailedToDisplay;
        UnitCallback onRewardedLoaded, onRewardedDisplayed, onRewardedClicked, onRewardedHidden;
        ErrorCallback onRewardedLoadFailed, onRewardedFailedToDisplay;
        RewardCallback onRewardedReceivedReward;
        UnitCallback onBannerLoaded, onBannerExpanded, onBannerClicked, onBannerCollapsed;
        ErrorCallback onBannerLoadFailed;
    };

    explicit MaxSdk(EAdsMode mode);
    ~MaxSdk();
    MaxSdk(const MaxSdk&) = delete;
    MaxSdk& operator=(const MaxSdk&) = delete;

    Callbacks& GetCallbacks() { return _callbacks; }
    SdkWorker& GetWorker() { return _worker; }

    void SetSdkKey(std::string key) { _sdkKey = std::move(key); }
    void SetVerboseLogging(bool value) { _verbose = value; }
    void InitializeSdk();
    [[nodiscard]] bool IsInitialized() const { return _initialized; }
    void SetHasUserConsent(bool value) { _hasUserConsent = value; }
    [[nodiscard]] bool HasUserConsent() const { return _hasUserConsent; }
    [[nodiscard]] bool IsTablet() const { return false; }

    void LoadInterstitial(const std::string& adUnitId);
    [[nodiscard]] bool IsInterstitialReady(const std::string& adUnitId) const;
    void ShowInterstitial(const std::string& adUnitId);
    void LoadRewardedAd(const std::string& adUnitId);
    [[nodiscard]] bool IsRewardedAdReady(const std::string& adUnitId) const;
    void ShowRewardedAd(const std::string& adUnitId);

    void CreateBanner(const std::string& adUnitId, const std::string& position);
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value);
    void SetBannerBackgroundColor(const std::string& adUnitId, Engine::Color color);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);

    // The overlay's reports (main thread).
    /// The countdown of the ad on screen ended: a rewarded ad has been watched through.
    void OnAdWatched();
    /// The close button of the card was pressed.
    void OnAdCloseClicked();
    /// The card itself was tapped.
    void OnAdClicked();

    /// The mode's code for a failed load of attempt `attempt` (0-based), or 0 for a fill.
    [[nodiscard]] static int LoadFailureCode(EAdsMode mode, int attempt);

private:
    enum class EKind { INTERSTITIAL, REWARDED, BANNER };
    struct Unit {
        EKind kind = EKind::INTERSTITIAL;
        bool loading = false;
        bool ready = false;
        int attempts = 0;
    };
    struct Showing {
        std::string adUnitId;
        EKind kind = EKind::INTERSTITIAL;
        bool watched = false;
    };

    void Load(const std::string& adUnitId, EKind kind);
    void Show(const std::string& adUnitId, EKind kind);
    [[nodiscard]] bool IsReady(const std::string& adUnitId, EKind kind) const;
    [[nodiscard]] double LoadSecondsOf(int attempt) const;

    EAdsMode _mode;
    Callbacks _callbacks;
    std::string _sdkKey;
    bool _verbose = false;
    bool _initialized = false;
    bool _hasUserConsent = false;
    mutable std::mutex _unitsMutex;
    std::map<std::string, Unit> _units;
    std::unique_ptr<Showing> _showing;
    std::string _bannerUnit;
    Engine::Color _bannerColor{1.0f, 1.0f, 1.0f, 1.0f};
    /// Last member: its thread stops before anything it could touch goes.
    SdkWorker _worker;
};

} // namespace Quillmont::Sdk
