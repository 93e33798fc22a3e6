/*
 * Runs sphere casts against the current physics world and picks the nearest result. The caller
 * owns the hit buffer; `CheckCollisions` fills its front and returns a count, which then goes with
 * the buffer to `GetClosestHit`.
 */
#include "game/weapons/bullets/BulletCollisions.h"

#include "engine/physics/PhysicsWorld.h"
#include "game/weapons/bullets/IBulletConfig.h"

#include <algorithm>

namespace Quillmont::PulpBlitz::Game {

int BulletCollisions::CheckCollisions(const Engine::Ray& ray, const IBulletConfig& config, float distance,
    std::span<Engine::RaycastHit> hits)
{
    return CheckCollisions(ray, config.GetCollisionRadius(), distance, hits, config.GetCollisionLayerMask());
}

int BulletCollisions::CheckCollisions(const Engine::Ray& ray, float radius, float distance,
    std::span<Engine::RaycastHit> hits, Engine::LayerMask mask)
{
    // Having no world or no room for hits gives 0, the same answer as a clear path.
    Engine::PhysicsWorld* physics = Engine::PhysicsWorld::TryCurrent();
    if (physics == nullptr || hits.empty()) {
        return 0;
    }
    // A negative distance is raised to 0, leaving a check at the start point.
    const int count = physics->SphereCastNonAlloc(ray.origin, radius, ray.direction, hits,
        std::max(distance, 0.0f), mask);
    for (int i = 0; i < count; ++i) {
        hits[static_cast<std::size_t>(i)].point = CalculateHitPosition(hits[static_cast<std::size_t>(i)], ray);
    }
    return count;
}

Engine::Vec3 BulletCollisions::CalculateHitPosition(const Engine::RaycastHit& hit, const Engine::Ray& ray)
{
    return ray.GetPoint(hit.distance);
}

int BulletCollisions::GetClosestHit(const Engine::Ray& /*ray*/, std::span<const Engine::RaycastHit> hits, int hitCount)
{
    // Keeps the scan inside the buffer even if the count exceeds its size. Distances 4, 2, 2 give
    // index 1.
    const int count = std::min(hitCount, static_cast<int>(hits.size()));
    int closest = -1;
    for (int i = 0; i < count; ++i) {
        // Strictly smaller: on a tie the earlier entry stays.
        if (closest < 0 || hits[static_cast<std::size_t>(i)].distance < hits[static_cast<std::size_t>(closest)].distance) {
            closest = i;
        }
    }
    return closest;
}

} // namespace Quillmont::PulpBlitz::Game
