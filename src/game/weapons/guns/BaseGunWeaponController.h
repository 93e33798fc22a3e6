#pragma once

#include "engine/math/Math.h"
#include "engine/object/LifeRef.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"
#include "game/reactions/effects/EEffectId.h"
#include "game/weapons/guns/IGunWeaponController.h"
#include "services/settings/ESoundId.h"

namespace Quillmont::Engine {
class SceneObject;
}

namespace Quillmont::PulpBlitz::Game {

class IEffectsController;

/// Holds the current gun item under `itemsRoot`, gets items from the skins controller and
/// returns replaced ones to it, and plays the feedback of every bullet the current item fires:
/// the shot sound when it leaves, and at a strike the bullet's hit effect and sound plus the
/// struck item's when they differ from the bullet's. Effects go to the scene's
/// `IEffectsController` when one is bound and still there (otherwise they are skipped), sounds
/// to the sounds controller. The effects controller may go before this controller does: it is
/// held by a handle that reads absent once it is freed.
///
/// Content fields: itemsRoot, defaultWeaponId [KNIFE], defaultSkinId [NONE]. Main thread only.
class BaseGunWeaponController : public Engine::Component, public virtual IGunWeaponController {
public:
    /// Takes an effects controller when the scene binds one.
    void Inject(Engine::Di::Resolver& resolver) override;
    /// Plays effects on `effectsController` for as long as it exists. One that is neither an
    /// engine object nor carries a life token cannot tell when it goes: it is logged and not
    /// used.
    virtual void Initialize(IEffectsController& effectsController);

    [[nodiscard]] bool IsActive() const override { return _isActive; }
    /// Drops every subscriber of both events, sets the default weapon, then `Restart(false)`.
    void Initialize() override;
    /// `full` restarts the current item in full.
    void Restart(bool full) override;
    /// Switches the controller and its current item.
    void SetActive(bool value, bool force) override;
    void SetWeaponItem(EWeaponId weaponId, EWeaponSkinId skinId) override;
    /// Makes `item` current: a different current item goes back to the skins controller,
    /// the new one is initialised (its subscribers dropped, this controller listening), takes
    /// the controller's switch, and `onWeaponSet` is raised.
    virtual void SetWeaponItem(IGunWeaponItem& item);
    /// Hands an aim hit and ray to the current item.
    virtual void Fire(const Engine::RaycastHit& hit, const Engine::Ray& ray);

    [[nodiscard]] IGunWeaponItem* GetCurrentWeaponItem() const { return _currentWeaponItem.Get(); }
    [[nodiscard]] Engine::SceneObject* GetItemsRoot() const { return _itemsRoot.Get(); }
    [[nodiscard]] EWeaponId GetDefaultWeaponId() const { return _defaultWeaponId; }
    [[nodiscard]] EWeaponSkinId GetDefaultSkinId() const { return _defaultSkinId; }

    void Visit(Engine::Archive& archive) override;

protected:
    virtual void InitializeWeaponItem(IGunWeaponItem& item);
    virtual void OnBulletHit(IBulletItem& bulletItem, IShotInfo& shotInfo);
    virtual void OnBulletShot(IBulletItem& bulletItem, IShotInfo& shotInfo);
    virtual void PlayHitEffects(IBulletItem& bulletItem, IShotInfo& shotInfo);
    virtual void PlayShotEffects(IBulletItem& bulletItem, IShotInfo& shotInfo);
    virtual void PlayHitEffect(IBulletItem& bulletItem, IShotInfo& shotInfo);
    virtual void PlayHitSound(IBulletItem& bulletItem, IShotInfo& shotInfo);
    virtual void PlayShotSound(IBulletItem& bulletItem, IShotInfo& shotInfo);
    /// Nothing for `NONE` or without an effects controller (also one freed since).
    virtual void PlayEffect(EEffectId effectId, const Engine::Vec3& position, const Engine::Quat& rotation);
    /// Nothing for `NONE` or without a sounds controller.
    virtual void PlaySound(ESoundId soundId);

private:
    Engine::Ref<Engine::SceneObject> _itemsRoot;
    EWeaponId _defaultWeaponId = EWeaponId::KNIFE;
    EWeaponSkinId _defaultSkinId = EWeaponSkinId::NONE;
    Engine::Ref<IGunWeaponItem> _currentWeaponItem;
    Engine::LifeRef<IEffectsController> _effectsController;
    bool _isActive = false;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
