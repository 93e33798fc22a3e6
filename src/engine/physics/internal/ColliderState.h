#pragma once

#include "engine/math/Math.h"
#include "engine/object/ObjectId.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>

namespace Quillmont::Engine::PhysicsInternal {

/// Where a collider's shape lives in the simulation.
enum class EPlacement : std::uint8_t {
    /// Not simulated: disabled, inactive, not yet placed, or without a usable shape.
    NONE,
    /// A child of its body's compound shape.
    BODY_SOLID,
    /// A trigger object of its own that follows its body.
    BODY_TRIGGER,
    /// An object of its own that stays where its node is (solid or trigger).
    STATIC,
};

/// The Bullet side of a `Collider`, owned by it.
struct ColliderState {
    std::unique_ptr<btCollisionShape> shape;
    /// The object of a BODY_TRIGGER or STATIC placement.
    std::unique_ptr<btCollisionObject> object;
    EPlacement placement = EPlacement::NONE;
    /// The `Rigidbody` it is placed on (BODY_SOLID, BODY_TRIGGER).
    ObjectId body;
    /// Pose of the shape relative to the body's node: rotation, and offset in metres.
    btTransform offset = btTransform::getIdentity();
    /// The node scale the shape was built for.
    Vec3 builtScale{0.0f};
    /// The node's change stamp when the pose was last taken.
    std::uint64_t stamp = 0;
    /// The node's layer when it was placed.
    int layer = 0;
    /// Registered with the world (between OnEnable and OnDisable).
    bool registered = false;
    /// Waiting in the world's placement queue.
    bool queued = false;
    bool shapeDirty = true;
};

} // namespace Quillmont::Engine::PhysicsInternal
