/*
 * Creates the SDK object once, becomes ready on its activation and then passes it game events and
 * error-level log lines. Game events that come before activation wait in the base class queue,
 * while log lines that come then are dropped. The log listener has its own token, apart from
 * `_subscriptions`, so Dispose has to release both.
 */
#include "services/analytics/AppMetricaAnalyticsWrapper.h"

#include "engine/log/PlatformLog.h"
#include "services/analytics/SdkObject.h"

namespace Quillmont::PulpBlitz::Game {

void AppMetricaAnalyticsWrapper::InitializeWrapper()
{
    BaseAnalyticsWrapper::InitializeWrapper();
    if (!_sdk) {
        _sdk = CreateSdkObject<Sdk::AppMetricaSdk>(SdkTemplatePath);
    }
    if (Sdk::AppMetricaSdk* sdk = _sdk.Get()) {
        _subscriptions.Subscribe(sdk->onActivation, this, &AppMetricaAnalyticsWrapper::OnActivation);
        // An SDK that already has its activation config counts as ready at once, without waiting
        // for the event.
        if (sdk->HasActivationConfig()) {
            OnActivation();
        }
    }
    // The old token goes first, so that a second start doesn't leave two log listeners reporting
    // each error twice.
    Engine::PlatformLog::onMessage.Remove(_logToken);
    _logToken = Engine::PlatformLog::onMessage.Add(this,
        [this](const std::string& condition, const std::string& stackTrace, Engine::ELogType type) {
            OnLogMessage(condition, stackTrace, type);
        });
}

void AppMetricaAnalyticsWrapper::Dispose()
{
    Engine::PlatformLog::onMessage.Remove(_logToken);
    _logToken = 0;
    _subscriptions.Clear();
}

void AppMetricaAnalyticsWrapper::OnActivation()
{
    if (!IsInitialized()) {
        OnInitialized();
    }
}

void AppMetricaAnalyticsWrapper::OnLogMessage(const std::string& condition, const std::string& stackTrace,
    Engine::ELogType type)
{
    Sdk::AppMetricaSdk* sdk = _sdk.Get();
    if (!IsInitialized() || sdk == nullptr) {
        return;
    }
    if (type == Engine::ELogType::ERROR || type == Engine::ELogType::ASSERT || type == Engine::ELogType::EXCEPTION) {
        sdk->ReportError(condition, condition, stackTrace);
    }
}

bool AppMetricaAnalyticsWrapper::SendEvent(const AnalyticsEventPtr& eventData)
{
    Sdk::AppMetricaSdk* sdk = _sdk.Get();
    if (sdk == nullptr) {
        return false;
    }
    sdk->ReportEvent(eventData->EventName(), ToJson(eventData->GetConvertedData()));
    return true;
}

} // namespace Quillmont::PulpBlitz::Game
