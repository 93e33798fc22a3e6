/*
 * Owns a body's Bullet objects and converts between node space and Bullet's body space, whose
 * origin is the centre of mass and whose axes are the principal ones. The solids, their offsets
 * and the compound's children share one index, so they must change together. Adding or removing a
 * solid sets massDirty, and RecomputePrincipal then works out the frame and inertia afresh and
 * clears it. The body uses either the compound or, when it fits exactly, its only child.
 */
#include "engine/physics/internal/BodyState.h"

#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ObjectTag.h"

#include <algorithm>
#include <cmath>

namespace Quillmont::Engine::PhysicsInternal {

namespace {
// Below these speeds for two seconds a body falls asleep. Bullet's own defaults (0.8 m/s,
// 1 rad/s) freeze slowly sliding debris mid-motion.
constexpr btScalar LINEAR_SLEEP_SPEED = 0.15f;
constexpr btScalar ANGULAR_SLEEP_SPEED = 0.2f;
// A body without colliders turns like a half-metre ball.
constexpr btScalar DEFAULT_INERTIA_PER_KILOGRAM = 0.1f;
// Bullet reads a zero inertia as an axis that cannot turn, so very thin shapes get this floor.
constexpr btScalar MIN_INERTIA_PER_KILOGRAM = 1e-6f;
} // namespace

BodyState::BodyState(const btTransform& nodePose)
    // No dynamic AABB tree: our bodies have a handful of children, and a tree makes every
    // compound query allocate.
    : compound(std::make_unique<btCompoundShape>(false))
{
    const btVector3 inertia(DEFAULT_INERTIA_PER_KILOGRAM, DEFAULT_INERTIA_PER_KILOGRAM, DEFAULT_INERTIA_PER_KILOGRAM);
    // There is no motion state: poses are set and read directly, through SetNodePose and NodePose.
    // The 1 kg is a placeholder until mass properties are applied.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, compound.get(), inertia);
    info.m_startWorldTransform = nodePose;
    info.m_linearSleepingThreshold = LINEAR_SLEEP_SPEED;
    info.m_angularSleepingThreshold = ANGULAR_SLEEP_SPEED;
    body = std::make_unique<btRigidBody>(info);
    lastGoodPose = nodePose;
}

BodyState::~BodyState() = default;

void BodyState::SetNodePose(const btTransform& nodePose, bool teleport)
{
    // With the centre of mass 1 m above an unrotated node at height 5, the body goes to height 6.
    // Without teleport the interpolation pose stays behind, and Bullet derives a kinematic body's
    // velocity from the gap.
    const btTransform pose = nodePose * principal;
    body->setWorldTransform(pose);
    if (teleport) {
        body->setInterpolationWorldTransform(pose);
    }
    body->updateInertiaTensor();
}

void BodyState::AddSolid(ObjectId collider, btCollisionShape& shape, const btTransform& offset)
{
    // The body may be using its only child directly, which would leave the new one out of
    // collisions.
    UseShape(*compound);
    compound->addChildShape(principal.inverse() * offset, &shape);
    solids.push_back(collider);
    offsets.push_back(offset);
    massDirty = true;
}

void BodyState::RemoveSolid(ObjectId collider)
{
    const auto it = std::find(solids.begin(), solids.end(), collider);
    if (it == solids.end()) {
        return;
    }
    const auto index = static_cast<std::size_t>(it - solids.begin());
    // The body may be colliding with this very shape, which is about to go.
    UseShape(*compound);
    // Bullet moves the last child into the freed slot; mirror that so indices stay shared.
    compound->removeChildShapeByIndex(static_cast<int>(index));
    solids[index] = solids.back();
    solids.pop_back();
    offsets[index] = offsets.back();
    offsets.pop_back();
    compound->recalculateLocalAabb();
    massDirty = true;
}

void BodyState::SetSolidOffset(ObjectId collider, const btTransform& offset)
{
    const auto it = std::find(solids.begin(), solids.end(), collider);
    if (it == solids.end()) {
        return;
    }
    const auto index = static_cast<std::size_t>(it - solids.begin());
    offsets[index] = offset;
    compound->updateChildTransform(static_cast<int>(index), principal.inverse() * offset, true);
    // The child may have moved onto the body frame or off it, which decides whether it can stand
    // in for the compound.
    ChooseShape();
}

// Bullet reports a negative child index when the shape hit is not a compound. That names a solid
// only if there is exactly one; otherwise the id is empty.
ObjectId BodyState::SolidAt(int child) const
{
    if (child >= 0 && static_cast<std::size_t>(child) < solids.size()) {
        return solids[static_cast<std::size_t>(child)];
    }
    return child < 0 && solids.size() == 1 ? solids.front() : ObjectId{};
}

void BodyState::RecomputePrincipal()
{
    // Taken before principal changes, so that SetNodePose at the end leaves the node where it was
    // while the body frame moves under it.
    const btTransform nodePose = NodePose();
    const int count = compound->getNumChildShapes();
    if (count == 0) {
        principal.setIdentity();
        inertiaPerKilogram.setValue(DEFAULT_INERTIA_PER_KILOGRAM, DEFAULT_INERTIA_PER_KILOGRAM, DEFAULT_INERTIA_PER_KILOGRAM);
    } else {
        std::vector<btScalar> masses(static_cast<std::size_t>(count));
        btScalar total = 0;
        for (int i = 0; i < count; ++i) {
            masses[static_cast<std::size_t>(i)] = ShapeVolume(*compound->getChildShape(i));
            total += masses[static_cast<std::size_t>(i)];
        }
        for (btScalar& mass : masses) {
            // The shares add up to 1, which makes the resulting inertia a per-kilogram value:
            // volumes 3 and 1 become 0.75 and 0.25. If no shape has volume, all weigh the same.
            mass = total > 0 ? mass / total : btScalar(1) / static_cast<btScalar>(count);
        }
        // The principal frame is worked out with the children in node space.
        for (int i = 0; i < count; ++i) {
            compound->updateChildTransform(i, offsets[static_cast<std::size_t>(i)], false);
        }
        btVector3 inertia;
        compound->calculatePrincipalAxisTransform(masses.data(), principal, inertia);
        if (!IsFinite(principal) || !IsFinite(inertia)) {
            principal.setIdentity();
            inertia.setValue(DEFAULT_INERTIA_PER_KILOGRAM, DEFAULT_INERTIA_PER_KILOGRAM, DEFAULT_INERTIA_PER_KILOGRAM);
        }
        const btTransform toBody = principal.inverse();
        for (int i = 0; i < count; ++i) {
            // The bounds are not refreshed for each child but once, after the loop.
            compound->updateChildTransform(i, toBody * offsets[static_cast<std::size_t>(i)], false);
        }
        compound->recalculateLocalAabb();
        inertiaPerKilogram.setValue(std::max(inertia.x(), MIN_INERTIA_PER_KILOGRAM),
            std::max(inertia.y(), MIN_INERTIA_PER_KILOGRAM), std::max(inertia.z(), MIN_INERTIA_PER_KILOGRAM));
    }
    SetNodePose(nodePose, true);
    ChooseShape();
    massDirty = false;
}

void BodyState::ChooseShape()
{
    if (compound->getNumChildShapes() == 1) {
        const btTransform& child = compound->getChildTransform(0);
        // Both w = 1 and w = -1 mean no rotation, hence the inner abs. The squared length allows
        // an offset of up to a micrometre.
        const bool onFrame = child.getOrigin().length2() < 1e-12f && std::abs(std::abs(child.getRotation().w()) - 1.0f) < 1e-6f;
        if (onFrame) {
            UseShape(*compound->getChildShape(0));
            return;
        }
    }
    UseShape(*compound);
}

void BodyState::UseShape(btCollisionShape& shape)
{
    // A swap throws away the body's pairs and their contacts, so an unchanged shape must not go
    // through it.
    if (body->getCollisionShape() == &shape) {
        return;
    }
    body->setCollisionShape(&shape);
    // Bullet picks a pair's algorithm by shape type when the pair appears; pairs made for the
    // old shape must start over.
    if (world != nullptr && body->getBroadphaseHandle() != nullptr) {
        world->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(body->getBroadphaseHandle(), world->getDispatcher());
        world->updateSingleAabb(body.get());
    }
}

void BodyState::SetQueryLayers(std::uint32_t layers)
{
    PhysicsInternal::SetQueryLayers(*body, layers);
}

// Serves only to weigh a compound's children against each other. Boxes, spheres and capsules are
// exact: a capsule of radius 0.5 and half height 1 has 1.571 for the cylinder plus 0.524 for the
// caps. Other shapes count as their bounding box, which is rough but never negative.
btScalar ShapeVolume(const btCollisionShape& shape)
{
    constexpr btScalar pi = SIMD_PI;
    switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
        const btVector3 h = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        return 8 * h.x() * h.y() * h.z();
    }
    case SPHERE_SHAPE_PROXYTYPE: {
        const btScalar r = static_cast<const btSphereShape&>(shape).getRadius();
        return 4 * pi * r * r * r / 3;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        const btScalar r = capsule.getRadius();
        return pi * r * r * 2 * capsule.getHalfHeight() + 4 * pi * r * r * r / 3;
    }
    default: {
        btVector3 min;
        btVector3 max;
        shape.getAabb(btTransform::getIdentity(), min, max);
        const btVector3 size = max - min;
        return std::max(btScalar(0), size.x() * size.y() * size.z());
    }
    }
}

} // namespace Quillmont::Engine::PhysicsInternal
