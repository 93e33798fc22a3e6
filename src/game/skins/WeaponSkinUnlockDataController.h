#pragma once

#include "engine/di/InterfaceList.h"
#include "engine/object/Lifetime.h"
#include "game/skins/IWeaponSkinUnlockDataController.h"

namespace Quillmont::PulpBlitz::Game {

/// The unlock state in the preference store, under "player_weapons_unlock_value",
/// "player_weapons_unlocked" and "player_weapons_opened", each followed by "_<WEAPON>_<SKIN>"
/// ("player_weapons_unlocked_KNIFE_KNIFE_FORK"). Holds no state of its own. A plain object
/// made by the container; main thread only, with a current key-value store.
class WeaponSkinUnlockDataController : public IWeaponSkinUnlockDataController, public Engine::Lifetime {
public:
    using Interfaces = Engine::Di::InterfaceList<IWeaponSkinUnlockDataController>;

    [[nodiscard]] int GetWeaponSkinUnlockValue(EWeaponId weaponId, EWeaponSkinId skinId) const override;
    void SetWeaponSkinUnlockValue(EWeaponId weaponId, EWeaponSkinId skinId, int value) override;
    void IncWeaponSkinUnlockValue(EWeaponId weaponId, EWeaponSkinId skinId, int delta) override;
    void ResetWeaponSkinUnlockValue(EWeaponId weaponId, EWeaponSkinId skinId) override;
    [[nodiscard]] bool IsWeaponSkinUnlocked(EWeaponId weaponId, EWeaponSkinId skinId) const override;
    void SetWeaponSkinUnlocked(EWeaponId weaponId, EWeaponSkinId skinId, bool value) override;
    [[nodiscard]] bool IsWeaponSkinOpened(EWeaponId weaponId, EWeaponSkinId skinId) const override;
    void SetWeaponSkinOpened(EWeaponId weaponId, EWeaponSkinId skinId, bool value) override;
};

} // namespace Quillmont::PulpBlitz::Game
