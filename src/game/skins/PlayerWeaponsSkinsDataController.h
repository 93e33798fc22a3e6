#pragma once

#include "engine/di/InterfaceList.h"
#include "engine/object/Lifetime.h"
#include "game/skins/IPlayerWeaponsSkinsDataController.h"

namespace Quillmont::PulpBlitz::Game {

/// The chosen skins in the preference store, one int per weapon under
/// "player_weapons_selected_id_<WEAPON>". Holds no state of its own. A plain object made by the
/// container; main thread only, with a current key-value store.
class PlayerWeaponsSkinsDataController : public IPlayerWeaponsSkinsDataController, public Engine::Lifetime {
public:
    using Interfaces = Engine::Di::InterfaceList<IPlayerWeaponsSkinsDataController>;

    [[nodiscard]] EWeaponSkinId GetSelectedSkin(EWeaponId weaponId) const override;
    void SetSelectedSkin(EWeaponId weaponId, EWeaponSkinId skinId) override;
};

} // namespace Quillmont::PulpBlitz::Game
