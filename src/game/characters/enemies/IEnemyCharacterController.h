#pragma once

#include "game/characters/puppet/IPuppetCharacterController.h"

namespace Quillmont::PulpBlitz::Game {

/// Marks a character as an enemy, for the stage's enemy list, the dead zones, the hit routing
/// and the player's kill prediction. Adds nothing to the puppet character.
class IEnemyCharacterController : public virtual IPuppetCharacterController {};

} // namespace Quillmont::PulpBlitz::Game
