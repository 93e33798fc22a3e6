/*
 * Reads and writes the chosen skin of each weapon straight through the preference store, keeping
 * no cache. The reader checks a saved id against the weapon's catalogue, while the writer stores
 * whatever it is given and then raises the event.
 */
#include "game/skins/PlayerWeaponsSkinsDataController.h"

#include "core/log/LogManager.h"
#include "core/prefs/PlayerPrefsController.h"
#include "engine/di/Container.h"
#include "game/skins/IWeaponSkinConfig.h"
#include "game/skins/IWeaponSkinsConfigs.h"
#include "game/skins/IWeaponsSkinsConfigs.h"

#include <string>

namespace Quillmont::PulpBlitz::Game {
namespace {

using PlayerWeaponsSkinsPrefs = Tools::PlayerPrefsController;

std::string PlayerWeaponsSkinsPostfix(EWeaponId weaponId)
{
    return Engine::EnumNameOrNumber(weaponId);
}

} // namespace

void PlayerWeaponsSkinsDataController::Inject(Engine::Di::Resolver& resolver)
{
    Initialize(resolver.TryGet<IWeaponsSkinsConfigs>());
}

void PlayerWeaponsSkinsDataController::Initialize(const IWeaponsSkinsConfigs* weaponsSkinsConfigs)
{
    _weaponsSkinsConfigs = weaponsSkinsConfigs;
}

EWeaponSkinId PlayerWeaponsSkinsDataController::GetSelectedSkin(EWeaponId weaponId) const
{
    // A weapon's default skin carries the weapon's own number.
    const auto fallback = static_cast<std::int32_t>(weaponId);
    // A weapon with nothing saved reads as its own number, which is its default skin.
    const std::int32_t stored = PlayerWeaponsSkinsPrefs::GetInt(Tools::EPlayerPrefsKey::player_weapons_selected_id,
        PlayerWeaponsSkinsPostfix(weaponId), fallback);
    const auto skinId = static_cast<EWeaponSkinId>(stored);
    // The default skin is returned without a catalogue lookup, so it needs no entry there.
    if (_weaponsSkinsConfigs == nullptr || stored == fallback) {
        return skinId;
    }
    const IWeaponSkinsConfigs* catalogue = _weaponsSkinsConfigs->GetItemConfig(weaponId);
    // A weapon without a catalogue fails this test as well as an unlisted id.
    if (catalogue != nullptr && catalogue->GetItemConfig(skinId) != nullptr) {
        return skinId;
    }
    Tools::LogManager::Loggger().Warning(
        "PlayerWeaponsSkinsDataController -> GetSelectedSkin -> saved skin {0} is no skin of {1}; the default skin is used",
        stored, PlayerWeaponsSkinsPostfix(weaponId));
    // For weapon number 3 with an unlisted 42 saved, this returns 3. The saved 42 is not
    // overwritten, so the next read warns again.
    return static_cast<EWeaponSkinId>(fallback);
}

void PlayerWeaponsSkinsDataController::SetSelectedSkin(EWeaponId weaponId, EWeaponSkinId skinId)
{
    PlayerWeaponsSkinsPrefs::SetInt(Tools::EPlayerPrefsKey::player_weapons_selected_id, PlayerWeaponsSkinsPostfix(weaponId),
        static_cast<std::int32_t>(skinId), true);
    // Raised after the write, so a listener that calls GetSelectedSkin reads the new choice.
    onSetSelectedSkin.Invoke(weaponId, skinId);
}

} // namespace Quillmont::PulpBlitz::Game
