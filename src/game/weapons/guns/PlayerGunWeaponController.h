#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "game/weapons/guns/BaseGunWeaponController.h"

#include <memory>
#include <span>

namespace Quillmont::Engine {
class Camera;
}
namespace Quillmont::Tools {
class ICameraItem;
}

namespace Quillmont::PulpBlitz::Game {

class IGameClickControls;
class IPlayerWeaponsSkinsDataController;

/// The player's gun: a press on the click controls becomes a ray from the game camera; the
/// nearest thing the current bullet could touch along it (a sphere sweep with the bullet's
/// radius and layers) is the aim, on the ray's centre line. Presses while the controller is
/// off or the gun is not armed are dropped. Follows the chosen skin: a weapon set without a
/// skin takes the chosen one, and choosing a skin switches the held weapon at once. A full
/// restart returns to the default weapon (dropping a picked-up one).
///
/// Injected with `IGameClickControls` and `IPlayerWeaponsSkinsDataController`; an
/// `IEffectsController` when bound. Content fields: those of `BaseGunWeaponController`.
/// Main thread only.
class PlayerGunWeaponController : public BaseGunWeaponController {
public:
    void Inject(Engine::Di::Resolver& resolver) override;
    using BaseGunWeaponController::Initialize;
    /// Listens to the controls' presses (once).
    virtual void Initialize(IGameClickControls& gameClickControls);
    /// Listens to skin choices (once).
    virtual void Initialize(IPlayerWeaponsSkinsDataController& skinsDataController);

    /// `full` first sets the default weapon in its chosen skin, then the base restart.
    void Restart(bool full) override;
    /// `NONE` takes the chosen skin of `weaponId`.
    void SetWeaponItem(EWeaponId weaponId, EWeaponSkinId skinId) override;
    using BaseGunWeaponController::SetWeaponItem;

    virtual void OnSetSelectedSkin(EWeaponId weaponId, EWeaponSkinId skinId);
    /// A press at `viewportPosition` (0 … 1) of the screen.
    virtual void OnClick(Engine::Vec2 viewportPosition);
    /// Aims along `ray` and fires at the nearest hit; nothing while the gun is not armed or
    /// when the sweep touches nothing.
    virtual void CheckClick(const Engine::Ray& ray);
    /// The hit with the smallest distance among the first `hitCount`; the earliest on a tie.
    /// `position` is not used. `hitCount` must be above 0.
    [[nodiscard]] virtual const Engine::RaycastHit& GetNearestHit(const Engine::Vec3& position,
        std::span<const Engine::RaycastHit> hits, int hitCount) const;

    /// Finds the game camera.
    void Start() override;
    /// Ends every subscription.
    void OnDestroy() override;

private:
    Engine::Camera* GetGameCamera();

    Engine::Ref<Tools::ICameraItem> _gameCamera;
    IPlayerWeaponsSkinsDataController* _playerWeaponsSkinsDataController = nullptr;
    std::weak_ptr<const void> _skinsDataLife;
    bool _watchesSkinsDataLife = false;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
