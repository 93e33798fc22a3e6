/*
 * Queues analytics events until the bridge has started and has a listener, then passes them on in
 * the order they were sent. Starting flushes nothing by itself: the queue empties inside the next
 * `SendEvent` that finds both conditions met.
 */
#include "services/analytics/AnalyticsBridge.h"

#include "engine/log/PlatformLog.h"

namespace Quillmont::PulpBlitz::Game {

void AnalyticsBridge::Initialize()
{
    if (_isInitialized) {
        return;
    }
    // Set before the invoke, so a listener that sends an event from the callback finds the bridge
    // started.
    _isInitialized = true;
    onInitialize.Invoke(true);
}

void AnalyticsBridge::SendEvent(AnalyticsEventPtr eventData)
{
    if (eventData == nullptr || eventData->Event() == EAnalyticsEvent::NONE) {
        Engine::PlatformLog::LogFormat(Engine::ELogType::ERROR, "AnalyticsBridge -> SendEvent -> {0}", "EAnalyticsEvent.NONE");
        return;
    }
    // Runs before the choice to send or hold, so a held event is not prepared again when flushed.
    onPrepareSendEvent.Invoke(eventData);
    if (_isInitialized && onEvent.HasSubscribers()) {
        SendCachedEvents();
        PushEvent(eventData);
    } else {
        CacheEvent(std::move(eventData));
    }
}

void AnalyticsBridge::PushEvent(const AnalyticsEventPtr& eventData)
{
    Engine::PlatformLog::LogFormat(Engine::ELogType::LOG, "AnalyticsBridge -> PushEvent -> event = {0}", eventData->EventName());
    onEvent.Invoke(eventData);
}

void AnalyticsBridge::SendCachedEvents()
{
    // Moved to a local first, so a listener that sends during the loop can't change the container
    // being iterated.
    std::deque<AnalyticsEventPtr> cached = std::move(_cachedEvents);
    _cachedEvents.clear();
    for (const AnalyticsEventPtr& eventData : cached) {
        PushEvent(eventData);
    }
}

void AnalyticsBridge::CacheEvent(AnalyticsEventPtr eventData)
{
    // Info, not a warning: every run holds its first events back until consent is settled.
    Engine::PlatformLog::LogFormat(Engine::ELogType::LOG, "AnalyticsBridge -> CacheEvent -> event = {0}", eventData->EventName());
    _cachedEvents.push_back(std::move(eventData));
}

} // namespace Quillmont::PulpBlitz::Game
