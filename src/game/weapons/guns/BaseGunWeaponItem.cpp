/*
 * Turns a stored aim into flying bullets, paced by the throw animation. The public fire call only
 * keeps the aim, disarms the gun and triggers the throw; the animation's attack event later builds
 * the shot record, asks the bullet pool for a bullet and launches it, and the reload event arms
 * the gun again. Bullets report strikes and switch-offs back here, where strikes are passed on and
 * finished bullets are returned to the pool. The armed flag and the stored aim link the two halves
 * of a shot.
 */
#include "game/weapons/guns/BaseGunWeaponItem.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/weapons/bullets/BulletCollisions.h"
#include "game/weapons/bullets/BulletsController.h"
#include "game/weapons/bullets/IBulletConfig.h"
#include "game/weapons/bullets/IBulletItem.h"
#include "game/weapons/guns/GunWeaponAnimatorController.h"
#include "game/weapons/guns/ShotInfo.h"

#include <glm/geometric.hpp>

namespace Quillmont::PulpBlitz::Game {

GunWeaponAnimatorController* BaseGunWeaponItem::GetWeaponAnimatorController() const
{
    return _weaponAnimatorController.Get();
}

// Clearing both events drops whoever listened before, so a new owner has to subscribe after this
// call, not before it. The animation part's links to this gun, made in `Awake`, are not touched.
void BaseGunWeaponItem::Initialize()
{
    onCollisionHit.Clear();
    onShotBullet.Clear();
    if (GunWeaponAnimatorController* animator = _weaponAnimatorController.Get()) {
        animator->Initialize();
    }
    Restart(false);
}

void BaseGunWeaponItem::Restart(bool full)
{
    // A plain restart keeps the shot count, the stored aim and the armed state as they are.
    if (!full) {
        return;
    }
    _shotIndex = 0;
    if (GunWeaponAnimatorController* animator = _weaponAnimatorController.Get()) {
        animator->Restart(true);
    }
}

void BaseGunWeaponItem::SetActive(bool value, bool force)
{
    _isActive = value;
    // Switching on arms the gun at once, so a throw cut short by switching off does not leave it
    // waiting for a "reload" event.
    _isReadyToFire = value;
    if (GunWeaponAnimatorController* animator = _weaponAnimatorController.Get()) {
        animator->SetActive(value, force);
    }
}

void BaseGunWeaponItem::Fire(const Engine::RaycastHit& hit, const Engine::Ray& ray)
{
    if (!_isReadyToFire) {
        return;
    }
    // Disarming here makes further taps bounce off the check above until "reload", so they cannot
    // replace the aim of a throw already under way.
    _isReadyToFire = false;
    if (GunWeaponAnimatorController* animator = _weaponAnimatorController.Get()) {
        animator->SetAttackState(true);
    }
    _currentFireRaycastHit = hit;
    _currentFireRay = ray;
}

void BaseGunWeaponItem::OnAttackCallback()
{
    // A clip can still send its event after the gun was switched off; that throw then releases no
    // bullet.
    if (!_isActive) {
        return;
    }
    _isReadyToFire = false;
    Fire();
}

void BaseGunWeaponItem::OnReloadCallback()
{
    if (_isActive) {
        _isReadyToFire = true;
    }
}

void BaseGunWeaponItem::Fire()
{
    // With no aim stored yet there is nothing to shoot at, so the gun is armed again without
    // waiting for "reload".
    if (!_currentFireRaycastHit.has_value()) {
        _isReadyToFire = true;
        return;
    }
    Engine::SceneObject* firePoint = _firePoint.Get();
    Engine::Transform& origin = firePoint != nullptr ? firePoint->GetTransform() : GetTransform();
    Engine::Ray shotRay{origin.Position(), Engine::Vec3(0.0f, 0.0f, 1.0f)};
    const Engine::Vec3 towards = _currentFireRaycastHit->point - shotRay.origin;
    // Normalising a zero vector would divide by zero, hence the length check. For example, a fire
    // point at (0, 1, 0) and an aim point at (3, 1, 4) give (3, 0, 4), length 5 and direction
    // (0.6, 0, 0.8).
    if (glm::length(towards) > 0.0f) {
        shotRay.direction = glm::normalize(towards);
    } else if (_currentFireRay.has_value()) {
        // Fired from the aim point itself: keep flying along the aim.
        shotRay.direction = _currentFireRay->direction;
    }
    // The count is read before it grows, so the first shot after a full restart has id 0 and the
    // next one id 1.
    const int id = _shotIndex++;
    auto shot = std::make_shared<ShotInfo>(id, firePoint != nullptr ? &firePoint->GetTransform() : nullptr,
        *_currentFireRaycastHit, shotRay);
    // The callback holds a handle instead of `this`, because the gun may be gone by the time the
    // bullet is handed over.
    const Engine::Ref<BaseGunWeaponItem> self(this);
    FireBullet(std::move(shot), [self](IBulletItem* bullet, IShotInfo& shotInfo) {
        BaseGunWeaponItem* item = self.Get();
        // An empty bullet cannot be reported through the event; the shot simply never flies.
        if (item != nullptr && bullet != nullptr) {
            item->onShotBullet.Invoke(*bullet, shotInfo);
        }
    });
}

void BaseGunWeaponItem::FireBullet(std::shared_ptr<IShotInfo> shotInfo, FiredCallback callback)
{
    BulletsController* bullets = BulletsController::Instance();
    if (bullets == nullptr) {
        return;
    }
    const IBulletConfig* config = bullets->GetBulletConfig(_bulletId);
    const Engine::Ref<BaseGunWeaponItem> self(this);
    // The lambda shares ownership of the shot record, which keeps it alive until the pool delivers
    // the bullet, whenever that is.
    GetBulletItem([self, config, shotInfo, callback = std::move(callback)](IBulletItem* bullet) {
        if (BaseGunWeaponItem* item = self.Get()) {
            item->FireBullet(bullet, config, shotInfo, callback);
        }
    });
}

void BaseGunWeaponItem::FireBullet(IBulletItem* bulletItem, const IBulletConfig* bulletConfig,
    std::shared_ptr<IShotInfo> shotInfo, const FiredCallback& callback)
{
    if (bulletItem != nullptr && bulletConfig != nullptr) {
        bulletItem->Initialize(*bulletConfig);
        bulletItem->Fire(shotInfo);
        // Listening starts before the bullet is switched on, so nothing it reports from that
        // moment on is missed.
        _subscriptions.Subscribe(bulletItem->onCollisionHit, this, &BaseGunWeaponItem::OnBulletHit);
        _subscriptions.Subscribe(bulletItem->onLifeTimeIsOver, this, &BaseGunWeaponItem::OnBulletLifeTimeIsOver);
        _subscriptions.Subscribe(bulletItem->onActive, this, &BaseGunWeaponItem::OnBulletActive);
        bulletItem->SetActive(true, false);
    }
    if (callback && shotInfo != nullptr) {
        callback(bulletItem, *shotInfo);
    }
}

void BaseGunWeaponItem::OnBulletHit(IBulletItem& bulletItem, IShotInfo& shotInfo)
{
    onCollisionHit.Invoke(bulletItem, shotInfo);
}

void BaseGunWeaponItem::OnBulletLifeTimeIsOver(IBulletItem& bulletItem)
{
    // Running out of life takes the same way back to the pool as being switched off.
    OnBulletActive(bulletItem, false);
}

void BaseGunWeaponItem::OnBulletActive(IBulletItem& bulletItem, bool value)
{
    // Switching on, as done at launch, needs no action; a bullet goes back to the pool only when
    // it is switched off.
    if (value) {
        return;
    }
    if (BulletsController* bullets = BulletsController::Instance()) {
        bullets->EnqueueBulletItem(bulletItem);
    }
}

int BaseGunWeaponItem::CheckBulletCollisions(const Engine::Ray& ray, float distance, std::span<Engine::RaycastHit> hits)
{
    const IBulletConfig* config = GetBulletConfig();
    // Without a configuration there is no radius or layer set to sweep with; the count 0 makes the
    // player's controller drop the press.
    return config != nullptr ? BulletCollisions::CheckCollisions(ray, *config, distance, hits) : 0;
}

void BaseGunWeaponItem::GetBulletItem(std::function<void(IBulletItem*)> callback)
{
    if (BulletsController* bullets = BulletsController::Instance()) {
        bullets->GetBulletItem(_bulletId, callback);
    }
}

const IBulletConfig* BaseGunWeaponItem::GetBulletConfig() const
{
    const BulletsController* bullets = BulletsController::Instance();
    return bullets != nullptr ? bullets->GetBulletConfig(_bulletId) : nullptr;
}

void BaseGunWeaponItem::Awake()
{
    // The animation part must already be set when this runs, since it is the only place where its
    // events are hooked up.
    if (GunWeaponAnimatorController* animator = _weaponAnimatorController.Get()) {
        _subscriptions.Subscribe(animator->onAttackCallback, this, &BaseGunWeaponItem::OnAttackCallback);
        _subscriptions.Subscribe(animator->onReloadCallback, this, &BaseGunWeaponItem::OnReloadCallback);
    }
}

void BaseGunWeaponItem::Visit(Engine::Archive& archive)
{
    // The base part is visited first, then this class's own fields. The texts are the names the
    // content uses, so renaming one also means changing the content.
    BaseSimplePoolItem::Visit(archive);
    archive.Field("weaponId", _weaponId);
    archive.Field("skinId", _skinId);
    archive.Field("weaponAnimatorController", _weaponAnimatorController);
    archive.Field("firePoint", _firePoint);
    archive.Field("bulletId", _bulletId);
}

} // namespace Quillmont::PulpBlitz::Game
