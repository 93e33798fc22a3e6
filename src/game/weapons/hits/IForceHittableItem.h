#pragma once

#include "game/weapons/hits/IHittableItem.h"

namespace Quillmont::PulpBlitz::Game {

class IForceBulletItem;

/// A struck item that reacts to a bullet that pushes (fireball, freezeball, knife). The overload is the item's own next step after the
/// general `SetHit`, not an entry for bullets. Main thread only.
class IForceHittableItem : public virtual IHittableItem {
public:
    using IHittableItem::SetHit;
    virtual void SetHit(IForceBulletItem& bulletItem, IShotInfo& shotInfo) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
