#pragma once

#include "game/weapons/bullets/IBulletItem.h"

namespace Quillmont::Engine {
class Material;
}

namespace Quillmont::PulpBlitz::Game {

/// A bullet that dissolves what it kills (the splitter ball). Main thread only.
class IDissolveBulletItem : public virtual IBulletItem {
public:
    /// The material while dissolving, or nullptr.
    [[nodiscard]] virtual Engine::Material* GetDissolveMaterial() const = 0;
    /// The material once dissolved, or nullptr.
    [[nodiscard]] virtual Engine::Material* GetDissolvedMaterial() const = 0;
    /// Whether the dissolved item is hidden afterwards.
    [[nodiscard]] virtual bool GetDisableAfterDissolve() const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
