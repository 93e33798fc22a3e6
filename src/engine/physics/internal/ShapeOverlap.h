#pragma once

#include <LinearMath/btTransform.h>

class btCollisionShape;

namespace Quillmont::Engine::PhysicsInternal {

/// True when the sphere (`centre`, `radius` metres) touches or overlaps the convex `shape` at
/// `pose`. Exact for boxes, spheres and capsules; GJK for anything else. Allocation-free.
bool SphereOverlapsShape(const btVector3& centre, btScalar radius, const btCollisionShape& shape, const btTransform& pose);

} // namespace Quillmont::Engine::PhysicsInternal
