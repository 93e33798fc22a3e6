#pragma once

#include "game/characters/base/ICharacterController.h"

namespace Quillmont::PulpBlitz::Game {

/// A character whose animated skeleton is followed by a physical copy (enemies, hostages,
/// bosses): it can be knocked loose, gets up by itself and collapses as a ragdoll when it
/// dies. Adds nothing to the character; the hit reactions use it to tell such characters
/// apart. Main thread only.
class IPuppetCharacterController : public virtual ICharacterController {};

} // namespace Quillmont::PulpBlitz::Game
