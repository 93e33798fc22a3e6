/*
 * Appends each event as a line of JSON to its service's file, opening the file anew for every
 * call. The path is worked out each time, so a changed data folder takes effect at the next event.
 */
#include "sdk/analytics/AnalyticsFileSink.h"

#include "engine/log/PlatformLog.h"
#include "sdk/SdkSettings.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace Quillmont::Sdk {

std::string AnalyticsFileSink::FileOf(const std::string& service)
{
    const std::string& folder = SdkSettings::Current().dataDirectory;
    if (folder.empty()) {
        return {};
    }
    return (std::filesystem::path(folder) / "analytics" / (service + ".jsonl")).string();
}

void AnalyticsFileSink::Append(const std::string& service, const nlohmann::json& line)
{
    const std::string file = FileOf(service);
    if (file.empty()) {
        return;
    }
    // With an error code the call does not throw; a folder that could not be made shows up as a
    // failed stream below.
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), error);
    std::ofstream out(file, std::ios::app);
    out << line.dump() << '\n';
    if (!out) {
        static std::set<std::string> reported;
        // insert reports true only for a path not yet in the set.
        if (reported.insert(file).second) {
            Engine::PlatformLog::LogFormat(Engine::ELogType::WARNING, "AnalyticsFileSink -> Append -> cannot write {0}", file);
        }
    }
}

} // namespace Quillmont::Sdk
