/*
 * Turns a numeric error from the ad network into an AdsErrorData with readable text. The
 * one-argument constructor looks the text up by code; the other keeps the text its caller
 * supplies.
 */
#include "services/ads/AppLovinAdsErrorData.h"

#include <array>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

// DescriptionOf is static, so it can run here before the base part is constructed.
AppLovinAdsErrorData::AppLovinAdsErrorData(int code)
    : AdsErrorData(code, DescriptionOf(code))
{
}

AppLovinAdsErrorData::AppLovinAdsErrorData(int code, std::string description)
    : AdsErrorData(code, std::move(description))
{
}

std::string AppLovinAdsErrorData::DescriptionOf(int code)
{
    // The size must equal the number of rows. A larger one would add {0, nullptr} rows, and code 0
    // would then build a string from a null pointer.
    static constexpr std::array<std::pair<int, const char*>, 19> Descriptions{{
        {-1, "An unspecified error occurred in one of the mediated network SDKs."},
        {204, "No ads are currently eligible for your device."},
        {-6, "The ad failed to render on screen."},
        {-100, "A generic input/output exception occurred; treated like no fill."},
        {-102, "The ad request timed out."},
        {-103, "The device is not connected to the internet."},
        {-200, "Caching a resource to the file system failed."},
        {-201, "Caching an image resource failed."},
        {-202, "Caching a video resource failed."},
        {-300, "A rewarded video was requested before one was available."},
        {-400, "An unknown server-side error occurred."},
        {-500, "The reward validation request timed out."},
        {-600, "The user left the ad before it was complete."},
        {-700, "An error occurred while rendering a native ad."},
        {-900, "A postback address to dispatch was empty."},
        {-2051, "The device is not on a working VPN connection."},
        {-5001, "The ad failed to load: no network could fill it."},
        {-5201, "The SDK is in an internal state error."},
        {-5601, "The provided activity was released while an expired ad was being reloaded."},
    }};
    // The first equal code wins: -102 stops at the fifth row with the timeout text, while 7 passes
    // all rows and falls through to the default.
    for (const auto& [known, description] : Descriptions) {
        if (known == code) {
            return description;
        }
    }
    return "UNKNOWN";
}

} // namespace Quillmont::PulpBlitz::Game
