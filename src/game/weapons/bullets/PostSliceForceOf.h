#pragma once

#include "game/weapons/bullets/PostSliceForce.h"
#include "game/weapons/guns/IShotInfo.h"

namespace Quillmont::Engine {
class Transform;
}

namespace Quillmont::PulpBlitz::Game {

/// The push a bullet gives after a cut or a freeze: `force`, centred at the shot's hit point
/// raised (or lowered) to the height of `target` (the item's centre), radius 1 m. Without a
/// recorded hit the push is centred at `fallback`.
[[nodiscard]] PostSliceForce PostSliceForceOf(float force, const Engine::Transform& target, const IShotInfo& shotInfo,
    const Engine::Vec3& fallback);

} // namespace Quillmont::PulpBlitz::Game
