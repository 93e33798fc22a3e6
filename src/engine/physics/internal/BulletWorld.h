#pragma once

#include "engine/physics/LayerMask.h"

#include <btBulletDynamicsCommon.h>

#include <memory>

namespace Quillmont::Engine::PhysicsInternal {

/// The Bullet objects of one simulation: configuration, dispatcher, broadphase, solver and
/// dynamics world, plus the pair filter that applies our rules on top of the layer matrix.
/// Owned by `PhysicsWorld`; everything added to it is owned by our components.
class BulletWorld {
public:
    BulletWorld();
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    [[nodiscard]] btDiscreteDynamicsWorld& Dynamics() { return *_world; }
    [[nodiscard]] const btDiscreteDynamicsWorld& Dynamics() const { return *_world; }
    [[nodiscard]] btDbvtBroadphase& Broadphase() { return *_broadphase; }
    [[nodiscard]] const btDbvtBroadphase& Broadphase() const { return *_broadphase; }
    [[nodiscard]] btCollisionDispatcher& Dispatcher() { return *_dispatcher; }

    /// Adds a body whose broadphase group is its layer and whose mask is that layer's row of
    /// the collision matrix.
    void AddBody(btRigidBody& body, int layer, LayerMask collidesWith);
    void AddObject(btCollisionObject& object, int layer, LayerMask collidesWith);
    /// Removes a body or an object (no-op when it is not in the world).
    void Remove(btCollisionObject& object);

    /// Advances by exactly `seconds`, one Bullet step, no substeps.
    void Step(float seconds);

private:
    // Broadphase pairs need the layer matrix to agree, at least one side with a body, not
    // both sides on the same body nor in one collision group, and for solid pairs a dynamic body.
    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
    };

    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btDbvtBroadphase> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    PairFilter _filter;
};

/// True for the compound body of a `Rigidbody`.
inline bool IsBodyObject(const btCollisionObject& object)
{
    return btRigidBody::upcast(&object) != nullptr;
}

/// True for trigger volumes (they report overlaps and never push).
inline bool IsTriggerObject(const btCollisionObject& object)
{
    return !object.hasContactResponse();
}

} // namespace Quillmont::Engine::PhysicsInternal
