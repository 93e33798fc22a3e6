#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/asset/Template.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "game/characters/base/IDamageableItem.h"
#include "game/levels/items/ILevelItemComponent.h"
#include "game/reactions/effects/EEffectId.h"
#include "game/weapons/hits/IExplosibleItem.h"
#include "game/weapons/hits/ISolidHittableItem.h"
#include "services/settings/ESoundId.h"

namespace Quillmont::Engine {
class Collider;
class Rigidbody;
class SceneObject;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

/// A breakable part of a boss (one grape of a bunch, a pineapple's leaf). Bullets and blasts
/// hurt only the parts; every point of damage a part takes is relayed to the boss through
/// `onDamage`. A part whose health runs out raises `onDead` once; the boss then hides it and
/// throws its flying copy away.
///
/// Content: `id` [0] (parts with the same id break together), `sceneObject` (shown and hidden;
/// its own object when left out), `rigidbody`, `collider`, `health` [1] (a whole number, 1 or
/// more), `hitEffectId`, `hitSoundId`, `selfPartItem` (template of the flying copy; optional).
/// Main thread only.
class BossEnemyCharacterPartItem : public Engine::Component,
                                   public ILevelItemComponent,
                                   public ISolidHittableItem,
                                   public IExplosibleItem,
                                   public IDamageableItem {
public:
    /// Every damage the part takes, with the amount.
    Engine::Event<BossEnemyCharacterPartItem&, float> onDamage;

    void Visit(Engine::Archive& archive) override;

    [[nodiscard]] bool IsActive() const override { return _isActive; }
    /// `Restart(false)`.
    void Initialize() override;
    /// Alive again at full health, and shown.
    void Restart(bool full) override;
    /// Stores `value` only.
    void SetActive(bool value, bool force) override;
    /// Shows or hides the part's object.
    void SetVisible(bool value);

    // Hits.
    [[nodiscard]] Engine::Transform& GetTransform() const override;
    [[nodiscard]] Engine::Transform& GetTargetTransform() const override { return GetTransform(); }
    [[nodiscard]] EEffectId HitEffectId() const override { return _hitEffectId; }
    [[nodiscard]] ESoundId HitSoundId() const override { return _hitSoundId; }
    /// While alive: the bullet's damage (all the part's health for a negative one); a solid
    /// bullet stays stuck in a part that survives. Every other bullet is switched off.
    void SetHit(IBulletItem& bulletItem, IShotInfo& shotInfo) override;
    void SetHit(ISolidBulletItem& bulletItem, IShotInfo& shotInfo) override;
    /// A blast's damage, while alive; a part is never pushed.
    void Explosion(float force, const Engine::Vec3& position, float radius, float damage) override;

    // Health.
    [[nodiscard]] bool IsAlive() const override { return _isAlive; }
    /// While alive: takes `value` (no lower limit), reports it through `onDamage`, then breaks
    /// at 0 or less. A broken part ignores damage.
    void AddDamage(float value) override;
    /// Deals the part all the health it has left.
    virtual void Kill();
    [[nodiscard]] float GetHealth() const { return _currentHealth; }
    [[nodiscard]] int GetStartHealth() const { return _health; }
    [[nodiscard]] int GetId() const { return _id; }
    [[nodiscard]] const Engine::Template* GetSelfPartItem() const { return _selfPartItem.Get(); }
    [[nodiscard]] Engine::SceneObject& GetHostObject() const;

protected:
    /// Breaks the part when it is alive with no health left.
    virtual void CheckDeath();

private:
    int _id = 0;
    Engine::Ref<Engine::SceneObject> _sceneObject;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Ref<Engine::Collider> _collider;
    int _health = 1;
    EEffectId _hitEffectId = EEffectId::NONE;
    ESoundId _hitSoundId = ESoundId::NONE;
    Engine::AssetRef<Engine::Template> _selfPartItem;
    bool _isActive = false;
    bool _isAlive = true;
    float _currentHealth = 1.0f;
};

} // namespace Quillmont::PulpBlitz::Game
