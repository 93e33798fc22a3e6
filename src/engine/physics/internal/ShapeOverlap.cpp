/*
 * Decides whether a sphere touches a shape by comparing distances. Spheres, boxes and capsules
 * find the point of the shape nearest the centre and compare squared lengths, which avoids a
 * square root. Other convex shapes go through Bullet's GJK solver, and touching counts as overlap
 * on every path.
 */
#include "engine/physics/internal/ShapeOverlap.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

namespace Quillmont::Engine::PhysicsInternal {

bool SphereOverlapsShape(const btVector3& centre, btScalar radius, const btCollisionShape& shape, const btTransform& pose)
{
    switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: {
        const btScalar reach = radius + static_cast<const btSphereShape&>(shape).getRadius();
        return (centre - pose.getOrigin()).length2() <= reach * reach;
    }
    case BOX_SHAPE_PROXYTYPE: {
        const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        const btVector3 local = pose.invXform(centre);
        // Clamping in the box's own frame gives its nearest point. With half extents of 1, a
        // centre at (3, 0, 0) and radius 2, that is (1, 0, 0); the squared gap 4 equals 2 * 2, so
        // they touch.
        const btVector3 closest(std::clamp(local.x(), -half.x(), half.x()), std::clamp(local.y(), -half.y(), half.y()),
            std::clamp(local.z(), -half.z(), half.z()));
        return (local - closest).length2() <= radius * radius;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        const int axis = capsule.getUpAxis();
        const btScalar halfHeight = capsule.getHalfHeight();
        btVector3 local = pose.invXform(centre);
        btVector3 closest(0, 0, 0);
        // The half height covers only the segment between the cap centres, so the capsule radius
        // is added to the reach instead.
        closest[axis] = std::clamp(local[axis], -halfHeight, halfHeight);
        const btScalar reach = radius + capsule.getRadius();
        return (local - closest).length2() <= reach * reach;
    }
    default:
        break;
    }
    // The cast to btConvexShape below is valid only for convex shapes; others report no overlap.
    if (!shape.isConvex()) {
        return false;
    }
    const btSphereShape sphere(radius);
    const auto& convex = static_cast<const btConvexShape&>(shape);
    btGjkEpaSolver2::sResults results;
    // Distance works on the shapes without their margins and fails when those cores already
    // intersect (or touch so closely that GJK cannot tell).
    if (!btGjkEpaSolver2::Distance(&sphere, btTransform(btQuaternion::getIdentity(), centre), &convex, pose,
            btVector3(1, 0, 0), results)) {
        return true;
    }
    // The distance is between cores, so both margins are added back. A btSphereShape's margin is
    // its radius, its core being a point.
    return results.distance <= sphere.getMargin() + convex.getMargin();
}

} // namespace Quillmont::Engine::PhysicsInternal
