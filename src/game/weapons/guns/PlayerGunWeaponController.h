#pragma once

#include "engine/math/Math.h"
#include "engine/object/LifeRef.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "game/weapons/guns/BaseGunWeaponController.h"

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
/// `IEffectsController` when bound. The skin choices may go before this controller: once they
/// are freed a weapon set without a skin takes the weapon's default one. Content fields:
/// those of `BaseGunWeaponController`.
/// Main thread only.
class PlayerGunWeaponController : public BaseGunWeaponController {
public:
    void Inject(Engine::Di::Resolver& resolver) override;
    using BaseGunWeaponController::Initialize;
    /// Listens to the controls' presses (once).
    virtual void Initialize(IGameClickControls& gameClickControls);
    /// Listens to skin choices (once), for as long as they exist. Choices that are neither an
    /// engine object nor carry a life token cannot tell when they go: they are logged and not
    /// used.
    virtual void Initialize(IPlayerWeaponsSkinsDataController& skinsDataController);

    /// `full` first sets the default weapon in its chosen skin, then the base restart.
    void Restart(bool full) override;
    /// `NONE` takes the chosen skin of `weaponId` (the weapon's default without choices).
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
    Engine::LifeRef<IPlayerWeaponsSkinsDataController> _playerWeaponsSkinsDataController;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
