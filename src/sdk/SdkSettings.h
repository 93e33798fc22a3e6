#pragma once

#include <string>

namespace Quillmont::Sdk {

/// How the ad network stand-in behaves: fills every request (`OK`), fails every load
/// (`FAIL`), answers loads after a long delay (`SLOW`) or has nothing to show (`NOFILL`).
enum class EAdsMode { OK, FAIL, SLOW, NOFILL };

/// What the run tells the service stand-ins: set once at start-up, on the main thread, before
/// any service starts; read by the services when they start.
struct SdkSettings {
    EAdsMode adsMode = EAdsMode::OK;
    /// Where remote settings are fetched from (http, https or file); empty: none is fetched.
    std::string remoteConfigUrl;
    /// Seconds a remote-settings fetch may take in all.
    double remoteConfigTimeoutSeconds = 10.0;
    /// Where the analytics stand-ins write their files; empty: nowhere.
    std::string dataDirectory;
    /// The window is up, so full-screen ads and the banner are drawn.
    bool hasWindow = false;

    /// The settings in force.
    static SdkSettings& Current();
};

} // namespace Quillmont::Sdk
