#pragma once

#include "game/weapons/guns/BaseGunWeaponItem.h"

namespace Quillmont::PulpBlitz::Game {

/// The gun item class of knife skins; it only marks which kind of gun a template is.
class KnivesGunWeaponItem : public BaseGunWeaponItem {};

} // namespace Quillmont::PulpBlitz::Game
