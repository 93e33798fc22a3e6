#pragma once

#include "game/weapons/traps/BaseTrapButtonItem.h"

namespace Quillmont::PulpBlitz::Game {

/// The button of a trap in a level.
class TrapButtonItem : public BaseTrapButtonItem {};

} // namespace Quillmont::PulpBlitz::Game
