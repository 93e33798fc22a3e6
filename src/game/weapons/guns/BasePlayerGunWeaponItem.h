#pragma once

#include "game/weapons/guns/BaseGunWeaponItem.h"

namespace Quillmont::PulpBlitz::Game {

/// The gun item class of a generic player gun; it only marks which kind of gun a template is.
class BasePlayerGunWeaponItem : public BaseGunWeaponItem {};

} // namespace Quillmont::PulpBlitz::Game
