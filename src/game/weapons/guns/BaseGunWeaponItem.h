#pragma once

#include "core/pools/BaseSimplePoolItem.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "game/weapons/bullets/EBulletId.h"
#include "game/weapons/guns/IGunWeaponItem.h"

#include <functional>
#include <memory>
#include <optional>

namespace Quillmont::Engine {
class SceneObject;
}

namespace Quillmont::PulpBlitz::Game {

class GunWeaponAnimatorController;

/// One gun object in one skin. While active and armed, `Fire(hit, ray)` stores the aim and
/// starts the throw; the throw's "attack" event fires a bullet of `bulletId` from the fire
/// point towards the aim point, and "reload" arms the gun again, so the firing rate is the
/// animation's. Fired bullets report back to it: their hits are passed on as
/// `onCollisionHit`, and a bullet that was switched off or ran out of life goes back to the
/// bullet pool. Items come from and return to the skins controller's pools.
///
/// Content fields: sceneObject, weaponId, skinId, weaponAnimatorController, firePoint,
/// bulletId. Main thread only.
class BaseGunWeaponItem : public Tools::BaseSimplePoolItem, public virtual IGunWeaponItem {
public:
    using FiredCallback = std::function<void(IBulletItem*, IShotInfo&)>;

    [[nodiscard]] bool IsActive() const override { return _isActive; }
    [[nodiscard]] bool IsReadyToFire() const override { return _isReadyToFire; }
    [[nodiscard]] EWeaponId WeaponId() const override { return _weaponId; }
    [[nodiscard]] EWeaponSkinId SkinId() const override { return _skinId; }
    [[nodiscard]] EBulletId GetBulletId() const { return _bulletId; }
    [[nodiscard]] int GetShotIndex() const { return _shotIndex; }
    [[nodiscard]] Engine::SceneObject* GetFirePoint() const { return _firePoint.Get(); }
    [[nodiscard]] GunWeaponAnimatorController* GetWeaponAnimatorController() const;
    /// The stored aim, if any.
    [[nodiscard]] const std::optional<Engine::RaycastHit>& GetCurrentFireRaycastHit() const { return _currentFireRaycastHit; }

    /// Drops every subscriber of both events, initialises the animation part, `Restart(false)`.
    void Initialize() override;
    /// `full` restarts the shot count and the animation part.
    void Restart(bool full) override;
    /// Active and armed follow `value`; the animation part too.
    void SetActive(bool value, bool force) override;
    void Fire(const Engine::RaycastHit& hit, const Engine::Ray& ray) override;
    int CheckBulletCollisions(const Engine::Ray& ray, float distance, std::span<Engine::RaycastHit> hits) override;
    void GetBulletItem(std::function<void(IBulletItem*)> callback) override;
    [[nodiscard]] const IBulletConfig* GetBulletConfig() const override;

    /// The throw's "attack": fires at the stored aim (only while active).
    virtual void OnAttackCallback();
    /// The throw's "reload": armed again (only while active).
    virtual void OnReloadCallback();

    /// Listens to the animation part's two events.
    void Awake() override;
    void Visit(Engine::Archive& archive) override;

protected:
    /// A shot at the stored aim; without one the gun is simply armed again.
    virtual void Fire();
    virtual void FireBullet(std::shared_ptr<IShotInfo> shotInfo, FiredCallback callback);
    virtual void FireBullet(IBulletItem* bulletItem, const IBulletConfig* bulletConfig, std::shared_ptr<IShotInfo> shotInfo,
        const FiredCallback& callback);
    virtual void OnBulletHit(IBulletItem& bulletItem, IShotInfo& shotInfo);
    virtual void OnBulletLifeTimeIsOver(IBulletItem& bulletItem);
    virtual void OnBulletActive(IBulletItem& bulletItem, bool value);

private:
    EWeaponId _weaponId = EWeaponId::NONE;
    EWeaponSkinId _skinId = EWeaponSkinId::NONE;
    Engine::Ref<GunWeaponAnimatorController> _weaponAnimatorController;
    Engine::Ref<Engine::SceneObject> _firePoint;
    EBulletId _bulletId = EBulletId::NONE;
    int _shotIndex = 0;
    std::optional<Engine::RaycastHit> _currentFireRaycastHit;
    std::optional<Engine::Ray> _currentFireRay;
    bool _isActive = false;
    bool _isReadyToFire = false;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
