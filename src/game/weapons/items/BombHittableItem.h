#pragma once

#include "game/weapons/items/BaseBombHittableItem.h"

namespace Quillmont::PulpBlitz::Game {

/// An explosive barrel.
class BombHittableItem : public BaseBombHittableItem {};

} // namespace Quillmont::PulpBlitz::Game
