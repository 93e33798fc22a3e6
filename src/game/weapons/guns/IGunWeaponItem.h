#pragma once

#include "engine/math/Math.h"
#include "engine/object/Event.h"
#include "engine/physics/RaycastHit.h"
#include "game/levels/items/ILevelItemComponent.h"
#include "game/skins/EWeaponSkinId.h"
#include "game/weapons/guns/EWeaponId.h"

#include <functional>
#include <span>

namespace Quillmont::PulpBlitz::Game {

class IBulletConfig;
class IBulletItem;
class IShotInfo;

/// One gun in one skin: it knows its bullet kind, fire point and throw animation. A tap's aim
/// hit arms the throw; the animation's "attack" event fires a bullet at it and "reload" arms
/// the gun again. Main thread only.
class IGunWeaponItem : public virtual ILevelItemComponent {
public:
    /// Raised when one of its bullets struck something.
    Engine::Event<IBulletItem&, IShotInfo&> onCollisionHit;
    /// Raised when a bullet has been fired.
    Engine::Event<IBulletItem&, IShotInfo&> onShotBullet;

    [[nodiscard]] virtual EWeaponId WeaponId() const = 0;
    [[nodiscard]] virtual EWeaponSkinId SkinId() const = 0;
    /// Armed: a tap would start a throw.
    [[nodiscard]] virtual bool IsReadyToFire() const = 0;
    /// The configuration of its bullet kind, or nullptr.
    [[nodiscard]] virtual const IBulletConfig* GetBulletConfig() const = 0;
    /// Starts a throw at `hit` along the aim `ray`; ignored unless armed.
    virtual void Fire(const Engine::RaycastHit& hit, const Engine::Ray& ray) = 0;
    /// The aim sweep with its bullet's radius and layers up to `distance` metres; returns the
    /// count written to `hits`.
    virtual int CheckBulletCollisions(const Engine::Ray& ray, float distance, std::span<Engine::RaycastHit> hits) = 0;
    /// Asks the bullet pool for one of its bullets; `callback` gets it (nullptr when none).
    virtual void GetBulletItem(std::function<void(IBulletItem*)> callback) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
