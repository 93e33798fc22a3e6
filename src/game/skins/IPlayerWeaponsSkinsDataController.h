#pragma once

#include "engine/object/Event.h"
#include "game/skins/EWeaponSkinId.h"
#include "game/weapons/guns/EWeaponId.h"

namespace Quillmont::PulpBlitz::Game {

/// The player's chosen skin per weapon, kept in the saved state. Main thread only.
class IPlayerWeaponsSkinsDataController {
public:
    virtual ~IPlayerWeaponsSkinsDataController() = default;

    /// Raised after a selection was saved.
    Engine::Event<EWeaponId, EWeaponSkinId> onSetSelectedSkin;

    /// The chosen skin of `weaponId`; the weapon's default skin when nothing was chosen.
    [[nodiscard]] virtual EWeaponSkinId GetSelectedSkin(EWeaponId weaponId) const = 0;
    /// Saves `skinId` as the choice for `weaponId` at once, then raises `onSetSelectedSkin`.
    /// Callers check that the skin belongs to the weapon and may be chosen.
    virtual void SetSelectedSkin(EWeaponId weaponId, EWeaponSkinId skinId) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
