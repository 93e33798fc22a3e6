#pragma once

#include "engine/object/EnumNames.h"

#include <string>

namespace Quillmont::Engine {

enum class EReachability { NOT_REACHABLE, REACHABLE_VIA_CARRIER_DATA_NETWORK, REACHABLE_VIA_LOCAL_AREA_NETWORK };

template <>
struct EnumTraits<EReachability> {
    static constexpr std::array entries{
        std::pair{EReachability::NOT_REACHABLE, std::string_view("NotReachable")},
        std::pair{EReachability::REACHABLE_VIA_CARRIER_DATA_NETWORK, std::string_view("ReachableViaCarrierDataNetwork")},
        std::pair{EReachability::REACHABLE_VIA_LOCAL_AREA_NETWORK, std::string_view("ReachableViaLocalAreaNetwork")},
    };
};

/// Facts about the machine the game runs on, as far as a desktop build can tell them.
class DeviceInfo {
public:
    /// Local-area when some network interface other than loopback is up with an address.
    static EReachability InternetReachability();
    /// The system language by English name ("English", "German", ...), from the locale
    /// variables; "Unknown" when they say nothing.
    static std::string SystemLanguage();
    /// The per-user data folder ($XDG_DATA_HOME/pulpblitz or ~/.local/share/pulpblitz).
    static std::string DefaultDataDirectory();
    /// The per-user cache folder ($XDG_CACHE_HOME/pulpblitz or ~/.cache/pulpblitz).
    static std::string DefaultCacheDirectory();
};

} // namespace Quillmont::Engine
