#pragma once

#include "game/weapons/bullets/IBulletItem.h"

namespace Quillmont::Engine {
class Transform;
}

namespace Quillmont::PulpBlitz::Game {

/// A bullet whose hit pushes (knife, fireball, freezeball). Main thread only.
class IForceBulletItem : public virtual IBulletItem {
public:
    /// Strength of the push a hit gives.
    [[nodiscard]] virtual float GetForce() const = 0;
    /// Strength with which a hit knocks a puppet character loose.
    [[nodiscard]] virtual float GetUnpin() const = 0;
    /// The bullet's node (origin of the push).
    [[nodiscard]] virtual Engine::Transform& GetTransform() const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
