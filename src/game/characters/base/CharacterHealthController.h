#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"
#include "game/characters/base/IDamageableItem.h"
#include "game/levels/items/ILevelItemComponent.h"

namespace Quillmont::PulpBlitz::Game {

/// A character's health: current and maximum points, damage, healing and death. Dead is
/// final until the next restart: a dead health part ignores damage, healing and setting, so
/// `onDead` is raised once per life. Main thread only.
class CharacterHealthController : public Engine::Component, public ILevelItemComponent, public IDamageableItem {
public:
    /// Raised after every change of the current health, with (current, current maximum).
    Engine::Event<float, float> onHealthSet;
    /// Raised after `AddHealth` and `DecHealth` with (current, the signed amount asked for).
    Engine::Event<float, float> onHealthChange;

    void Visit(Engine::Archive& archive) override;

    /// The last value given to `SetActive`; it has no effect on damage.
    [[nodiscard]] bool IsActive() const override { return _isActive; }
    /// Drops every subscriber of the three events, then `Restart(false)`.
    void Initialize() override;
    /// Current health and maximum become the starting health, whatever `full` is.
    void Restart(bool full) override;
    void SetActive(bool value, bool force) override;

    /// Starting health, current health and maximum all become `value` (for characters whose
    /// health is set in code rather than in the level asset).
    virtual void InitializeHealth(float value);

    [[nodiscard]] bool IsAlive() const override { return _currentHealth > 0.0f; }
    /// `DecHealth(value)`: the sign is not tested, so a negative damage heals.
    void AddDamage(float value) override;
    /// Takes `value` points off (a negative value heals), within 0 … maximum; then
    /// `onHealthChange` with (new, -value). Ignored when dead or when `value` is not a number.
    virtual void DecHealth(float value);
    /// Adds `value` points (a negative value hurts), within 0 … maximum; then
    /// `onHealthChange` with (new, +value). Ignored when dead or when `value` is not a number.
    virtual void AddHealth(float value);
    /// Current health becomes `value` within 0 … maximum; `onHealthSet`, then the death check.
    /// Ignored when dead or when `value` is not a number.
    virtual void SetHealth(float value);

    [[nodiscard]] float GetCurrentHealth() const { return _currentHealth; }
    [[nodiscard]] float GetMaxHealth() const { return _currentMaxHealth; }
    /// The starting health the level asset gave (default 1).
    [[nodiscard]] float GetStartHealth() const { return _health; }

protected:
    /// Raises `onDead` once health is gone; true when it did.
    virtual bool CheckDeath();

private:
    float _health = 1.0f;
    float _currentHealth = 1.0f;
    float _currentMaxHealth = 1.0f;
    bool _isActive = false;
};

} // namespace Quillmont::PulpBlitz::Game
