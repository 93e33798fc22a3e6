#pragma once

#include "game/characters/base/ICharacterController.h"

namespace Quillmont::PulpBlitz::Game {

/// Marks a character as an enemy, for the stage's enemy list, the dead zones, the hit routing
/// and the player's kill prediction. Adds nothing to the character.
class IEnemyCharacterController : public virtual ICharacterController {};

} // namespace Quillmont::PulpBlitz::Game
