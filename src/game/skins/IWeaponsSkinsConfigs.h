#pragma once

#include "game/weapons/guns/EWeaponId.h"

namespace Quillmont::PulpBlitz::Game {

class IWeaponSkinsConfigs;

/// Every weapon's skin catalogue. Main thread only.
class IWeaponsSkinsConfigs {
public:
    virtual ~IWeaponsSkinsConfigs() = default;
    /// The catalogue of `weaponId`, or nullptr.
    [[nodiscard]] virtual const IWeaponSkinsConfigs* GetItemConfig(EWeaponId weaponId) const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
