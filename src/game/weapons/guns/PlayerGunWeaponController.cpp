/*
 * Turns screen presses into shots and keeps the held weapon in step with the chosen skin. A press
 * passes from `OnClick`, which makes a camera ray, to `CheckClick`, which sweeps along it and
 * hands the nearest hit to the base class's `Fire`. Weapon changes, whether from a restart or a
 * skin choice, go through `SetWeaponItem`, where a missing skin is filled in. Injection has to
 * come first, as it connects the controls and the skin choices.
 */
#include "game/weapons/guns/PlayerGunWeaponController.h"

#include "core/cameras/CameraManager.h"
#include "core/cameras/ICameraItem.h"
#include "core/log/LogManager.h"
#include "engine/di/Container.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/controls/IGameClickControls.h"
#include "game/skins/IPlayerWeaponsSkinsDataController.h"
#include "game/weapons/bullets/BulletCollisions.h"
#include "game/weapons/bullets/RaycastHitsPool.h"
#include "game/weapons/guns/IGunWeaponItem.h"

namespace Quillmont::PulpBlitz::Game {

void PlayerGunWeaponController::Inject(Engine::Di::Resolver& resolver)
{
    BaseGunWeaponController::Inject(resolver);
    Initialize(resolver.Get<IGameClickControls>());
    Initialize(resolver.Get<IPlayerWeaponsSkinsDataController>());
}

void PlayerGunWeaponController::Initialize(IGameClickControls& gameClickControls)
{
    _subscriptions.Subscribe(gameClickControls.onPointerDown, this, &PlayerGunWeaponController::OnClick);
}

void PlayerGunWeaponController::Initialize(IPlayerWeaponsSkinsDataController& skinsDataController)
{
    // The container owns the data controller and may free it before this component goes.
    _playerWeaponsSkinsDataController.Reset(&skinsDataController);
    // The handle stays empty for an object that cannot report its end; leaving here also avoids
    // subscribing to it.
    if (!_playerWeaponsSkinsDataController) {
        Tools::LogManager::Loggger().Warning(
            "PlayerGunWeaponController -> Initialize -> the skin choices cannot tell when they go; default skins are used");
        return;
    }
    _subscriptions.Subscribe(skinsDataController.onSetSelectedSkin, this, &PlayerGunWeaponController::OnSetSelectedSkin);
}

void PlayerGunWeaponController::Restart(bool full)
{
    // The weapon is set before the base restart, so the full restart reaches the new item and not
    // the one being replaced.
    if (full) {
        SetWeaponItem(GetDefaultWeaponId(), GetDefaultSkinId());
    }
    BaseGunWeaponController::Restart(full);
}

void PlayerGunWeaponController::SetWeaponItem(EWeaponId weaponId, EWeaponSkinId skinId)
{
    // An explicit skin is kept. Only `NONE` is looked up, and it stays `NONE` when the choices are
    // gone, leaving the default to the base class.
    if (const IPlayerWeaponsSkinsDataController* skins = _playerWeaponsSkinsDataController.Get();
        skinId == EWeaponSkinId::NONE && skins != nullptr) {
        skinId = skins->GetSelectedSkin(weaponId);
    }
    BaseGunWeaponController::SetWeaponItem(weaponId, skinId);
}

void PlayerGunWeaponController::OnSetSelectedSkin(EWeaponId weaponId, EWeaponSkinId skinId)
{
    // The weapon comes from the choice itself, so choosing a skin for another weapon also switches
    // to that weapon.
    SetWeaponItem(weaponId, skinId);
}

void PlayerGunWeaponController::OnClick(Engine::Vec2 viewportPosition)
{
    if (!IsActive()) {
        return;
    }
    Engine::Camera* camera = GetGameCamera();
    if (camera == nullptr) {
        return;
    }
    // The depth is fixed at 0, so a press at (0.5, 0.5) is passed to the camera as (0.5, 0.5, 0).
    CheckClick(camera->ViewportPointToRay(Engine::Vec3(viewportPosition, 0.0f)));
}

void PlayerGunWeaponController::CheckClick(const Engine::Ray& ray)
{
    IGunWeaponItem* item = GetCurrentWeaponItem();
    // Checked before the sweep, so presses during a throw cost no physics query.
    if (item == nullptr || !item->IsReadyToFire()) {
        return;
    }
    RaycastHitsPool::Lease hits;
    const int count = item->CheckBulletCollisions(ray, Engine::PhysicsWorld::INFINITE_DISTANCE, hits.Hits());
    if (count > 0) {
        // The hit is copied out of the leased buffer, so the aim does not depend on how long the
        // lease lasts.
        const Engine::RaycastHit aim = GetNearestHit(ray.origin, hits.Hits(), count);
        Fire(aim, ray);
    }
}

const Engine::RaycastHit& PlayerGunWeaponController::GetNearestHit(const Engine::Vec3& /*position*/,
    std::span<const Engine::RaycastHit> hits, int hitCount) const
{
    const int nearest = BulletCollisions::GetClosestHit(Engine::Ray{}, hits, hitCount);
    // The result refers into `hits` and is valid only as long as that buffer. A negative index
    // falls back to entry 0, which holds a real hit only when `hitCount` is above 0.
    return hits[static_cast<std::size_t>(nearest < 0 ? 0 : nearest)];
}

void PlayerGunWeaponController::Start()
{
    // The result is dropped on purpose: the call fills `_gameCamera` ahead of the first press.
    GetGameCamera();
}

void PlayerGunWeaponController::OnDestroy()
{
    // After this, neither a press nor a skin choice can call into the destroyed component.
    _subscriptions.Clear();
    _playerWeaponsSkinsDataController.Reset();
}

Engine::Camera* PlayerGunWeaponController::GetGameCamera()
{
    // Looked up again while missing: the camera may register after this component started.
    if (!_gameCamera) {
        _gameCamera = Engine::Ref<Tools::ICameraItem>(Tools::CameraManager::Instance().GetCamera(Tools::ECameraType::GAME));
    }
    const Tools::ICameraItem* item = _gameCamera.Get();
    return item != nullptr ? item->Camera() : nullptr;
}

} // namespace Quillmont::PulpBlitz::Game
