#pragma once

#include "game/characters/base/IDamageableItem.h"
#include "game/weapons/hits/IHittableItem.h"

#include <vector>

namespace Quillmont::PulpBlitz::Game {

class IExplosibleItem;

/// A hittable item that explodes. Main thread only.
class IBombHittableItem : public virtual IHittableItem, public virtual IDamageableItem {
public:
    /// Empties `items`, then lists every receiver the explosion would reach, each once.
    virtual void GetExplosionItems(std::vector<IExplosibleItem*>& items) const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
