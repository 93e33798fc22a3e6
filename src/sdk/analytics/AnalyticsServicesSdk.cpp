/*
 * Turns the calls of four analytics services into JSON lines for AnalyticsFileSink, each service
 * under its own file name. The two components publish themselves as an instance on waking and
 * withdraw it when destroyed; the other two are plain objects that keep their own start-up state.
 */
#include "sdk/analytics/AnalyticsServicesSdk.h"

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
    // Set before the event, so listeners that check HasActivationConfig see it as active.
    _activated = true;
    onActivation.Invoke();
}

void AppMetricaSdk::OnDestroy()
{
    // A duplicate that never became the instance must not clear the reference to the one that did.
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

// Runs onInitComplete before returning, with the visibility callback already stored and
// IsInitialized already true.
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
    // The key is left out when no value is given, which keeps a missing value distinct from a
    // value of 0.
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

void EngineAnalyticsSdk::CustomEvent(const std::string& name, const nlohmann::json& parameters)
{
    // Events sent while this is false are dropped, not held back for later.
    if (IsSending()) {
        AnalyticsFileSink::Append("engine", {{"event", name}, {"parameters", parameters}});
    }
}

} // namespace Quillmont::Sdk
