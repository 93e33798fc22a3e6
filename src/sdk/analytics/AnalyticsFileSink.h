#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Quillmont::Sdk {

/// Where the analytics stand-ins deliver: one JSON object per line, one file per service,
/// `<data folder>/analytics/<service>.jsonl`. Nothing is written without a data folder. A
/// file that cannot be written is reported once to the log and the events are dropped, as a
/// service that cannot be reached drops them. Main thread only.
class AnalyticsFileSink {
public:
    AnalyticsFileSink() = delete;

    static void Append(const std::string& service, const nlohmann::json& line);
    /// The file of `service` in the current data folder (empty without one).
    [[nodiscard]] static std::string FileOf(const std::string& service);
};

} // namespace Quillmont::Sdk
