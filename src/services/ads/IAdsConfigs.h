#pragma once

namespace Quillmont::PulpBlitz::Game {

/// The switches of the ad network's configuration: which kinds of ad the game uses at all.
class IAdsConfigs {
public:
    virtual ~IAdsConfigs() = default;
    [[nodiscard]] virtual bool IsInterstitialAdEnable() const = 0;
    [[nodiscard]] virtual bool IsRewardedAdEnable() const = 0;
    [[nodiscard]] virtual bool IsBannerEnable() const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
