#pragma once

#include "core/singletons/ContainerSingleton.h"
#include "engine/di/Lifecycle.h"
#include "engine/log/ELogType.h"
#include "engine/object/Event.h"
#include "engine/object/Subscriptions.h"

#include <string>

namespace Quillmont::Tools {

/// Listens to everything that reaches the platform log and re-publishes each message, on the
/// main thread, so that other parts can forward errors.
class LogHandleManager : public ContainerSingleton<LogHandleManager>, public Engine::Di::IDisposable {
public:
    Engine::Event<const std::string&, const std::string&, Engine::ELogType> onHandleLog;

    void Initialize() override;
    void Dispose() override;
    void SubscribeLogs();
    void UnsubscribeLogs();
    void HandleLog(const std::string& condition, const std::string& stackTrace, Engine::ELogType type);

private:
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::Tools
