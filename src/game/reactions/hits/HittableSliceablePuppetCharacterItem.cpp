/*
 * Runs the puppet hit and then, if the character is dead, hands a slicing bullet to the slicer.
 * The puppet's push waits in a routine, so the cut is requested before any push from the same
 * bullet lands. The slicing steps match those of HittableSliceableCharacterItem, which sits on
 * another inheritance branch, so a change to the rule has to be made in both.
 */
#include "game/reactions/hits/HittableSliceablePuppetCharacterItem.h"

#include "engine/asset/Archive.h"
#include "game/weapons/bullets/ISliceableBulletItem.h"

namespace Quillmont::PulpBlitz::Game {

void HittableSliceablePuppetCharacterItem::SetHit(IBulletItem& bulletItem, IShotInfo& shotInfo)
{
    HittablePuppetCharacterItem::SetHit(bulletItem, shotInfo);
    // The null test is needed because IsCharacterAlive is also false when there is no character at
    // all.
    if (IsCharacterAlive() || GetCharacterController() == nullptr) {
        return;
    }
    if (auto* knife = dynamic_cast<ISliceableBulletItem*>(&bulletItem)) {
        SetHit(*knife, shotInfo);
    }
}

void HittableSliceablePuppetCharacterItem::SetHit(ISliceableBulletItem& bulletItem, IShotInfo& shotInfo)
{
    Slice(bulletItem, shotInfo);
}

void HittableSliceablePuppetCharacterItem::Slice(ISliceableBulletItem& bulletItem, IShotInfo& shotInfo)
{
    SliceableCharacterItem::SliceByKnife(_slicer.Get(), *this, bulletItem, shotInfo);
}

void HittableSliceablePuppetCharacterItem::Slice(const Engine::Plane& plane, int sliceIndex, std::function<void()> callback)
{
    SliceableCharacterItem::SliceOrFinish(_slicer.Get(), plane, sliceIndex, std::move(callback));
}

void HittableSliceablePuppetCharacterItem::Slice(const Engine::Plane& plane, int sliceIndex, float eForce, const Engine::Vec3& ePosition, float eRadius,
    std::function<void()> callback)
{
    SliceableCharacterItem::SliceOrFinish(_slicer.Get(), plane, sliceIndex, eForce, ePosition, eRadius, std::move(callback));
}

void HittableSliceablePuppetCharacterItem::Visit(Engine::Archive& archive)
{
    HittablePuppetCharacterItem::Visit(archive);
    archive.Field("slicer", _slicer);
}

} // namespace Quillmont::PulpBlitz::Game
