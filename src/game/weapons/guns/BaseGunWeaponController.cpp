/*
 * Keeps one current gun weapon, passes shots to it and turns its bullet events into effects and
 * sounds. Choosing a weapon by id asks the skins controller for an item, and the answer leads to
 * the overload taking that item, which retires the old weapon, subscribes to the new one and
 * announces it. From then on OnBulletShot plays the shot sound, and OnBulletHit plays the hit
 * feedback before passing the hit on. The weapon and the effects controller are held through
 * handles that can be empty, so they are checked at each use.
 */
#include "game/weapons/guns/BaseGunWeaponController.h"

#include "core/log/LogManager.h"
#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneObject.h"
#include "game/skins/WeaponsSkinsController.h"
#include "game/weapons/bullets/IBulletItem.h"
#include "game/weapons/guns/IEffectsController.h"
#include "game/weapons/guns/IGunWeaponItem.h"
#include "game/weapons/guns/IShotInfo.h"
#include "game/weapons/hits/IHittableItem.h"
#include "services/settings/SoundsController.h"

#include <glm/geometric.hpp>

namespace Quillmont::PulpBlitz::Game {

void BaseGunWeaponController::Inject(Engine::Di::Resolver& resolver)
{
    // The effects controller is optional: without it hits show no effects, while sounds still play
    // because they take another path.
    if (IEffectsController* effects = resolver.TryGet<IEffectsController>()) {
        Initialize(*effects);
    }
}

void BaseGunWeaponController::Initialize(IEffectsController& effectsController)
{
    _effectsController.Reset(&effectsController);
    // A handle still empty right after Reset cannot follow the object's life; it stays empty, so
    // PlayEffect skips its work instead of using a pointer that could dangle.
    if (!_effectsController) {
        Tools::LogManager::Loggger().Warning(
            "BaseGunWeaponController -> Initialize -> the effects controller cannot tell when it goes; no effects are played");
    }
}

void BaseGunWeaponController::Initialize()
{
    // Listeners added before this call are dropped, so they have to subscribe again after it.
    onWeaponSet.Clear();
    onBulletHit.Clear();
    SetWeaponItem(_defaultWeaponId, _defaultSkinId);
    Restart(false);
}

void BaseGunWeaponController::Restart(bool full)
{
    // Only a full restart reaches the weapon; the call in Initialize passes false and changes
    // nothing here.
    if (!full) {
        return;
    }
    if (IGunWeaponItem* item = _currentWeaponItem.Get()) {
        item->Restart(true);
    }
}

void BaseGunWeaponController::SetActive(bool value, bool force)
{
    // Remembered even without a weapon, because SetWeaponItem applies it to the item that arrives
    // later.
    _isActive = value;
    if (IGunWeaponItem* item = _currentWeaponItem.Get()) {
        item->SetActive(value, force);
    }
}

void BaseGunWeaponController::SetWeaponItem(EWeaponId weaponId, EWeaponSkinId skinId)
{
    WeaponsSkinsController* skins = WeaponsSkinsController::Instance();
    if (skins == nullptr) {
        return;
    }
    // Without a choice the weapon's default skin, which carries the weapon's own number.
    const EWeaponSkinId skin = skinId == EWeaponSkinId::NONE ? static_cast<EWeaponSkinId>(weaponId) : skinId;
    // The answer holds a handle instead of a bare pointer, so one that comes after this controller
    // has gone does nothing.
    const Engine::Ref<BaseGunWeaponController> self(this);
    skins->SpawnItem(weaponId, skin, _itemsRoot.Get(), true, [self](IGunWeaponItem* item) {
        BaseGunWeaponController* controller = self.Get();
        if (controller != nullptr && item != nullptr) {
            controller->SetWeaponItem(*item);
        }
    });
}

void BaseGunWeaponController::SetWeaponItem(IGunWeaponItem& item)
{
    IGunWeaponItem* current = _currentWeaponItem.Get();
    // Setting the current item again must not despawn it, as it stays in use.
    if (current != nullptr && current != &item) {
        if (WeaponsSkinsController* skins = WeaponsSkinsController::Instance()) {
            skins->DespawnItem(*current, true, true);
        }
    }
    // Stored before onWeaponSet is raised, so a listener that fires at once already reaches the
    // new weapon.
    _currentWeaponItem = Engine::Ref<IGunWeaponItem>(&item);
    InitializeWeaponItem(item);
    item.SetActive(_isActive, false);
    onWeaponSet.Invoke(item);
}

void BaseGunWeaponController::InitializeWeaponItem(IGunWeaponItem& item)
{
    item.Initialize();
    _subscriptions.Subscribe(item.onCollisionHit, this, &BaseGunWeaponController::OnBulletHit);
    _subscriptions.Subscribe(item.onShotBullet, this, &BaseGunWeaponController::OnBulletShot);
}

void BaseGunWeaponController::Fire(const Engine::RaycastHit& hit, const Engine::Ray& ray)
{
    if (IGunWeaponItem* item = _currentWeaponItem.Get()) {
        item->Fire(hit, ray);
    }
}

void BaseGunWeaponController::OnBulletHit(IBulletItem& bulletItem, IShotInfo& shotInfo)
{
    // Listeners receive the bullet and the record as mutable references, so the feedback reads
    // both before a listener can change them.
    PlayHitEffects(bulletItem, shotInfo);
    onBulletHit.Invoke(bulletItem, shotInfo);
}

void BaseGunWeaponController::OnBulletShot(IBulletItem& bulletItem, IShotInfo& shotInfo)
{
    PlayShotEffects(bulletItem, shotInfo);
}

void BaseGunWeaponController::PlayHitEffects(IBulletItem& bulletItem, IShotInfo& shotInfo)
{
    PlayHitEffect(bulletItem, shotInfo);
    PlayHitSound(bulletItem, shotInfo);
}

void BaseGunWeaponController::PlayShotEffects(IBulletItem& bulletItem, IShotInfo& shotInfo)
{
    PlayShotSound(bulletItem, shotInfo);
}

void BaseGunWeaponController::PlayHitEffect(IBulletItem& bulletItem, IShotInfo& shotInfo)
{
    const std::optional<Engine::RaycastHit>& hit = shotInfo.GetHitRaycastHit();
    // Without a hit point there is nowhere to put an effect, yet PlayHitSound still runs since it
    // needs no position.
    if (!hit.has_value()) {
        return;
    }
    // The effect faces back along the flight, towards the thrower: sparks and splashes fly
    // out of the struck surface the way the bullet came.
    Engine::Quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    // A missing or zero-length ray gives no direction to face, so the identity rotation stays; a
    // flight along (0, 0, 1) gives an effect looking along (0, 0, -1).
    if (const std::optional<Engine::Ray>& ray = shotInfo.GetHitRay(); ray.has_value() && glm::length(ray->direction) > 0.0f) {
        rotation = Engine::LookRotation(-ray->direction);
    }
    const EEffectId bulletEffect = bulletItem.HitEffectId();
    PlayEffect(bulletEffect, hit->point, rotation);
    // The same effect is not played twice: if bullet and item both name one effect it plays once,
    // and if they differ both play at the same point.
    if (const IHittableItem* item = shotInfo.GetHittableItem(); item != nullptr && item->HitEffectId() != bulletEffect) {
        PlayEffect(item->HitEffectId(), hit->point, rotation);
    }
}

void BaseGunWeaponController::PlayHitSound(IBulletItem& bulletItem, IShotInfo& shotInfo)
{
    const ESoundId bulletSound = bulletItem.HitSoundId();
    PlaySound(bulletSound);
    // Same rule as for the effects: the item's sound is added only when it differs from the
    // bullet's.
    if (const IHittableItem* item = shotInfo.GetHittableItem(); item != nullptr && item->HitSoundId() != bulletSound) {
        PlaySound(item->HitSoundId());
    }
}

void BaseGunWeaponController::PlayShotSound(IBulletItem& bulletItem, IShotInfo& /*shotInfo*/)
{
    PlaySound(bulletItem.GetShotSoundId());
}

void BaseGunWeaponController::PlayEffect(EEffectId effectId, const Engine::Vec3& position, const Engine::Quat& rotation)
{
    IEffectsController* effects = _effectsController.Get();
    if (effectId != EEffectId::NONE && effects != nullptr) {
        effects->PlayEffect(effectId, position, rotation);
    }
}

void BaseGunWeaponController::PlaySound(ESoundId soundId)
{
    if (soundId == ESoundId::NONE) {
        return;
    }
    if (SoundsController* sounds = SoundsController::Instance()) {
        sounds->Play(soundId);
    }
}

void BaseGunWeaponController::Visit(Engine::Archive& archive)
{
    // These fields have to be read before Initialize() runs, since it spawns the default weapon
    // from them under the items root.
    archive.Field("itemsRoot", _itemsRoot);
    archive.Field("defaultWeaponId", _defaultWeaponId);
    archive.Field("defaultSkinId", _defaultSkinId);
}

} // namespace Quillmont::PulpBlitz::Game
