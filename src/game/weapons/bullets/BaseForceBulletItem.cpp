/*
 * Narrows a struck item to its force-hittable component, gives it the general hit and then calls
 * an empty hook that derived bullets can fill, and passes the two push values through the archive.
 */
#include "game/weapons/bullets/BaseForceBulletItem.h"

#include "engine/asset/Archive.h"
#include "game/weapons/hits/IForceHittableItem.h"

namespace Quillmont::PulpBlitz::Game {

IHittableItem* BaseForceBulletItem::GetHittableItem(Engine::Transform* node) const
{
    return Refine<IForceHittableItem>(BaseBulletItem::GetHittableItem(node));
}

void BaseForceBulletItem::OnHit(IHittableItem& item, IShotInfo& shotInfo)
{
    BaseBulletItem::OnHit(item, shotInfo);
    // Refinement hands back the original item when its object has no such component, so the hook
    // depends on this cast.
    if (auto* force = dynamic_cast<IForceHittableItem*>(&item)) {
        OnForceHittableItemHit(*force, shotInfo);
    }
}

void BaseForceBulletItem::OnForceHittableItemHit(IForceHittableItem& /*item*/, IShotInfo& /*shotInfo*/) {}

void BaseForceBulletItem::Visit(Engine::Archive& archive)
{
    BaseBulletItem::Visit(archive);
    archive.Field("force", _force);
    archive.Field("unPin", _unPin);
}

} // namespace Quillmont::PulpBlitz::Game
