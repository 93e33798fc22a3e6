/*
 * Looks up and reports hits for a ball that freezes its target: lookup refines the struck item to
 * its freezable form, and a hit runs the base force step first, then the freeze hook if the cast
 * succeeds.
 */
#include "game/weapons/bullets/FreezeBulletItem.h"

#include "engine/asset/Archive.h"
#include "engine/scene/Transform.h"
#include "game/weapons/bullets/PostSliceForceOf.h"
#include "game/weapons/hits/IFreezableHittableItem.h"

namespace Quillmont::PulpBlitz::Game {

PostSliceForce FreezeBulletItem::GetPostSliceForce(IFreezableHittableItem& item, IShotInfo& shotInfo) const
{
    // A force of 50 pushes the pieces with 5; the ball's own position supplies x and z only when
    // the shot has no recorded hit.
    return PostSliceForceOf(GetForce() * 0.1f, item.GetTargetTransform(), shotInfo, GetTransform().Position());
}

IHittableItem* FreezeBulletItem::GetHittableItem(Engine::Transform* node) const
{
    return Refine<IFreezableHittableItem>(BaseForceBulletItem::GetHittableItem(node));
}

void FreezeBulletItem::OnHit(IHittableItem& item, IShotInfo& shotInfo)
{
    BaseForceBulletItem::OnHit(item, shotInfo);
    if (auto* freezable = dynamic_cast<IFreezableHittableItem*>(&item)) {
        OnFreezableHittableItemHit(*freezable, shotInfo);
    }
}

void FreezeBulletItem::OnFreezableHittableItemHit(IFreezableHittableItem& /*item*/, IShotInfo& /*shotInfo*/) {}

void FreezeBulletItem::Visit(Engine::Archive& archive)
{
    BaseForceBulletItem::Visit(archive);
    archive.Field("freezingMaterial", _freezingMaterial);
}

} // namespace Quillmont::PulpBlitz::Game
