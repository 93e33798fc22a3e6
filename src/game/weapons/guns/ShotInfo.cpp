/*
 * Stores a shot's aim data at construction and its strike data later, holding scene items through
 * references that can turn null, so a record may outlive them.
 */
#include "game/weapons/guns/ShotInfo.h"

#include "game/weapons/hits/IHittableItem.h"

namespace Quillmont::PulpBlitz::Game {

// Refers to the transform's owning object, from which FirePoint fetches the transform on each
// call.
ShotInfo::ShotInfo(int id, Engine::Transform* firePoint, const Engine::RaycastHit& shotRaycastHit, const Engine::Ray& shotRay)
    : _id(id)
    , _firePoint(firePoint != nullptr ? &firePoint->Owner() : nullptr)
    , _shotRaycastHit(shotRaycastHit)
    , _shotRay(shotRay)
{
}

Engine::Transform* ShotInfo::FirePoint() const
{
    Engine::SceneObject* point = _firePoint.Get();
    return point != nullptr ? &point->GetTransform() : nullptr;
}

IHittableItem* ShotInfo::GetHittableItem() const
{
    return _hittableItem.Get();
}

void ShotInfo::SetHittableItem(IHittableItem* hittableItem, const Engine::RaycastHit& hit, const Engine::Ray& ray)
{
    // A null item still records the hit and ray, and a second call replaces all three values.
    _hittableItem = Engine::Ref<IHittableItem>(hittableItem);
    _hitRaycastHit = hit;
    _hitRay = ray;
}

} // namespace Quillmont::PulpBlitz::Game
