/*
 * Turns application start-up and error logs into analytics events. Initialize sends the launch
 * event if analytics were injected and then logs the platform facts. HandleLog does nothing until
 * SubscribeLogs has hooked it to the log manager; it then forwards errors and exceptions and drops
 * other log types.
 */
#include "app/controllers/AppController.h"

#include "app/info/AppInfoReader.h"
#include "core/log/LogHandleManager.h"

namespace Quillmont::Project::Game {

void AppController::Initialize()
{
    ContainerSingleton::Initialize();
    if (_analytics != nullptr) {
        _analytics->app_launch();
    }
    AppInfoReader::PrintData();
}

void AppController::SubscribeLogs()
{
    // Unsubscribing first keeps a second call from leaving two registrations.
    UnsubscribeLogs();
    if (Tools::LogHandleManager* logs = Tools::LogHandleManager::Instance()) {
        logs->onHandleLog.Add(this, &AppController::HandleLog);
    }
}

void AppController::UnsubscribeLogs()
{
    if (Tools::LogHandleManager* logs = Tools::LogHandleManager::Instance()) {
        logs->onHandleLog.Remove(this, &AppController::HandleLog);
    }
}

void AppController::HandleLog(const std::string& condition, const std::string& /*stackTrace*/, Engine::ELogType type)
{
    if (_analytics == nullptr) {
        return;
    }
    if (type == Engine::ELogType::ERROR) {
        _analytics->app_error(condition);
    } else if (type == Engine::ELogType::EXCEPTION) {
        _analytics->app_exception(condition);
    }
}

} // namespace Quillmont::Project::Game
