#pragma once

#include "game/weapons/hits/IHittableItem.h"

namespace Quillmont::PulpBlitz::Game {

class ISliceableBulletItem;

/// A struck item that a cutting bullet (the knife) may cut in two. The overload is the item's own next step after the
/// general `SetHit`, not an entry for bullets. Main thread only.
class ISliceableHittableItem : public virtual IHittableItem {
public:
    using IHittableItem::SetHit;
    virtual void SetHit(ISliceableBulletItem& bulletItem, IShotInfo& shotInfo) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
