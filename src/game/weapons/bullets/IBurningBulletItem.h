#pragma once

#include "game/weapons/bullets/IBulletItem.h"

namespace Quillmont::Engine {
class Material;
}

namespace Quillmont::PulpBlitz::Game {

/// A bullet that burns what it kills (the fireball). Main thread only.
class IBurningBulletItem : public virtual IBulletItem {
public:
    /// The burning material, or nullptr when the bullet has none.
    [[nodiscard]] virtual Engine::Material* GetEffectMaterial() const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
