#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "game/levels/items/ILevelItemComponent.h"
#include "game/levels/items/ILevelZoneItem.h"
#include "game/weapons/hits/IExplosibleItem.h"

namespace Quillmont::Engine {
class Rigidbody;
class SceneObject;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

/// The flying copy of a boss part that broke off: a free physical piece pushed away from the
/// boss.
///
/// Content: `sceneObject` (its own object when left out), `rigidbody`, `explosionForce` [150]
/// and `explosionRadius` [5] (the push the boss gives it, 0 or more). Main thread only.
class BossEnemyCharacterSelfPartItem : public Engine::Component,
                                       public ILevelItemComponent,
                                       public IExplosibleItem,
                                       public ILevelZoneItem {
public:
    void Visit(Engine::Archive& archive) override;

    [[nodiscard]] bool IsActive() const override { return _isActive; }
    /// Shows it.
    void Initialize() override;
    /// Shows it.
    void Restart(bool full) override;
    void SetActive(bool value, bool force) override;
    void SetVisible(bool value) override;
    /// An explosion push on its body (`damage` is ignored).
    void Explosion(float force, const Engine::Vec3& position, float radius, float damage) override;

    [[nodiscard]] float GetExplosionForce() const { return _explosionForce; }
    [[nodiscard]] float GetExplosionRadius() const { return _explosionRadius; }
    [[nodiscard]] Engine::Rigidbody* GetRigidbody() const;

private:
    Engine::Ref<Engine::SceneObject> _sceneObject;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    float _explosionForce = 150.0f;
    float _explosionRadius = 5.0f;
    bool _isActive = false;
};

} // namespace Quillmont::PulpBlitz::Game
