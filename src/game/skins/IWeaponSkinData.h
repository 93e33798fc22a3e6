#pragma once

#include "game/skins/EWeaponSkinId.h"
#include "game/skins/EWeaponSkinType.h"
#include "game/weapons/guns/EWeaponId.h"

namespace Quillmont::PulpBlitz::Game {

/// Which weapon a skin dresses, which skin it is and the store tab it sits in.
class IWeaponSkinData {
public:
    virtual ~IWeaponSkinData() = default;
    [[nodiscard]] virtual EWeaponId WeaponId() const = 0;
    [[nodiscard]] virtual EWeaponSkinId SkinId() const = 0;
    [[nodiscard]] virtual EWeaponSkinType SkinType() const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
