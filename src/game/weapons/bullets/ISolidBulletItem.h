#pragma once

#include "game/weapons/bullets/IBulletItem.h"

namespace Quillmont::PulpBlitz::Game {

/// A bullet that can stay stuck in what it struck (the knife). Main thread only.
class ISolidBulletItem : public virtual IBulletItem {
public:
    /// Sticks into the struck object at the record's hit point, facing along its flight.
    virtual void SetHitTarget(IShotInfo& shotInfo) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
