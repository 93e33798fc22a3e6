#include "sdk/analytics/AppsFlyerSdk.h"

#include "sdk/analytics/AnalyticsFileSink.h"

namespace Quillmont::Sdk {

void AppsFlyerSdk::Awake()
{
    if (!_instance) {
        _instance = this;
    }
}

void AppsFlyerSdk::OnDestroy()
{
    if (_instance.Get() == this) {
        _instance = {};
    }
}

void AppsFlyerSdk::SendEvent(const std::string& name, const std::map<std::string, std::string>& parameters)
{
    AnalyticsFileSink::Append("appsflyer", {{"event", name}, {"parameters", parameters}});
}

} // namespace Quillmont::Sdk
