#pragma once

#include "game/weapons/hits/IHittableItem.h"

namespace Quillmont::PulpBlitz::Game {

class ISolidBulletItem;

/// A struck item that reacts to a solid bullet (a knife) that may stay stuck in it. The overload is the item's own next step after the
/// general `SetHit`, not an entry for bullets. Main thread only.
class ISolidHittableItem : public virtual IHittableItem {
public:
    using IHittableItem::SetHit;
    virtual void SetHit(ISolidBulletItem& bulletItem, IShotInfo& shotInfo) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
