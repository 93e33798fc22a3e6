#pragma once

#include "game/weapons/guns/BaseGunWeaponItem.h"

namespace Quillmont::PulpBlitz::Game {

/// The gun item class of the freezeball launcher; it only marks which kind of gun a template is.
class FreezeballsGunWeaponItem : public BaseGunWeaponItem {};

} // namespace Quillmont::PulpBlitz::Game
