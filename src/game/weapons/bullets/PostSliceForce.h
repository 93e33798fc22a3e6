#pragma once

#include "engine/math/Math.h"

namespace Quillmont::PulpBlitz::Game {

/// The push a bullet gives to the pieces of what it cut or froze: an explosion-style push of
/// strength `force` centred at `position` (world metres) reaching `radius` metres.
struct PostSliceForce {
    float force = 0.0f;
    Engine::Vec3 position{0.0f};
    float radius = 0.0f;
};

} // namespace Quillmont::PulpBlitz::Game
