/*
 * Starts loading the following scene when the frame dispatcher raises its late start.
 */
#include "app/startup/InitializeController.h"

namespace Quillmont::Project::Game {

void InitializeController::Initialize(Tools::FrameLoopController& frameLoopController)
{
    // LoadScene starts its routine on this host and does nothing without it.
    _frameLoopController = &frameLoopController;
    _subscriptions.Subscribe(frameLoopController.onLateStart, this, &InitializeController::OnLateStart);
}

void InitializeController::OnLateStart()
{
    LoadNextScene(nullptr, nullptr);
}

void InitializeController::Dispose()
{
    _subscriptions.Clear();
}

} // namespace Quillmont::Project::Game
