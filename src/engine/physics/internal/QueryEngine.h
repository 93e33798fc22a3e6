#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

#include <functional>
#include <span>

class btCollisionObject;

namespace Quillmont::Engine {
class Collider;
}

namespace Quillmont::Engine::PhysicsInternal {

class BulletWorld;

/// Ray, sphere-sweep and overlap queries over a `BulletWorld`. Arguments are already checked
/// (finite, unit direction, non-negative sizes); results go straight into the caller's
/// buffer, sorted by distance then by creation order, so nothing is allocated. Triggers are
/// never reported.
class QueryEngine {
public:
    using Resolver = std::function<Collider*(const btCollisionObject&, int child)>;

    QueryEngine(BulletWorld& world, Resolver resolver);

    int Raycast(const Vec3& origin, const Vec3& direction, float length, std::span<RaycastHit> hits, LayerMask mask) const;
    /// `direction` may be zero when `length` is 0.
    int SphereCast(const Vec3& origin, float radius, const Vec3& direction, float length, std::span<RaycastHit> hits,
        LayerMask mask) const;
    int OverlapSphere(const Vec3& centre, float radius, std::span<Ref<Collider>> colliders, LayerMask mask) const;
    /// A distance from `origin` past every object in the world (for unbounded queries).
    [[nodiscard]] float Reach(const Vec3& origin) const;

private:
    BulletWorld& _world;
    Resolver _resolver;
};

} // namespace Quillmont::Engine::PhysicsInternal
