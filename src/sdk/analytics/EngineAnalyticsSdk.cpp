#include "sdk/analytics/EngineAnalyticsSdk.h"

#include "sdk/analytics/AnalyticsFileSink.h"

namespace Quillmont::Sdk {

void EngineAnalyticsSdk::CustomEvent(const std::string& name, const nlohmann::json& parameters)
{
    if (IsSending()) {
        AnalyticsFileSink::Append("engine", {{"event", name}, {"parameters", parameters}});
    }
}

} // namespace Quillmont::Sdk
