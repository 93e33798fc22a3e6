/*
 * Holds a running amount with a single write path: resets and additions all end in SetLevelMoney,
 * which stores the value before raising the event.
 */
#include "game/levels/money/LevelMoneyController.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Quillmont::PulpBlitz::Game {

void LevelMoneyController::Initialize()
{
    SetLevelMoney(0);
}

void LevelMoneyController::Restart(bool /*full*/)
{
    SetLevelMoney(0);
}

void LevelMoneyController::SetActive(bool value, bool /*force*/)
{
    _isActive = value;
}

void LevelMoneyController::ResetLevelMoney()
{
    SetLevelMoney(0);
}

void LevelMoneyController::AddLevelMoney(int deltaValue)
{
    // Summed in 64 bits so that the clamp sees the true total: 5 plus -8 gives -3, stored as 0.
    const std::int64_t sum = static_cast<std::int64_t>(_levelMoney) + deltaValue;
    SetLevelMoney(static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max())));
}

void LevelMoneyController::SetLevelMoney(int value)
{
    _levelMoney = value;
    onLevelMoneySet.Invoke(value);
}

} // namespace Quillmont::PulpBlitz::Game
