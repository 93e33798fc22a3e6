#pragma once

#include "game/characters/base/IDamageableItem.h"
#include "game/weapons/hits/IHittableItem.h"

#include <vector>

namespace Quillmont::PulpBlitz::Game {

class IExplosibleItem;

/// A hittable item that explodes. Main thread only.
class IBombHittableItem : public virtual IHittableItem, public virtual IDamageableItem {
public:
    /// Appends every receiver the explosion would reach.
    virtual void GetExplosionItems(std::vector<IExplosibleItem*>& items) const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
