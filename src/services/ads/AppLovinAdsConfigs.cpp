/*
 * Fills the ad network's configuration from code, through SetUnits, or from content, through
 * Visit. SetUnits takes the key and the unit ids; the banner's position and back color and the
 * enable switches keep their values.
 */
#include "services/ads/AppLovinAdsConfigs.h"

#include "engine/asset/Archive.h"

namespace Quillmont::PulpBlitz::Game {

void AppLovinAdsConfigs::SetUnits(std::string sdkKey, std::string interstitial, std::string rewarded, std::string banner)
{
    _sdkKey = std::move(sdkKey);
    _interstitialAdUnitId = std::move(interstitial);
    _rewardedAdUnitId = std::move(rewarded);
    _bannerAdUnitId = std::move(banner);
}

void AppLovinAdsConfigs::Visit(Engine::Archive& archive)
{
    // Covers the three enable switches; without it content could not turn an ad kind on.
    BaseAdsConfigs::Visit(archive);
    archive.Field("sdkKey", _sdkKey);
    archive.Field("interstitialAdUnitId", _interstitialAdUnitId);
    archive.Field("rewardedAdUnitId", _rewardedAdUnitId);
    archive.Field("bannerAdUnitId", _bannerAdUnitId);
    archive.Field("bannerPosition", _bannerPosition);
    archive.Field("bannerBackColor", _bannerBackColor);
}

} // namespace Quillmont::PulpBlitz::Game
