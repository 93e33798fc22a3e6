/*
 * Relays each platform log message to the subscribers of onHandleLog, from Initialize until
 * Dispose.
 */
#include "core/log/LogHandleManager.h"

#include "engine/log/PlatformLog.h"

namespace Quillmont::Tools {

void LogHandleManager::Initialize()
{
    ContainerSingleton::Initialize();
    SubscribeLogs();
}

void LogHandleManager::Dispose()
{
    // PlatformLog::onMessage is static and can outlive this manager, so the subscription has to
    // end here.
    UnsubscribeLogs();
}

void LogHandleManager::SubscribeLogs()
{
    _subscriptions.Subscribe(Engine::PlatformLog::onMessage, this, &LogHandleManager::HandleLog);
}

void LogHandleManager::UnsubscribeLogs()
{
    _subscriptions.Unsubscribe(Engine::PlatformLog::onMessage, this, &LogHandleManager::HandleLog);
}

void LogHandleManager::HandleLog(const std::string& condition, const std::string& stackTrace, Engine::ELogType type)
{
    onHandleLog.Invoke(condition, stackTrace, type);
}

} // namespace Quillmont::Tools
