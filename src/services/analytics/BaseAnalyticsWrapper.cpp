/*
 * Carries events from the bridge to one service. Inject subscribes to the bridge, whose start
 * signal leads to InitializeWrapper; a subclass calls OnInitialized once its service can take
 * events. Until then OnEvent queues, and afterwards it empties the queue before sending the new
 * event, which keeps the order. Both sending paths go through TrySend, so an exception from the
 * service counts as a refusal.
 */
#include "services/analytics/BaseAnalyticsWrapper.h"

#include "engine/di/Container.h"
#include "engine/log/PlatformLog.h"
#include "services/analytics/IAnalyticsBridge.h"

#include <exception>

namespace Quillmont::PulpBlitz::Game {

using Engine::ELogType;
using Engine::PlatformLog;

void BaseAnalyticsWrapper::Inject(Engine::Di::Resolver& resolver)
{
    Initialize(resolver.Get<IAnalyticsBridge>());
    Initialize();
}

void BaseAnalyticsWrapper::Initialize(IAnalyticsBridge& bridge)
{
    // Both pointers name virtual methods, so a subclass's override is what runs.
    _subscriptions.Subscribe(bridge.onEvent, this, &BaseAnalyticsWrapper::OnEvent);
    _subscriptions.Subscribe(bridge.onInitialize, this, &BaseAnalyticsWrapper::OnInitializeBridge);
}

void BaseAnalyticsWrapper::Initialize()
{
    PlatformLog::LogFormat(ELogType::LOG, "{0} -> InitializeWrapper", GetWrapperName());
}

void BaseAnalyticsWrapper::OnInitializeBridge(bool /*success*/)
{
    // The flag is ignored: the service starts whether the bridge reports success or not.
    InitializeWrapper();
}

void BaseAnalyticsWrapper::InitializeWrapper()
{
    PlatformLog::LogFormat(ELogType::LOG, "{0} -> InitializeWrapper", GetWrapperName());
}

void BaseAnalyticsWrapper::OnInitialized()
{
    _isInitialized = true;
    PlatformLog::LogFormat(ELogType::LOG, "{0} -> OnInitialized", GetWrapperName());
}

void BaseAnalyticsWrapper::OnEvent(const AnalyticsEventPtr& eventData)
{
    if (!_isInitialized) {
        CacheEvent(eventData);
        PlatformLog::LogFormat(ELogType::LOG, "{0} -> OnEvent -> event = {1}", GetWrapperName(), eventData->EventName());
        return;
    }
    SendCachedEvents();
    if (TrySend(eventData)) {
        CheckCustomEventAction(eventData);
    }
}

void BaseAnalyticsWrapper::CacheEvent(const AnalyticsEventPtr& eventData)
{
    _cachedEvents.push_back(eventData);
    // Info, like the bridge's: a service that is still starting is no trouble.
    PlatformLog::LogFormat(ELogType::LOG, "{0} -> CacheEvent -> event = {1}", GetWrapperName(), eventData->EventName());
}

void BaseAnalyticsWrapper::SendCachedEvents()
{
    // The queue moves to a local first, so an event cached during the loop lands in the emptied
    // member and not in the list being walked. A refused event is not put back.
    std::deque<AnalyticsEventPtr> cached = std::move(_cachedEvents);
    _cachedEvents.clear();
    for (const AnalyticsEventPtr& eventData : cached) {
        TrySend(eventData);
    }
}

void BaseAnalyticsWrapper::CheckCustomEventAction(const AnalyticsEventPtr& eventData)
{
    auto found = _customActions.find(eventData->Event());
    if (found != _customActions.end() && found->second) {
        found->second(eventData);
    }
}

bool BaseAnalyticsWrapper::TrySend(const AnalyticsEventPtr& eventData)
{
    try {
        return SendEvent(eventData);
    } catch (const std::exception& error) {
        PlatformLog::LogFormat(ELogType::EXCEPTION, "{0} -> SendEvent -> {1}", GetWrapperName(), error.what());
        return false;
    }
}

nlohmann::json BaseAnalyticsWrapper::ToJson(const AnalyticsConvertedData& data)
{
    // Starting from an object makes an event without parameters `{}` and not `null`.
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [name, value] : data) {
        std::visit([&object, &name](const auto& v) { object[name] = v; }, value);
    }
    return object;
}

} // namespace Quillmont::PulpBlitz::Game
