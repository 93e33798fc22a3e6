/*
 * Sets the player's two end-of-level animator bools and clears both on each restart, full or not,
 * so a new attempt does not begin in an end pose.
 */
#include "game/characters/player/PlayerCharacterAnimatorController.h"

namespace Quillmont::PulpBlitz::Game {

void PlayerCharacterAnimatorController::Restart(bool full)
{
    BaseCharacterAnimatorController::Restart(full);
    SetBool(VictoryId, false);
    SetBool(DefeatId, false);
}

void PlayerCharacterAnimatorController::SetMoveVelocity() {}

void PlayerCharacterAnimatorController::SetVictoryState(bool value)
{
    SetBool(VictoryId, value);
}

void PlayerCharacterAnimatorController::SetDefeatState(bool value)
{
    SetBool(DefeatId, value);
}

} // namespace Quillmont::PulpBlitz::Game
