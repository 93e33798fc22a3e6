/*
 * Reports the launch to analytics and logs the platform facts once at initialisation, and can pass
 * logged errors on to analytics. Forwarding starts only when SubscribeLogs is called, and Dispose
 * ends it.
 */
#include "app/controllers/AppController.h"

#include "app/info/AppInfoReader.h"
#include "core/log/LogHandleManager.h"

namespace Quillmont::Project::Game {

void AppController::Initialize()
{
    ContainerSingleton::Initialize();
    _analytics->app_launch();
    AppInfoReader::PrintData();
}

void AppController::SubscribeLogs()
{
    // Also leaves a log manager that is no longer the registered one.
    UnsubscribeLogs();
    // With no log manager registered nothing is subscribed, and a later call can try again.
    if (Tools::LogHandleManager* logs = Tools::LogHandleManager::Instance()) {
        _subscriptions.Subscribe(logs->onHandleLog, this, &AppController::HandleLog);
    }
}

void AppController::UnsubscribeLogs()
{
    _subscriptions.Clear();
}

void AppController::HandleLog(const std::string& condition, const std::string& /*stackTrace*/, Engine::ELogType type)
{
    // Other log types are dropped, and the stack trace is not sent.
    if (type == Engine::ELogType::ERROR) {
        _analytics->app_error(condition);
    } else if (type == Engine::ELogType::EXCEPTION) {
        _analytics->app_exception(condition);
    }
}

} // namespace Quillmont::Project::Game
