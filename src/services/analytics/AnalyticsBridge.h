#pragma once

#include "engine/di/InterfaceList.h"
#include "engine/object/Lifetime.h"
#include "services/analytics/IAnalyticsBridge.h"

#include <deque>

namespace Quillmont::PulpBlitz::Game {

/// Holds events back until it has started and some wrapper listens, then passes each to every
/// wrapper; events held back leave, oldest first, with the first event sent after that. Starts
/// once. Main thread (its start may come on the thread that opens the consent gate).
class AnalyticsBridge final : public IAnalyticsBridge, public Engine::Lifetime {
public:
    using Interfaces = Engine::Di::InterfaceList<IAnalyticsBridge>;

    [[nodiscard]] bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;
    /// Refuses (logs) an absent record or one whose event is `NONE`.
    void SendEvent(AnalyticsEventPtr eventData) override;

    [[nodiscard]] std::size_t CachedCount() const { return _cachedEvents.size(); }

private:
    void PushEvent(const AnalyticsEventPtr& eventData);
    void SendCachedEvents();
    void CacheEvent(AnalyticsEventPtr eventData);

    bool _isInitialized = false;
    std::deque<AnalyticsEventPtr> _cachedEvents;
};

} // namespace Quillmont::PulpBlitz::Game
