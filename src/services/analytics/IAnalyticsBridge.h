#pragma once

#include "engine/object/Event.h"
#include "services/analytics/AnalyticsEventData.h"

namespace Quillmont::PulpBlitz::Game {

/// Where analytics controllers send their events: held back until analytics has started, then
/// passed to every service wrapper.
class IAnalyticsBridge {
public:
    virtual ~IAnalyticsBridge() = default;

    Engine::Event<bool> onInitialize;
    /// An event for the wrappers.
    Engine::Event<const AnalyticsEventPtr&> onEvent;
    /// Every accepted event, before it is sent or held back; listeners may add parameters.
    Engine::Event<const AnalyticsEventPtr&> onPrepareSendEvent;

    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void SendEvent(AnalyticsEventPtr eventData) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
