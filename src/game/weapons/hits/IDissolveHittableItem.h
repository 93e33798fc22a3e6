#pragma once

#include "game/weapons/hits/IHittableItem.h"

namespace Quillmont::PulpBlitz::Game {

class IDissolveBulletItem;

/// A struck item that a dissolving bullet (the splitter ball) may dissolve. The overload is the item's own next step after the
/// general `SetHit`, not an entry for bullets. Main thread only.
class IDissolveHittableItem : public virtual IHittableItem {
public:
    using IHittableItem::SetHit;
    virtual void SetHit(IDissolveBulletItem& bulletItem, IShotInfo& shotInfo) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
