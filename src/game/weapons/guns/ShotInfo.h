#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/weapons/guns/IShotInfo.h"

namespace Quillmont::PulpBlitz::Game {

/// The record of one fired bullet (see `IShotInfo`). Made by the weapon item with the shot id,
/// fire point, aim hit and shot ray; the bullet fills in what it struck. Main thread only.
class ShotInfo final : public IShotInfo {
public:
    ShotInfo(int id, Engine::Transform* firePoint, const Engine::RaycastHit& shotRaycastHit, const Engine::Ray& shotRay);

    [[nodiscard]] int GetShotId() const override { return _id; }
    [[nodiscard]] Engine::Transform* FirePoint() const override;
    [[nodiscard]] const Engine::RaycastHit& GetShotRaycastHit() const override { return _shotRaycastHit; }
    [[nodiscard]] const Engine::Ray& GetShotRay() const override { return _shotRay; }
    [[nodiscard]] const std::optional<Engine::RaycastHit>& GetHitRaycastHit() const override { return _hitRaycastHit; }
    [[nodiscard]] const std::optional<Engine::Ray>& GetHitRay() const override { return _hitRay; }
    [[nodiscard]] IHittableItem* GetHittableItem() const override;
    void SetHittableItem(IHittableItem* hittableItem, const Engine::RaycastHit& hit, const Engine::Ray& ray) override;

private:
    int _id;
    Engine::Ref<Engine::SceneObject> _firePoint;
    Engine::RaycastHit _shotRaycastHit;
    Engine::Ray _shotRay;
    std::optional<Engine::RaycastHit> _hitRaycastHit;
    std::optional<Engine::Ray> _hitRay;
    Engine::Ref<IHittableItem> _hittableItem;
};

} // namespace Quillmont::PulpBlitz::Game
