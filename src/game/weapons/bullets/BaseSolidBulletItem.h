#pragma once

#include "game/weapons/bullets/BaseBulletItem.h"
#include "game/weapons/bullets/ISolidBulletItem.h"

namespace Quillmont::PulpBlitz::Game {

class ISolidHittableItem;

/// A bullet that can stay stuck in what it struck: `SetHitTarget` parents it to the struck
/// node at the hit point, facing along its flight; it then stays there, inactive and visible,
/// and is not pooled again. Refines a struck item to its `ISolidHittableItem`. Main thread only.
class BaseSolidBulletItem : public BaseBulletItem, public virtual ISolidBulletItem {
public:
    void SetHitTarget(IShotInfo& shotInfo) override;
    [[nodiscard]] IHittableItem* GetHittableItem(Engine::Transform* node) const override;

protected:
    void OnHit(IHittableItem& item, IShotInfo& shotInfo) override;
    /// After the general hit, when the item is solid-hittable. Nothing here.
    virtual void OnSolidHittableItemHit(ISolidHittableItem& item, IShotInfo& shotInfo);
};

} // namespace Quillmont::PulpBlitz::Game
