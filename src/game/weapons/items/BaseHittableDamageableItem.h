#pragma once

#include "game/characters/base/IDamageableItem.h"
#include "game/weapons/items/BaseHittableItem.h"

namespace Quillmont::PulpBlitz::Game {

/// A hittable item with health that breaks: switched off, hidden, its destroy sound, then
/// `onDead` (its stage's list puts debris in its place). A bullet's damage goes first, so the
/// bullet that breaks the item is pooled while one that only damages it may stick. A negative
/// bullet damage breaks it at once; `health` 0 or less makes it unbreakable.
///
/// Content: those of `BaseHittableItem`, plus `health` [1] (whole points), `destroySoundId`.
/// Main thread only.
class BaseHittableDamageableItem : public BaseHittableItem, public virtual IDamageableItem {
public:
    void Visit(Engine::Archive& archive) override;

    /// Also drops the subscribers of `onDead` (after the restart).
    void Initialize() override;
    /// Also back to full health.
    void Restart(bool full) override;
    /// The bullet's damage (its whole health for a negative one), then the plain hit.
    void SetHit(IBulletItem& bulletItem, IShotInfo& shotInfo) override;
    using BaseHittableItem::SetHit;

    /// Unbreakable, or not yet broken.
    [[nodiscard]] bool IsAlive() const override;
    /// Ignored once broken and for an unbreakable item; breaks it at 0 or less.
    void AddDamage(float value) override;

    [[nodiscard]] int GetHealth() const { return _health; }
    [[nodiscard]] float GetCurrentHealth() const { return _currentHealth; }
    [[nodiscard]] ESoundId DestroySoundId() const { return _destroySoundId; }

protected:
    BaseHittableDamageableItem() = default;
    explicit BaseHittableDamageableItem(bool setBulletAsChild)
        : BaseHittableItem(setBulletAsChild)
    {
    }

    /// Switched off, hidden, the destroy sound, `onDead`.
    virtual void OnDead();

private:
    int _health = 1;
    ESoundId _destroySoundId = ESoundId::NONE;
    float _currentHealth = 0.0f;
};

} // namespace Quillmont::PulpBlitz::Game
