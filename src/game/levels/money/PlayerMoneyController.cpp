/*
 * Keeps the balance in memory and copies it to the preference store on request. Additions are
 * clamped, then pass through SetGlobalMoney, which stores the amount, saves it if asked and only
 * then raises the event.
 */
#include "game/levels/money/PlayerMoneyController.h"

#include "core/prefs/PlayerPrefsController.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Quillmont::PulpBlitz::Game {

using Prefs = Tools::PlayerPrefsController;

void PlayerMoneyController::Initialize()
{
    LoadCurrentMoney();
}

void PlayerMoneyController::LoadCurrentMoney()
{
    _globalMoney = Prefs::GetInt(Tools::EPlayerPrefsKey::player_money, 0);
}

void PlayerMoneyController::AddGlobalMoney(int deltaValue, bool save)
{
    // Summed wide: a large reward on a large balance must not overflow into a negative one.
    const std::int64_t sum = static_cast<std::int64_t>(_globalMoney) + deltaValue;
    // A balance of 2147483000 plus 1000 is held at 2147483647.
    const std::int64_t clamped = std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max());
    SetGlobalMoney(static_cast<int>(clamped), save);
}

void PlayerMoneyController::SetGlobalMoney(int value, bool save)
{
    _globalMoney = value;
    // Without a save the new amount lives in memory only, and LoadCurrentMoney would replace it
    // with the stored one.
    if (save) {
        SaveGlobalMoney();
    }
    onGlobalMoneySet.Invoke(value);
}

void PlayerMoneyController::SaveGlobalMoney()
{
    Prefs::SetInt(Tools::EPlayerPrefsKey::player_money, _globalMoney, true);
}

} // namespace Quillmont::PulpBlitz::Game
