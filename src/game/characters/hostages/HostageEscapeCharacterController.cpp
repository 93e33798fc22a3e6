/*
 * Connects a walking figure to its movement part: the two points are handed down to that part, and
 * its arrival event comes back up, where the figure ends its own walk and tells its subscribers.
 * The part getters cast what the base class holds and give nullptr for a missing or different
 * part, so callers test the result.
 */
#include "game/characters/hostages/HostageEscapeCharacterController.h"

#include "game/characters/hostages/HostageExitCharacterAnimatorController.h"
#include "game/characters/hostages/HostageExitCharacterMoveController.h"

namespace Quillmont::PulpBlitz::Game {

void HostageEscapeCharacterController::Initialize()
{
    // Subscribers are dropped here, so an owner has to subscribe after this call.
    onComeDestination.Clear();
    BaseCharacterController::Initialize();
    if (HostageExitCharacterMoveController* move = GetHostageCharacterMoveController()) {
        _subscriptions.Subscribe(move->onComeDestination, this, &HostageEscapeCharacterController::OnComeDestination);
    }
}

void HostageEscapeCharacterController::SetMovePoints(Engine::SceneObject* startPoint, Engine::SceneObject* targetPoint)
{
    if (HostageExitCharacterMoveController* move = GetHostageCharacterMoveController()) {
        move->SetMovePoints(startPoint, targetPoint);
    }
}

HostageExitCharacterMoveController* HostageEscapeCharacterController::GetHostageCharacterMoveController() const
{
    return dynamic_cast<HostageExitCharacterMoveController*>(GetMoveController());
}

HostageExitCharacterAnimatorController* HostageEscapeCharacterController::GetHostageCharacterAnimatorController() const
{
    return dynamic_cast<HostageExitCharacterAnimatorController*>(GetAnimatorController());
}

// Listeners are told last, when the figure is already off and hidden.
void HostageEscapeCharacterController::OnComeDestination(Engine::SceneObject& /*targetPoint*/)
{
    SetActive(false, false);
    SetVisible(false);
    onComeDestination.Invoke(*this);
}

} // namespace Quillmont::PulpBlitz::Game
