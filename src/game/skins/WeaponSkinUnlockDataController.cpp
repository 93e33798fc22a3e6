/*
 * Reads and writes each skin's step count and its unlocked and opened flags straight from the
 * player preferences. The three records are independent: changing the count touches neither flag,
 * and the comparison with a target is left to the caller. Increasing and resetting both end in
 * `SetWeaponSkinUnlockValue`, so the count is written in one place.
 */
#include "game/skins/WeaponSkinUnlockDataController.h"

#include "core/prefs/PlayerPrefsController.h"

#include <algorithm>
#include <limits>
#include <string>

namespace Quillmont::PulpBlitz::Game {
namespace {

using SkinUnlockPrefs = Tools::PlayerPrefsController;
using SkinUnlockKey = Tools::EPlayerPrefsKey;

// Getters and setters must build the same text, or saved state is not found again. Since enum
// names are part of it, renaming a weapon or skin enumerator cuts players off from what was saved
// under the old name.
std::string SkinUnlockPostfix(EWeaponId weaponId, EWeaponSkinId skinId)
{
    return Engine::EnumNameOrNumber(weaponId) + "_" + Engine::EnumNameOrNumber(skinId);
}

} // namespace

int WeaponSkinUnlockDataController::GetWeaponSkinUnlockValue(EWeaponId weaponId, EWeaponSkinId skinId) const
{
    // A skin with no saved count starts at 0, just as both flags start at false.
    return SkinUnlockPrefs::GetInt(SkinUnlockKey::player_weapons_unlock_value, SkinUnlockPostfix(weaponId, skinId), 0);
}

void WeaponSkinUnlockDataController::SetWeaponSkinUnlockValue(EWeaponId weaponId, EWeaponSkinId skinId, int value)
{
    SkinUnlockPrefs::SetInt(SkinUnlockKey::player_weapons_unlock_value, SkinUnlockPostfix(weaponId, skinId), value, true);
}

void WeaponSkinUnlockDataController::IncWeaponSkinUnlockValue(EWeaponId weaponId, EWeaponSkinId skinId, int delta)
{
    // Saturates instead of wrapping, so a huge saved value or boost never turns progress negative.
    const long long sum = static_cast<long long>(GetWeaponSkinUnlockValue(weaponId, skinId)) + delta;
    // With a 32-bit `int`, 2147483600 plus 100 gives 2147483700 in the wider type and is stored as
    // 2147483647. The lower bound does the same for a large negative delta.
    const long long clamped = std::max<long long>(std::numeric_limits<int>::min(), std::min<long long>(std::numeric_limits<int>::max(), sum));
    SetWeaponSkinUnlockValue(weaponId, skinId, static_cast<int>(clamped));
}

void WeaponSkinUnlockDataController::ResetWeaponSkinUnlockValue(EWeaponId weaponId, EWeaponSkinId skinId)
{
    // Writes a zero and leaves both flags as they are.
    SetWeaponSkinUnlockValue(weaponId, skinId, 0);
}

bool WeaponSkinUnlockDataController::IsWeaponSkinUnlocked(EWeaponId weaponId, EWeaponSkinId skinId) const
{
    return SkinUnlockPrefs::GetBool(SkinUnlockKey::player_weapons_unlocked, SkinUnlockPostfix(weaponId, skinId), false);
}

void WeaponSkinUnlockDataController::SetWeaponSkinUnlocked(EWeaponId weaponId, EWeaponSkinId skinId, bool value)
{
    SkinUnlockPrefs::SetBool(SkinUnlockKey::player_weapons_unlocked, SkinUnlockPostfix(weaponId, skinId), value, true);
}

bool WeaponSkinUnlockDataController::IsWeaponSkinOpened(EWeaponId weaponId, EWeaponSkinId skinId) const
{
    return SkinUnlockPrefs::GetBool(SkinUnlockKey::player_weapons_opened, SkinUnlockPostfix(weaponId, skinId), false);
}

void WeaponSkinUnlockDataController::SetWeaponSkinOpened(EWeaponId weaponId, EWeaponSkinId skinId, bool value)
{
    SkinUnlockPrefs::SetBool(SkinUnlockKey::player_weapons_opened, SkinUnlockPostfix(weaponId, skinId), value, true);
}

} // namespace Quillmont::PulpBlitz::Game
