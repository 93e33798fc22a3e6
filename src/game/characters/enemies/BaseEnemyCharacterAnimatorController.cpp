/*
 * Links an enemy's attack logic to its animator: the attack trigger goes in, and named clip events
 * come back out as callbacks.
 */
#include "game/characters/enemies/BaseEnemyCharacterAnimatorController.h"

namespace Quillmont::PulpBlitz::Game {

void BaseEnemyCharacterAnimatorController::Initialize()
{
    // Handlers added before this call are lost, so listeners have to subscribe after it.
    onAttackCallback.Clear();
    onReloadCallback.Clear();
    onStandUpCallback.Clear();
    BasePuppetCharacterAnimatorController::Initialize();
}

void BaseEnemyCharacterAnimatorController::Restart(bool full)
{
    BasePuppetCharacterAnimatorController::Restart(full);
    // An attack asked for before the restart must not carry over.
    SetTrigger(AttackId, false);
}

void BaseEnemyCharacterAnimatorController::OnAnimatorStringCallback(const std::string& data)
{
    if (data == "attack") {
        onAttackCallback.Invoke();
    } else if (data == "reload") {
        onReloadCallback.Invoke();
    }
}

void BaseEnemyCharacterAnimatorController::SetAttackState(bool value)
{
    SetTrigger(AttackId, value);
}

} // namespace Quillmont::PulpBlitz::Game
