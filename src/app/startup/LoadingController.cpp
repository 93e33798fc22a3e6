/*
 * Loads the following scene when the frame dispatcher raises its start, and passes the load's
 * progress on as an event.
 */
#include "app/startup/LoadingController.h"

#include "core/log/LogManager.h"

namespace Quillmont::Project::Game {

void LoadingController::Initialize(Tools::FrameLoopController& frameLoopController)
{
    _frameLoopController = &frameLoopController;
    _subscriptions.Subscribe(frameLoopController.onStart, this, &LoadingController::OnStart);
}

void LoadingController::OnStart()
{
    LoadNextScene(nullptr, nullptr);
}

void LoadingController::Dispose()
{
    _subscriptions.Clear();
}

} // namespace Quillmont::Project::Game

namespace Quillmont::Project::Game {

// LoadSceneRoutine calls this override with each progress step, so onProgress listeners can follow
// the load without knowing the loader.
void LoadingController::ReportProgress(float progress)
{
    Tools::LogManager::Loggger().Debug("LoadingController -> OnProgress -> progress = {0}", progress);
    onProgress.Invoke(progress);
}

} // namespace Quillmont::Project::Game
