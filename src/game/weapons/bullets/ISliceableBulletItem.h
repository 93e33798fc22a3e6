#pragma once

#include "engine/math/Plane.h"
#include "game/weapons/bullets/IBulletItem.h"
#include "game/weapons/bullets/PostSliceForce.h"

namespace Quillmont::PulpBlitz::Game {

class ISliceableHittableItem;

/// A bullet that cuts what it kills (the knife). Main thread only.
class ISliceableBulletItem : public virtual IBulletItem {
public:
    /// The cut plane, through the bullet, slightly tilted at random on every call.
    [[nodiscard]] virtual Engine::Plane GetPlane() const = 0;
    /// The push given to the cut pieces of `item`.
    [[nodiscard]] virtual PostSliceForce GetPostSliceForce(ISliceableHittableItem& item, IShotInfo& shotInfo) const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
