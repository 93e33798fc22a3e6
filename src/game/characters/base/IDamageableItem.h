#pragma once

#include "engine/object/Event.h"

namespace Quillmont::PulpBlitz::Game {

/// Anything that has health and can be killed: characters, their health parts, damageable
/// hittable items, boss parts. Main thread only.
class IDamageableItem {
public:
    virtual ~IDamageableItem() = default;

    /// Raised once per life when the item dies, with the item that raises it.
    Engine::Event<IDamageableItem&> onDead;

    /// Whether the item can still be hurt.
    [[nodiscard]] virtual bool IsAlive() const = 0;
    /// Takes `value` points of damage. The sign is not tested: a negative value heals a
    /// character. Damage to a dead item is ignored. A bullet whose damage is negative kills
    /// outright because the character's hit item replaces that damage by the current health
    /// before it gets here.
    virtual void AddDamage(float value) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
