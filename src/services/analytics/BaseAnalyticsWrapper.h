#pragma once

#include "engine/object/Lifetime.h"
#include "engine/object/Subscriptions.h"
#include "services/analytics/AnalyticsEventData.h"

#include <deque>
#include <functional>
#include <map>
#include <string>

namespace Quillmont::Engine::Di {
class Resolver;
}

namespace Quillmont::PulpBlitz::Game {

class IAnalyticsBridge;

/// One analytics service behind the bridge.
class IAnalyticsWrapper {
public:
    virtual ~IAnalyticsWrapper() = default;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
};

/// What every analytics service wrapper shares: it starts its service when the bridge starts,
/// holds events back until the service is ready (they leave, oldest first, with the next event
/// after that) and converts each event to the service's form. A service that throws loses that
/// event only; the others still get it. Main thread only.
class BaseAnalyticsWrapper : public IAnalyticsWrapper, public Engine::Lifetime {
public:
    using CustomAction = std::function<void(const AnalyticsEventPtr&)>;

    /// Injection: `Initialize(bridge)`, then `Initialize()`.
    virtual void Inject(Engine::Di::Resolver& resolver);
    virtual void Initialize(IAnalyticsBridge& bridge);
    /// Logs "<class> -> InitializeWrapper".
    virtual void Initialize();

    [[nodiscard]] bool IsInitialized() const override { return _isInitialized; }
    [[nodiscard]] std::size_t CachedCount() const { return _cachedEvents.size(); }

    virtual void InitializeWrapper();
    virtual void OnInitializeBridge(bool success);
    virtual void OnEvent(const AnalyticsEventPtr& eventData);

protected:
    [[nodiscard]] virtual std::string GetWrapperName() const = 0;
    /// Hands the event to the service; false when it did not take it.
    virtual bool SendEvent(const AnalyticsEventPtr& eventData) = 0;
    /// Marks the service ready.
    virtual void OnInitialized();
    virtual void CacheEvent(const AnalyticsEventPtr& eventData);
    virtual void SendCachedEvents();
    virtual void CheckCustomEventAction(const AnalyticsEventPtr& eventData);
    /// Nothing registers any: the map stays empty.
    virtual void RegisterCustomEventActions() {}
    /// `SendEvent`, with an exception logged and taken as a refusal.
    bool TrySend(const AnalyticsEventPtr& eventData);
    /// The converted parameters as JSON for the stand-ins.
    [[nodiscard]] static nlohmann::json ToJson(const AnalyticsConvertedData& data);

    std::map<EAnalyticsEvent, CustomAction> _customActions;
    Engine::Subscriptions _subscriptions;

private:
    bool _isInitialized = false;
    std::deque<AnalyticsEventPtr> _cachedEvents;
};

} // namespace Quillmont::PulpBlitz::Game
