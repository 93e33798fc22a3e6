#pragma once

#include "game/weapons/traps/BaseTrapItem.h"

namespace Quillmont::PulpBlitz::Game {

/// A trap in a level.
class TrapItem : public BaseTrapItem {};

} // namespace Quillmont::PulpBlitz::Game
