/*
 * Answers questions about the machine from the system's network interface list and the process
 * environment. Apart from the fixed language table nothing is cached, so each call reads the
 * current state. The folder functions share one helper and only build a path; they do not create
 * the directory.
 */
#include "engine/platform/DeviceInfo.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>
#include <map>

namespace Quillmont::Engine {

EReachability DeviceInfo::InternetReachability()
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return EReachability::NOT_REACHABLE;
    }
    bool reachable = false;
    for (ifaddrs* entry = list; entry != nullptr && !reachable; entry = entry->ifa_next) {
        const bool up = (entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_RUNNING) != 0;
        const bool loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
        // One qualifying interface is enough, and the loop condition stops there. The address may
        // be null in an entry, hence the last test.
        reachable = up && !loopback && entry->ifa_addr != nullptr;
    }
    freeifaddrs(list);
    return reachable ? EReachability::REACHABLE_VIA_LOCAL_AREA_NETWORK : EReachability::NOT_REACHABLE;
}

std::string DeviceInfo::SystemLanguage()
{
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::string locale;
    for (const char* name : names) {
        // A variable that is set but blank counts as unset, so the next name is tried.
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
            locale = value;
            break;
        }
    }
    static const std::map<std::string, std::string> languages = {
        {"en", "English"}, {"de", "German"}, {"fr", "French"}, {"es", "Spanish"}, {"it", "Italian"},
        {"pt", "Portuguese"}, {"ru", "Russian"}, {"nl", "Dutch"}, {"pl", "Polish"}, {"tr", "Turkish"},
        {"ja", "Japanese"}, {"ko", "Korean"}, {"zh", "Chinese"}, {"uk", "Ukrainian"}, {"sv", "Swedish"}};
    // "de_DE.UTF-8" gives "de" and so "German"; "C" is shorter than two characters, is taken whole
    // and ends as "Unknown".
    const std::string code = locale.substr(0, 2);
    auto found = languages.find(code);
    return found == languages.end() ? "Unknown" : found->second;
}

namespace {
std::string UserFolder(const char* xdgVariable, const char* fallback)
{
    // Relative XDG paths are ignored, as they would depend on the working directory. With
    // HOME=/home/player and the fallback "/.cache" the result is /home/player/.cache/pulpblitz;
    // without HOME the path starts at /tmp.
    if (const char* xdg = std::getenv(xdgVariable); xdg != nullptr && *xdg == '/') {
        return std::string(xdg) + "/pulpblitz";
    }
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr && *home != '\0' ? home : "/tmp") + fallback + "/pulpblitz";
}
} // namespace

std::string DeviceInfo::DefaultDataDirectory()
{
    return UserFolder("XDG_DATA_HOME", "/.local/share");
}

std::string DeviceInfo::DefaultCacheDirectory()
{
    return UserFolder("XDG_CACHE_HOME", "/.cache");
}

} // namespace Quillmont::Engine
