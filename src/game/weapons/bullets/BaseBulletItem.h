#pragma once

#include "core/pools/BaseSimplePoolItem.h"
#include "engine/math/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/SceneObject.h"
#include "game/weapons/bullets/IBulletItem.h"
#include "game/weapons/hits/IHittableItem.h"

#include <memory>
#include <span>

namespace Quillmont::Engine {
class Transform;
}

namespace Quillmont::PulpBlitz::Game {

/// A bullet in flight: it moves along its forward at its configuration's speed every rendered
/// frame (scaled time, so slow motion slows it), sweeps a sphere over exactly the path covered
/// since the previous physics step, and stops at the closest thing the sweep touches. A hit
/// on a hittable item goes to that item (`SetHit`), which decides the bullet's fate; a hit on
/// anything else switches the bullet off. Either way `onCollisionHit` follows. When its life
/// time runs out it stops and raises `onLifeTimeIsOver`. Pooled per kind (`BulletsController`);
/// every launch starts from a clean state with no subscribers.
///
/// Content fields: bulletId, sceneObject. Main thread only.
class BaseBulletItem : public Tools::BaseSimplePoolItem, public virtual IBulletItem {
public:
    [[nodiscard]] bool IsActive() const override { return _isActive; }
    /// Has struck something since the last launch.
    [[nodiscard]] bool IsHitted() const { return _isHitted; }

    /// Drops every subscriber of the three events, then `Restart(false)`.
    void Initialize() override;
    /// Keeps `bulletConfig` (which must outlive the flight), then `Initialize()`.
    void Initialize(const IBulletConfig& bulletConfig) override;
    /// `Initialize()`, keeps the record, refills the life time and places the bullet on the
    /// record's shot ray.
    void Fire(std::shared_ptr<IShotInfo> shotInfo) override;
    /// Not hitted; unit local scale.
    void Restart(bool full) override;
    /// Flying or not; raises `onActive`.
    void SetActive(bool value, bool force) override;
    /// Shows or hides the bullet's scene object.
    virtual void SetVisible(bool value);

    [[nodiscard]] int GetIndex() const override;
    [[nodiscard]] EBulletId GetBulletId() const override { return _bulletId; }
    [[nodiscard]] const IBulletConfig* GetBulletConfig() const override { return _bulletConfig; }
    [[nodiscard]] float GetDamage() const override;
    [[nodiscard]] ESoundId GetShotSoundId() const override;
    [[nodiscard]] EEffectId HitEffectId() const override;
    [[nodiscard]] ESoundId HitSoundId() const override;
    /// The record of the current or last flight, or nullptr before the first.
    [[nodiscard]] IShotInfo* GetShotInfo() const { return _shotInfo.get(); }
    /// Seconds of flight left.
    [[nodiscard]] float GetRemainLifeTime() const { return _remainLifeTime; }

    /// Flight and life time.
    void Update() override;
    /// The sweep over the path covered since the previous step.
    void FixedUpdate() override;

    void Visit(Engine::Archive& archive) override;

    // The hit chain, public so that tests can drive a strike without physics.
    /// Stops the flight, finds what was struck, records it on the shot and delivers the hit,
    /// then raises `onCollisionHit`.
    virtual void HandleCollisionHit(const Engine::RaycastHit& hit, const Engine::Ray& hitRay);
    /// The item a hit on `node` strikes: the first hittable item on the node or its
    /// ancestors, refined per bullet kind among the components of that item's own object.
    [[nodiscard]] virtual IHittableItem* GetHittableItem(Engine::Transform* node) const;

protected:
    virtual void SetStartPosition(IShotInfo& shotInfo);
    /// A medium haptic, then the item's general `SetHit`.
    virtual void OnHit(IHittableItem& item, IShotInfo& shotInfo);
    virtual int CheckCollisions(const Engine::Vec3& start, const Engine::Vec3& direction, float radius, float distance,
        std::span<Engine::RaycastHit> hits, Engine::LayerMask mask) const;
    virtual int CheckCollisions(const Engine::Ray& ray, float distance, std::span<Engine::RaycastHit> hits) const;

    /// The component implementing `T` on `item`'s own object, or `item` when there is none:
    /// one step of the per-kind refinement.
    template <class T>
    [[nodiscard]] static IHittableItem* Refine(IHittableItem* item);

private:
    /// The configuration given to `Initialize`, or the configuration defaults before one.
    [[nodiscard]] const IBulletConfig& Config() const;

    EBulletId _bulletId = EBulletId::NONE;
    bool _isActive = false;
    bool _isHitted = false;
    const IBulletConfig* _bulletConfig = nullptr;
    std::shared_ptr<IShotInfo> _shotInfo;
    Engine::Vec3 _currentPosition{0.0f};
    float _remainLifeTime = 0.0f;
};

template <class T>
IHittableItem* BaseBulletItem::Refine(IHittableItem* item)
{
    if (item == nullptr) {
        return nullptr;
    }
    if (T* refined = item->GetTransform().Owner().GetComponent<T>()) {
        return refined;
    }
    return item;
}

} // namespace Quillmont::PulpBlitz::Game
