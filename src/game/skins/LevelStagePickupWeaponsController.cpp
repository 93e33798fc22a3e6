/*
 * Switches the pick-ups off now and as their default, so restarts respect it.
 */
#include "game/skins/LevelStagePickupWeaponsController.h"

namespace Quillmont::PulpBlitz::Game {

void LevelStagePickupWeaponsController::Disable()
{
    SetActiveStateByDefault(false);
    SetActive(false, true);
}

} // namespace Quillmont::PulpBlitz::Game
