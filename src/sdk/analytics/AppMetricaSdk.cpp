#include "sdk/analytics/AppMetricaSdk.h"

#include "sdk/analytics/AnalyticsFileSink.h"

namespace Quillmont::Sdk {

void AppMetricaSdk::Awake()
{
    if (!_instance) {
        _instance = this;
    }
}

void AppMetricaSdk::Start()
{
    _activated = true;
    onActivation.Invoke();
}

void AppMetricaSdk::OnDestroy()
{
    if (_instance.Get() == this) {
        _instance = {};
    }
}

void AppMetricaSdk::ReportEvent(const std::string& name, const nlohmann::json& parameters)
{
    AnalyticsFileSink::Append("appmetrica", {{"event", name}, {"parameters", parameters}});
}

void AppMetricaSdk::ReportError(const std::string& group, const std::string& message, const std::string& stackTrace)
{
    AnalyticsFileSink::Append("appmetrica", {{"error", group}, {"message", message}, {"stackTrace", stackTrace}});
}

} // namespace Quillmont::Sdk
