#pragma once

#include "engine/math/Math.h"
#include "services/ads/BaseAdsConfigs.h"

#include <string>

namespace Quillmont::PulpBlitz::Game {

/// The ad network's configuration asset ("type": "AppLovinAdsConfigs"): the SDK key, the ad
/// unit of each kind with its switch, and where and on what the banner sits.
///
///     {"type": "AppLovinAdsConfigs", "sdkKey": "...", "isInterstitialAdEnable": true,
///      "interstitialAdUnitId": "...", "isRewardedAdEnable": true, "rewardedAdUnitId": "...",
///      "isBannerEnable": true, "bannerAdUnitId": "...", "bannerPosition": "BottomCenter",
///      "bannerBackColor": [1, 1, 1, 1]}
///
/// The SDK key identifies the game's account; it is never written to a log.
class AppLovinAdsConfigs : public BaseAdsConfigs {
public:
    [[nodiscard]] const std::string& GetSdkKey() const { return _sdkKey; }
    [[nodiscard]] const std::string& GetInterstitialAdUnitId() const { return _interstitialAdUnitId; }
    [[nodiscard]] const std::string& GetRewardedAdUnitId() const { return _rewardedAdUnitId; }
    [[nodiscard]] const std::string& GetBannerAdUnitId() const { return _bannerAdUnitId; }
    [[nodiscard]] const std::string& GetBannerPosition() const { return _bannerPosition; }
    [[nodiscard]] const Engine::Color& GetBannerBackColor() const { return _bannerBackColor; }
    void SetUnits(std::string sdkKey, std::string interstitial, std::string rewarded, std::string banner);

    void Visit(Engine::Archive& archive) override;

private:
    std::string _sdkKey;
    std::string _interstitialAdUnitId;
    std::string _rewardedAdUnitId;
    std::string _bannerAdUnitId;
    std::string _bannerPosition = "BottomCenter";
    Engine::Color _bannerBackColor{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace Quillmont::PulpBlitz::Game
