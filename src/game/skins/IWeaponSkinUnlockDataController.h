#pragma once

#include "game/skins/EWeaponSkinId.h"
#include "game/weapons/guns/EWeaponId.h"

namespace Quillmont::PulpBlitz::Game {

/// Per weapon and skin, the saved unlock progress and the unlocked and opened flags. Every write
/// saves at once. Main thread only.
class IWeaponSkinUnlockDataController {
public:
    virtual ~IWeaponSkinUnlockDataController() = default;

    /// Steps counted so far, 0 until one is counted.
    [[nodiscard]] virtual int GetWeaponSkinUnlockValue(EWeaponId weaponId, EWeaponSkinId skinId) const = 0;
    virtual void SetWeaponSkinUnlockValue(EWeaponId weaponId, EWeaponSkinId skinId, int value) = 0;
    /// Stores the current progress plus `delta`.
    virtual void IncWeaponSkinUnlockValue(EWeaponId weaponId, EWeaponSkinId skinId, int delta) = 0;
    virtual void ResetWeaponSkinUnlockValue(EWeaponId weaponId, EWeaponSkinId skinId) = 0;
    [[nodiscard]] virtual bool IsWeaponSkinUnlocked(EWeaponId weaponId, EWeaponSkinId skinId) const = 0;
    virtual void SetWeaponSkinUnlocked(EWeaponId weaponId, EWeaponSkinId skinId, bool value) = 0;
    [[nodiscard]] virtual bool IsWeaponSkinOpened(EWeaponId weaponId, EWeaponSkinId skinId) const = 0;
    virtual void SetWeaponSkinOpened(EWeaponId weaponId, EWeaponSkinId skinId, bool value) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
