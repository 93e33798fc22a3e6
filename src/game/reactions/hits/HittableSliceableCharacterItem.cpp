/*
 * Adds a cut to the plain character hit. After the base class has dealt the damage, a bullet that
 * can slice and finds the character dead goes through the SetHit and Slice overloads to
 * SliceByKnife. The Slice overloads that take a plane skip the bullet and the life test and go
 * straight to SliceOrFinish.
 */
#include "game/reactions/hits/HittableSliceableCharacterItem.h"

#include "engine/asset/Archive.h"
#include "game/weapons/bullets/ISliceableBulletItem.h"

namespace Quillmont::PulpBlitz::Game {

void HittableSliceableCharacterItem::SetHit(IBulletItem& bulletItem, IShotInfo& shotInfo)
{
    HittableCharacterItem::SetHit(bulletItem, shotInfo);
    SliceIfKilledByKnife(bulletItem, shotInfo);
}

void HittableSliceableCharacterItem::SliceIfKilledByKnife(IBulletItem& bulletItem, IShotInfo& shotInfo)
{
    // A missing character also reads as not alive, hence the second test. A character that was
    // dead before this hit passes as well, so the cut is not limited to the killing blow.
    if (IsCharacterAlive() || GetCharacterController() == nullptr) {
        return;
    }
    if (auto* knife = dynamic_cast<ISliceableBulletItem*>(&bulletItem)) {
        SetHit(*knife, shotInfo);
    }
}

void HittableSliceableCharacterItem::SetHit(ISliceableBulletItem& bulletItem, IShotInfo& shotInfo)
{
    Slice(bulletItem, shotInfo);
}

void HittableSliceableCharacterItem::Slice(ISliceableBulletItem& bulletItem, IShotInfo& shotInfo)
{
    SliceableCharacterItem::SliceByKnife(_slicer.Get(), *this, bulletItem, shotInfo);
}

void HittableSliceableCharacterItem::Slice(const Engine::Plane& plane, int sliceIndex, std::function<void()> callback)
{
    SliceableCharacterItem::SliceOrFinish(_slicer.Get(), plane, sliceIndex, std::move(callback));
}

void HittableSliceableCharacterItem::Slice(const Engine::Plane& plane, int sliceIndex, float eForce, const Engine::Vec3& ePosition, float eRadius,
    std::function<void()> callback)
{
    // The callback is moved on, so this item keeps no copy and the slicer's side alone decides
    // when it runs.
    SliceableCharacterItem::SliceOrFinish(_slicer.Get(), plane, sliceIndex, eForce, ePosition, eRadius, std::move(callback));
}

void HittableSliceableCharacterItem::Visit(Engine::Archive& archive)
{
    HittableCharacterItem::Visit(archive);
    archive.Field("slicer", _slicer);
}

} // namespace Quillmont::PulpBlitz::Game
