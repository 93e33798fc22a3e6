#pragma once

#include "game/weapons/hits/IHittableItem.h"

namespace Quillmont::PulpBlitz::Game {

class IFreezingBulletItem;

/// A struck item that a freezing bullet (the freezeball) may freeze. The overload is the item's own next step after the
/// general `SetHit`, not an entry for bullets. Main thread only.
class IFreezableHittableItem : public virtual IHittableItem {
public:
    using IHittableItem::SetHit;
    virtual void SetHit(IFreezingBulletItem& bulletItem, IShotInfo& shotInfo) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
