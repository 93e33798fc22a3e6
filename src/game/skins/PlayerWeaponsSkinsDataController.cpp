/*
 * Keeps a weapon's chosen skin as an integer preference, under one shared key with the weapon's
 * enum name as postfix, and reads it back the same way.
 */
#include "game/skins/PlayerWeaponsSkinsDataController.h"

#include "core/prefs/PlayerPrefsController.h"

#include <string>

namespace Quillmont::PulpBlitz::Game {
namespace {

using PlayerWeaponsSkinsPrefs = Tools::PlayerPrefsController;

// Reading and writing both take their postfix from here, so a choice is looked up under the key it
// was saved with.
std::string PlayerWeaponsSkinsPostfix(EWeaponId weaponId)
{
    return Engine::EnumNameOrNumber(weaponId);
}

} // namespace

EWeaponSkinId PlayerWeaponsSkinsDataController::GetSelectedSkin(EWeaponId weaponId) const
{
    // A weapon's default skin carries the weapon's own number.
    const auto fallback = static_cast<std::int32_t>(weaponId);
    return static_cast<EWeaponSkinId>(PlayerWeaponsSkinsPrefs::GetInt(Tools::EPlayerPrefsKey::player_weapons_selected_id,
        PlayerWeaponsSkinsPostfix(weaponId), fallback));
}

void PlayerWeaponsSkinsDataController::SetSelectedSkin(EWeaponId weaponId, EWeaponSkinId skinId)
{
    PlayerWeaponsSkinsPrefs::SetInt(Tools::EPlayerPrefsKey::player_weapons_selected_id, PlayerWeaponsSkinsPostfix(weaponId),
        static_cast<std::int32_t>(skinId), true);
    // Raised after the write, so a handler that calls GetSelectedSkin already gets the new skin.
    onSetSelectedSkin.Invoke(weaponId, skinId);
}

} // namespace Quillmont::PulpBlitz::Game
