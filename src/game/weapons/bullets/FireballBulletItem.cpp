/*
 * Extends the force bullet's hit chain by one step: both the lookup and the hit run the base
 * version first, then turn to the burnable interface. The burning material follows the base's
 * fields in the archive.
 */
#include "game/weapons/bullets/FireballBulletItem.h"

#include "engine/asset/Archive.h"
#include "game/weapons/hits/IBurnableHittableItem.h"

namespace Quillmont::PulpBlitz::Game {

IHittableItem* FireballBulletItem::GetHittableItem(Engine::Transform* node) const
{
    // Searches the object of the item the force step returned; without a burnable component there,
    // that item is kept.
    return Refine<IBurnableHittableItem>(BaseForceBulletItem::GetHittableItem(node));
}

void FireballBulletItem::OnHit(IHittableItem& item, IShotInfo& shotInfo)
{
    BaseForceBulletItem::OnHit(item, shotInfo);
    if (auto* burnable = dynamic_cast<IBurnableHittableItem*>(&item)) {
        OnBurnableHittableItemHit(*burnable, shotInfo);
    }
}

void FireballBulletItem::OnBurnableHittableItemHit(IBurnableHittableItem& /*item*/, IShotInfo& /*shotInfo*/) {}

void FireballBulletItem::Visit(Engine::Archive& archive)
{
    BaseForceBulletItem::Visit(archive);
    archive.Field("dissolveMaterial", _dissolveMaterial);
}

} // namespace Quillmont::PulpBlitz::Game
