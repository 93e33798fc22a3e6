/*
 * Holds the hostage's two outcomes as animator bools, which stay set until changed; `Restart`
 * therefore clears both, so a replayed hostage does not begin in a finished state.
 */
#include "game/characters/hostages/HostageCharacterAnimatorController.h"

namespace Quillmont::PulpBlitz::Game {

void HostageCharacterAnimatorController::Restart(bool full)
{
    BasePuppetCharacterAnimatorController::Restart(full);
    SetBool(VictoryId, false);
    SetBool(DefeatId, false);
}

void HostageCharacterAnimatorController::SetVictoryState(bool value)
{
    SetBool(VictoryId, value);
}

void HostageCharacterAnimatorController::SetDefeatState(bool value)
{
    SetBool(DefeatId, value);
}

} // namespace Quillmont::PulpBlitz::Game
