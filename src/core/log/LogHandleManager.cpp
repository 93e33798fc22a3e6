/*
 * Passes platform log messages on through its own event, from initialisation until disposal.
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
    UnsubscribeLogs();
}

void LogHandleManager::SubscribeLogs()
{
    // Drops any earlier subscription first, so calling this again after `Initialize` does not
    // publish each message twice.
    UnsubscribeLogs();
    Engine::PlatformLog::onMessage.Add(this, &LogHandleManager::HandleLog);
}

void LogHandleManager::UnsubscribeLogs()
{
    Engine::PlatformLog::onMessage.Remove(this, &LogHandleManager::HandleLog);
}

void LogHandleManager::HandleLog(const std::string& condition, const std::string& stackTrace, Engine::ELogType type)
{
    onHandleLog.Invoke(condition, stackTrace, type);
}

} // namespace Quillmont::Tools
