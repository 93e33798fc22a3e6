/*
 * Sets the three shared ad switches from code or from content, visiting the asset base before its
 * own fields.
 */
#include "services/ads/BaseAdsConfigs.h"

#include "engine/asset/Archive.h"

namespace Quillmont::PulpBlitz::Game {

void BaseAdsConfigs::SetEnables(bool interstitial, bool rewarded, bool banner)
{
    _isInterstitialAdEnable = interstitial;
    _isRewardedAdEnable = rewarded;
    _isBannerEnable = banner;
}

void BaseAdsConfigs::Visit(Engine::Archive& archive)
{
    Asset::Visit(archive);
    // These names are the keys in content, so renaming one detaches existing assets.
    archive.Field("isInterstitialAdEnable", _isInterstitialAdEnable);
    archive.Field("isRewardedAdEnable", _isRewardedAdEnable);
    archive.Field("isBannerEnable", _isBannerEnable);
}

} // namespace Quillmont::PulpBlitz::Game
