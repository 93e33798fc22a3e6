/*
 * Looks up and reports hits for a ball that dissolves its target. Lookup refines the struck item
 * to its dissolving form; a hit runs the general bullet step, then the dissolve hook.
 */
#include "game/weapons/bullets/SplitterBulletItem.h"

#include "engine/asset/Archive.h"
#include "game/weapons/hits/IDissolveHittableItem.h"

namespace Quillmont::PulpBlitz::Game {

IHittableItem* SplitterBulletItem::GetHittableItem(Engine::Transform* node) const
{
    return Refine<IDissolveHittableItem>(BaseBulletItem::GetHittableItem(node));
}

void SplitterBulletItem::OnHit(IHittableItem& item, IShotInfo& shotInfo)
{
    BaseBulletItem::OnHit(item, shotInfo);
    // The cast is repeated here because the hit arrives as a plain hittable item; one that cannot
    // dissolve gets only the general step.
    if (auto* dissolve = dynamic_cast<IDissolveHittableItem*>(&item)) {
        OnDissolveHittableItemHit(*dissolve, shotInfo);
    }
}

void SplitterBulletItem::OnDissolveHittableItemHit(IDissolveHittableItem& /*item*/, IShotInfo& /*shotInfo*/) {}

void SplitterBulletItem::Visit(Engine::Archive& archive)
{
    BaseBulletItem::Visit(archive);
    archive.Field("dissolveMaterial", _dissolveMaterial);
    archive.Field("dissolvedMaterial", _dissolvedMaterial);
    archive.Field("disableAfterDissolve", _disableAfterDissolve);
}

} // namespace Quillmont::PulpBlitz::Game
