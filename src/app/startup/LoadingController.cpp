/*
 * Starts loading the next scene when the frame dispatcher starts, and passes the inherited
 * loader's progress on through `onProgress`. Listeners must subscribe before that start to see the
 * first values.
 */
#include "app/startup/LoadingController.h"

#include "core/log/LogManager.h"

namespace Quillmont::Project::Game {

void LoadingController::Initialize(Tools::FrameLoopController& frameLoopController)
{
    _frameLoopController = &frameLoopController;
    // Removing first keeps one subscription however often `Initialize` runs.
    _frameLoopController->onStart.Remove(this, &LoadingController::OnStart);
    _frameLoopController->onStart.Add(this, &LoadingController::OnStart);
}

void LoadingController::OnStart()
{
    LoadNextScene(nullptr, nullptr);
}

void LoadingController::Dispose()
{
    // The dispatcher may already be gone at disposal, so its presence is checked before it is
    // asked for.
    if (Tools::FrameLoopController::HasInstance()) {
        Tools::FrameLoopController::Instance().onStart.Remove(this, &LoadingController::OnStart);
    }
}

} // namespace Quillmont::Project::Game

namespace Quillmont::Project::Game {

void LoadingController::ReportProgress(float progress)
{
    Tools::LogManager::Loggger().Debug("LoadingController -> OnProgress -> progress = {0}", progress);
    onProgress.Invoke(progress);
}

} // namespace Quillmont::Project::Game
