#include "sdk/analytics/FacebookSdk.h"

#include "sdk/analytics/AnalyticsFileSink.h"

#include <utility>

namespace Quillmont::Sdk {

void FacebookSdk::Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onVisibilityChanged)
{
    _onVisibilityChanged = std::move(onVisibilityChanged);
    _initialized = true;
    if (onInitComplete) {
        onInitComplete();
    }
}

void FacebookSdk::ActivateApp()
{
    AnalyticsFileSink::Append("facebook", {{"activateApp", true}});
}

void FacebookSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum, const nlohmann::json& parameters)
{
    nlohmann::json line = {{"event", name}, {"parameters", parameters}};
    if (valueToSum) {
        line["valueToSum"] = *valueToSum;
    }
    AnalyticsFileSink::Append("facebook", line);
}

void FacebookSdk::SetVisible(bool shown)
{
    if (_onVisibilityChanged) {
        _onVisibilityChanged(shown);
    }
}

} // namespace Quillmont::Sdk
