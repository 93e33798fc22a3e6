/*
 * Holds one switch per ad kind and answers the configuration interface from them, so a wrapper can
 * decide what to set up before it reads a unit id.
 */
#pragma once

#include "engine/asset/Asset.h"
#include "services/ads/IAdsConfigs.h"

namespace Quillmont::PulpBlitz::Game {

/// The enable switches every ad network's configuration asset has.
class BaseAdsConfigs : public Engine::Asset, public IAdsConfigs {
public:
    [[nodiscard]] bool IsInterstitialAdEnable() const override { return _isInterstitialAdEnable; }
    [[nodiscard]] bool IsRewardedAdEnable() const override { return _isRewardedAdEnable; }
    [[nodiscard]] bool IsBannerEnable() const override { return _isBannerEnable; }
    void SetEnables(bool interstitial, bool rewarded, bool banner);

    void Visit(Engine::Archive& archive) override;

private:
    // All three start off, so an ad kind runs only after content or SetEnables turns it on.
    bool _isInterstitialAdEnable = false;
    bool _isRewardedAdEnable = false;
    bool _isBannerEnable = false;
};

} // namespace Quillmont::PulpBlitz::Game
