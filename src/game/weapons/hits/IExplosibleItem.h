#pragma once

#include "engine/math/Math.h"

namespace Quillmont::PulpBlitz::Game {

/// Receives a blast: strength `force` centred at `position` (world metres) reaching `radius`,
/// and `damage` to take. Main thread only.
class IExplosibleItem {
public:
    virtual ~IExplosibleItem() = default;

    virtual void Explosion(float force, const Engine::Vec3& position, float radius, float damage) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
