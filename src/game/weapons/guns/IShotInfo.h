#pragma once

#include "engine/math/Math.h"
#include "engine/physics/RaycastHit.h"

#include <optional>

namespace Quillmont::Engine {
class Transform;
}

namespace Quillmont::PulpBlitz::Game {

class IHittableItem;

/// The record of one fired bullet: made by the weapon item when it fires, completed by the
/// bullet when it strikes. Main thread only.
class IShotInfo {
public:
    virtual ~IShotInfo() = default;

    /// The weapon item's shot count at the time of the shot (0, 1, 2, … since its last full
    /// restart).
    [[nodiscard]] virtual int GetShotId() const = 0;
    /// The weapon item's fire point; absent once that node is gone.
    [[nodiscard]] virtual Engine::Transform* FirePoint() const = 0;
    /// The aim hit the shot was fired at (its point lies on the aim ray).
    [[nodiscard]] virtual const Engine::RaycastHit& GetShotRaycastHit() const = 0;
    /// From the fire point towards the aim point, direction normalised.
    [[nodiscard]] virtual const Engine::Ray& GetShotRay() const = 0;
    /// Set once the bullet has struck something.
    [[nodiscard]] virtual const std::optional<Engine::RaycastHit>& GetHitRaycastHit() const = 0;
    /// The bullet's travel ray at that strike.
    [[nodiscard]] virtual const std::optional<Engine::Ray>& GetHitRay() const = 0;
    /// The item struck, or nullptr (nothing hittable, or the item is gone).
    [[nodiscard]] virtual IHittableItem* GetHittableItem() const = 0;
    virtual void SetHittableItem(IHittableItem* hittableItem, const Engine::RaycastHit& hit, const Engine::Ray& ray) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
