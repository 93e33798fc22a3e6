#include "game/characters/base/CharacterHealthController.h"

#include "engine/asset/Archive.h"

#include <algorithm>
#include <cmath>

namespace Quillmont::PulpBlitz::Game {
namespace {

/// Health below zero (or not a number) is authored as none at all; it also keeps the clamps
/// below well-formed.
float NonNegative(float value)
{
    return value >= 0.0f ? value : 0.0f;
}

} // namespace

void CharacterHealthController::Visit(Engine::Archive& archive)
{
    archive.Field("health", _health);
    if (archive.IsReading()) {
        _health = NonNegative(_health);
        // A freshly loaded character is whole before its first restart.
        _currentHealth = _health;
        _currentMaxHealth = _health;
    }
}

void CharacterHealthController::Initialize()
{
    onHealthSet.Clear();
    onHealthChange.Clear();
    onDead.Clear();
    Restart(false);
}

void CharacterHealthController::Restart(bool /*full*/)
{
    _currentHealth = _health;
    _currentMaxHealth = _health;
}

void CharacterHealthController::SetActive(bool value, bool /*force*/)
{
    _isActive = value;
}

void CharacterHealthController::InitializeHealth(float value)
{
    _health = NonNegative(value);
    _currentHealth = _health;
    _currentMaxHealth = _health;
}

void CharacterHealthController::AddDamage(float value)
{
    // The sign is not tested here: a negative damage heals. Hits that must kill outright
    // (a negative bullet damage) are turned into the current health by whoever routes the hit.
    DecHealth(value);
}

void CharacterHealthController::DecHealth(float value)
{
    if (!IsAlive() || std::isnan(value)) {
        return;
    }
    const float health = std::clamp(_currentHealth - value, 0.0f, _currentMaxHealth);
    SetHealth(health);
    onHealthChange.Invoke(health, -value);
}

void CharacterHealthController::AddHealth(float value)
{
    if (!IsAlive() || std::isnan(value)) {
        return;
    }
    const float health = std::clamp(_currentHealth + value, 0.0f, _currentMaxHealth);
    SetHealth(health);
    onHealthChange.Invoke(health, value);
}

void CharacterHealthController::SetHealth(float value)
{
    if (!IsAlive() || std::isnan(value)) {
        return;
    }
    _currentHealth = std::clamp(value, 0.0f, _currentMaxHealth);
    onHealthSet.Invoke(_currentHealth, _currentMaxHealth);
    CheckDeath();
}

bool CharacterHealthController::CheckDeath()
{
    if (_currentHealth > 0.0f) {
        return false;
    }
    onDead.Invoke(*this);
    return true;
}

} // namespace Quillmont::PulpBlitz::Game
