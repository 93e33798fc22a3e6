#pragma once

#include "services/ads/AdsErrorData.h"

namespace Quillmont::PulpBlitz::Game {

/// The ad network's error codes with their documented meaning; an unknown code is "UNKNOWN".
class AppLovinAdsErrorData : public AdsErrorData {
public:
    explicit AppLovinAdsErrorData(int code);
    AppLovinAdsErrorData(int code, std::string description);

    [[nodiscard]] static std::string DescriptionOf(int code);
};

} // namespace Quillmont::PulpBlitz::Game
