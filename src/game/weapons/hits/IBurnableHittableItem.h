#pragma once

#include "game/weapons/hits/IHittableItem.h"

namespace Quillmont::PulpBlitz::Game {

class IBurningBulletItem;

/// A struck item that a burning bullet (the fireball) may set alight. The overload is the item's own next step after the
/// general `SetHit`, not an entry for bullets. Main thread only.
class IBurnableHittableItem : public virtual IHittableItem {
public:
    using IHittableItem::SetHit;
    virtual void SetHit(IBurningBulletItem& bulletItem, IShotInfo& shotInfo) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
