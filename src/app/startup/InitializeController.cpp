/*
 * Subscribes to the frame dispatcher's late start and then loads the next scene through the
 * inherited loader, with no callbacks. Disposal takes the subscription back.
 */
#include "app/startup/InitializeController.h"

namespace Quillmont::Project::Game {

void InitializeController::Initialize(Tools::FrameLoopController& frameLoopController)
{
    _frameLoopController = &frameLoopController;
    // Removing first keeps a repeated `Initialize` from loading the scene twice.
    _frameLoopController->onLateStart.Remove(this, &InitializeController::OnLateStart);
    _frameLoopController->onLateStart.Add(this, &InitializeController::OnLateStart);
}

void InitializeController::OnLateStart()
{
    LoadNextScene(nullptr, nullptr);
}

void InitializeController::Dispose()
{
    if (Tools::FrameLoopController::HasInstance()) {
        Tools::FrameLoopController::Instance().onLateStart.Remove(this, &InitializeController::OnLateStart);
    }
}

} // namespace Quillmont::Project::Game
