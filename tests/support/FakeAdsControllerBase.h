#pragma once

#include "services/ads/IAdsController.h"

namespace Quillmont::PulpBlitz::Game {

/// An ads controller that has nothing to show; test fakes override the calls they script.
class FakeAdsControllerBase : public IAdsController {
public:
    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] const IAdsConfigs* GetAdsConfigs() const override { return nullptr; }
    [[nodiscard]] bool IsInterstitialReady(EAdPlacement /*placement*/) const override { return false; }
    bool ShowInterstitial(EAdPlacement /*placement*/, AdResultCallback /*callback*/) override { return false; }
    [[nodiscard]] bool IsRewardedAdReady(EAdPlacement /*placement*/) const override { return false; }
    bool ShowRewardedAd(EAdPlacement /*placement*/, AdResultCallback /*callback*/) override { return false; }
    [[nodiscard]] bool IsBannerAdShowing(EAdPlacement /*placement*/) const override { return false; }
    bool ShowBannerAd(EAdPlacement /*placement*/) override { return false; }
    bool HideBannerAd(EAdPlacement /*placement*/) override { return false; }
    [[nodiscard]] int GetBannerHeight() const override { return 0; }
};

} // namespace Quillmont::PulpBlitz::Game
