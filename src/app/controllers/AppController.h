#pragma once

#include "app/controllers/IAppAnalyticsEvents.h"
#include "core/singletons/ContainerSingleton.h"
#include "engine/di/Container.h"
#include "engine/di/Lifecycle.h"
#include "engine/log/ELogType.h"

#include <string>

namespace Quillmont::Project::Game {

/// Sends the launch event and logs the platform facts; can forward errors to analytics.
class AppController : public Tools::ContainerSingleton<AppController>, public Engine::Di::IDisposable {
public:
    void Inject(Engine::Di::Resolver& resolver) { _analytics = resolver.TryGet<IAppAnalyticsEvents>(); }

    void Initialize() override;
    void Dispose() override {}
    void SubscribeLogs();
    void UnsubscribeLogs();
    void HandleLog(const std::string& condition, const std::string& stackTrace, Engine::ELogType type);

private:
    IAppAnalyticsEvents* _analytics = nullptr;
};

} // namespace Quillmont::Project::Game
