#pragma once

#include "engine/math/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

#include <span>

namespace Quillmont::PulpBlitz::Game {

class IBulletConfig;

/// The sphere sweep bullets fly with and guns aim with. Stateless; main thread only.
class BulletCollisions {
public:
    BulletCollisions() = delete;

    /// `CheckCollisions` with the configuration's collision radius and layer mask.
    static int CheckCollisions(const Engine::Ray& ray, const IBulletConfig& config, float distance,
        std::span<Engine::RaycastHit> hits);
    /// Sweeps a sphere of `radius` metres along `ray` for `distance` metres (0 and +infinity
    /// allowed) against `mask`, into `hits` (at most its size, the nearest kept), and moves
    /// every hit's point onto the ray's centre line at the hit's distance, so that a graze with
    /// the sphere's edge aims and sticks where the bullet's centre is. Returns the count;
    /// 0 without a physics world.
    static int CheckCollisions(const Engine::Ray& ray, float radius, float distance,
        std::span<Engine::RaycastHit> hits, Engine::LayerMask mask);
    /// The point on `ray` at `hit`'s distance.
    [[nodiscard]] static Engine::Vec3 CalculateHitPosition(const Engine::RaycastHit& hit, const Engine::Ray& ray);
    /// Index of the hit with the smallest distance among the first `hitCount`; on equal
    /// distances the earliest wins. -1 when `hitCount` is 0.
    [[nodiscard]] static int GetClosestHit(const Engine::Ray& ray, std::span<const Engine::RaycastHit> hits, int hitCount);
};

} // namespace Quillmont::PulpBlitz::Game
