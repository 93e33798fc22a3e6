#include "app/startup/LoadingController.h"

namespace Quillmont::Project::Game {

void LoadingController::Initialize(Tools::FrameLoopController& frameLoopController)
{
    _frameLoopController = &frameLoopController;
    _frameLoopController->onStart.Remove(this, &LoadingController::OnStart);
    _frameLoopController->onStart.Add(this, &LoadingController::OnStart);
}

void LoadingController::OnStart()
{
    LoadNextScene(nullptr, nullptr);
}

void LoadingController::Dispose()
{
    if (Tools::FrameLoopController::HasInstance()) {
        Tools::FrameLoopController::Instance().onStart.Remove(this, &LoadingController::OnStart);
    }
}

} // namespace Quillmont::Project::Game
