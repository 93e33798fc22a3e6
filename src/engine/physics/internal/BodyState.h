#pragma once

#include "engine/object/ObjectId.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Quillmont::Engine::PhysicsInternal {

/// The Bullet side of a `Rigidbody`, owned by it: the body, its compound shape, and which
/// collider each child of the compound belongs to.
///
/// The Bullet body's frame sits at the centre of mass along the principal axes; `principal`
/// is that frame relative to the node's pose, so node pose = body pose * principal^-1.
/// The compound always holds the children; the body collides with it, or directly with its
/// only child when that child sits exactly on the principal frame.
struct BodyState {
    explicit BodyState(const btTransform& nodePose);
    ~BodyState();
    BodyState(const BodyState&) = delete;
    BodyState& operator=(const BodyState&) = delete;

    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    /// The world the body is in, or null.
    btCollisionWorld* world = nullptr;
    /// Collider of each compound child, in child order.
    std::vector<ObjectId> solids;
    /// Pose of each compound child relative to the node, in child order.
    std::vector<btTransform> offsets;
    /// Trigger colliders that ride on this body.
    std::vector<ObjectId> triggers;
    btTransform principal = btTransform::getIdentity();
    /// Principal moments of inertia for one kilogram.
    btVector3 inertiaPerKilogram{0.1f, 0.1f, 0.1f};
    /// Forces and impulses queued for the next step (world frame, about the centre of mass).
    btVector3 force{0, 0, 0};
    btVector3 torque{0, 0, 0};
    btVector3 impulse{0, 0, 0};
    btVector3 angularImpulse{0, 0, 0};
    /// Last pose known to be finite, restored if the simulation ever produces NaN.
    btTransform lastGoodPose = btTransform::getIdentity();
    std::uint64_t stamp = 0;
    int layer = 0;
    bool inWorld = false;
    bool massDirty = true;
    bool hasQueuedForces = false;
    bool awakeBeforeStep = false;
    /// The next node move of a kinematic body is a teleport (see `Rigidbody::JumpKinematicOnNextMove`).
    bool jumpNextMove = false;

    [[nodiscard]] btTransform NodePose() const { return body->getWorldTransform() * principal.inverse(); }
    /// Places the body where the node is. A teleport also resets the interpolation pose, so a
    /// kinematic body does not get a velocity from it.
    void SetNodePose(const btTransform& nodePose, bool teleport);

    void AddSolid(ObjectId collider, btCollisionShape& shape, const btTransform& offset);
    /// Removes the child of `collider`; the compound stays consistent with `solids`.
    void RemoveSolid(ObjectId collider);
    void SetSolidOffset(ObjectId collider, const btTransform& offset);
    /// The collider of compound child `child`, or null.
    [[nodiscard]] ObjectId SolidAt(int child) const;
    /// Recomputes the principal frame and the inertia of one kilogram from the children,
    /// sharing the mass by volume. Keeps the node where it is.
    void RecomputePrincipal();
    /// The layers of the given colliders (for query masks).
    void SetQueryLayers(std::uint32_t layers);

private:
    /// A body of one shape sitting on its principal frame collides with that shape itself,
    /// which Bullet handles much faster than a compound of one; anything else uses the
    /// compound.
    void ChooseShape();
    void UseShape(btCollisionShape& shape);
};

/// Rough volume of a convex shape in cubic metres, to share a body's mass among colliders.
btScalar ShapeVolume(const btCollisionShape& shape);

} // namespace Quillmont::Engine::PhysicsInternal
