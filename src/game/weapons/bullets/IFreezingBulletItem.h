#pragma once

#include "game/weapons/bullets/IBulletItem.h"
#include "game/weapons/bullets/PostSliceForce.h"

namespace Quillmont::Engine {
class Material;
}

namespace Quillmont::PulpBlitz::Game {

class IFreezableHittableItem;

/// A bullet that freezes what it kills (the freezeball). Main thread only.
class IFreezingBulletItem : public virtual IBulletItem {
public:
    /// The ice material, or nullptr when the bullet has none.
    [[nodiscard]] virtual Engine::Material* GetFreezingMaterial() const = 0;
    /// The push given to the frozen pieces of `item`.
    [[nodiscard]] virtual PostSliceForce GetPostSliceForce(IFreezableHittableItem& item, IShotInfo& shotInfo) const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
