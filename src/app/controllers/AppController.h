#pragma once

#include "services/analytics/IAppAnalyticsEvents.h"
#include "services/analytics/NullAppAnalyticsEvents.h"
#include "core/singletons/ContainerSingleton.h"
#include "engine/di/Container.h"
#include "engine/di/Lifecycle.h"
#include "engine/log/ELogType.h"
#include "engine/object/Subscriptions.h"

#include <string>

namespace Quillmont::Project::Game {

/// Sends the launch event and logs the platform facts; can forward errors to analytics.
class AppController : public Tools::ContainerSingleton<AppController>, public Engine::Di::IDisposable {
public:
    void Inject(Engine::Di::Resolver& resolver)
    {
        if (IAppAnalyticsEvents* analytics = resolver.TryGet<IAppAnalyticsEvents>()) {
            _analytics = analytics;
        }
    }

    void Initialize() override;
    /// Stops forwarding logs: the analytics go with the context.
    void Dispose() override { UnsubscribeLogs(); }
    /// Forwards the registered log manager's errors to analytics (once, however often called).
    void SubscribeLogs();
    void UnsubscribeLogs();
    void HandleLog(const std::string& condition, const std::string& stackTrace, Engine::ELogType type);

private:
    /// Never null: the null analytics until the container binds real ones.
    IAppAnalyticsEvents* _analytics = &NullAppAnalyticsEvents::Shared();
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::Project::Game
