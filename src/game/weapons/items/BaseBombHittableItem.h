#pragma once

#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "game/reactions/effects/EEffectId.h"
#include "game/weapons/hits/IBombHittableItem.h"
#include "game/weapons/hits/IExplosibleItem.h"
#include "game/weapons/items/BaseHittableDamageableItem.h"

#include <vector>

namespace Quillmont::PulpBlitz::Game {

/// A damageable item that explodes, once per life, when it breaks: its explosion effect (and a
/// heavy haptic) where it stands, then every receiver in `explosionRadius` gets the blast
/// (boxes are pushed, glass breaks, characters take `damage`).
///
/// Another bomb in reach is pushed like a box. It is set off as well only when it is authored
/// to chain (`chainReaction`), `chainDelay` seconds later, so a row of barrels goes off one
/// after another rather than all inside one blast.
///
/// Content: those of `BaseHittableDamageableItem`, plus `explosionRadius` [1] (metres),
/// `explosionForce` [1], `damage` [0], `explosionEffectId`, `chainReaction` [false],
/// `chainDelay` [0.15] (seconds of game time). Main thread only.
class BaseBombHittableItem : public BaseHittableDamageableItem, public virtual IBombHittableItem, public IExplosibleItem {
public:
    void Visit(Engine::Archive& archive) override;

    /// Also forgets a pending chain.
    void Restart(bool full) override;
    void SetHit(IBulletItem& bulletItem, IShotInfo& shotInfo) override { BaseHittableDamageableItem::SetHit(bulletItem, shotInfo); }
    using BaseHittableDamageableItem::SetHit;

    /// Empties `items`, then lists every receiver this bomb's blast would reach.
    void GetExplosionItems(std::vector<IExplosibleItem*>& items) const override;
    /// Empties `items`, then lists every receiver in `radius` metres of `position`, each once,
    /// in the order the overlap query found their colliders.
    void GetExplosionItems(std::vector<IExplosibleItem*>& items, const Engine::Vec3& position, float radius) const;

    /// Another bomb's blast: pushed while switched on, and set off later when it chains.
    void Explosion(float force, const Engine::Vec3& position, float radius, float damage) override;

    [[nodiscard]] float GetExplosionRadius() const { return _explosionRadius; }
    [[nodiscard]] float GetExplosionForce() const { return _explosionForce; }
    [[nodiscard]] float GetDamage() const { return _damage; }
    [[nodiscard]] bool ChainReaction() const { return _chainReaction; }

protected:
    /// The damageable breaking, then the effect and the blast.
    void OnDead() override;
    virtual void PlayExplosionEffect();
    /// The blast with this bomb's own values at its position.
    virtual void CheckExplosion();
    virtual void CheckExplosion(float force, const Engine::Vec3& position, float radius, float damage);
    virtual void InvokeExplosion(IExplosibleItem& item, float force, const Engine::Vec3& position, float radius, float damage);

private:
    Engine::Routine ChainRoutine(float delay);

    float _explosionRadius = 1.0f;
    float _explosionForce = 1.0f;
    float _damage = 0.0f;
    EEffectId _explosionEffectId = EEffectId::NONE;
    bool _chainReaction = false;
    float _chainDelay = 0.15f;
    bool _chainPending = false;
};

} // namespace Quillmont::PulpBlitz::Game
