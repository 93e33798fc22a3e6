#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsDebugLines.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"
#include "engine/time/IPlayerLoopSystem.h"

#include <cstddef>
#include <limits>
#include <memory>
#include <span>
#include <utility>
#include <vector>

class btCollisionObject;

namespace Quillmont::Engine {

class Collider;
class Joint;
class Rigidbody;
namespace PhysicsInternal {
class BulletWorld;
class ContactTracker;
class QueryEngine;
} // namespace PhysicsInternal

/// The physics simulation of the running game, on Bullet. Create it after the `Runtime` and
/// before the scene content; it joins the player loop and becomes `Current()` until destroyed.
/// Each physics step of the loop advances it by exactly one step (`Simulate`), then sends the
/// trigger and contact callbacks found in that step (`DeliverPhysicsCallbacks`). Queries see
/// the poses of the last step; they never see triggers and never allocate. Main thread only.
class PhysicsWorld final : public IPlayerLoopSystem {
public:
    static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

    explicit PhysicsWorld(PhysicsLayers layers = PhysicsLayers());
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Current();
    static bool HasCurrent() { return _current != nullptr; }
    /// The current one, or nullptr when there is none.
    static PhysicsWorld* TryCurrent() { return _current; }

    /// Acceleration of every body that uses gravity, m/s² (default (0, -9.81, 0)).
    [[nodiscard]] const Vec3& Gravity() const { return _gravity; }
    /// Non-finite values are refused with a log line.
    void SetGravity(const Vec3& metresPerSecondSquared);

    /// Passes the solver makes over the contacts and joints each step, as Bullet's solver is
    /// set (10 by default, Bullet's own). Fewer passes cost less and leave stacks and chains of
    /// joints a little softer.
    [[nodiscard]] int SolverIterations() const;
    /// Counts below 1 are raised to 1.
    void SetSolverIterations(int count);

    /// Layer names and the collision matrix.
    [[nodiscard]] const PhysicsLayers& Layers() const { return _layers; }
    /// Replaces the matrix; pairs are filtered again from the next step.
    void SetLayers(PhysicsLayers layers);

    /// Queries never report trigger colliders.
    [[nodiscard]] static constexpr bool QueriesHitTriggers() { return false; }

    /// Every collider on `mask` the ray meets within `maxDistance` metres (+infinity allowed),
    /// nearest first, ties in the colliders' creation order; at most `hits.size()` of them,
    /// the nearest kept.
    /// A collider the ray starts inside is not reported. Returns the count written.
    int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> hits, float maxDistance = INFINITE_DISTANCE,
        LayerMask mask = ALL_LAYERS);
    /// The nearest hit of `RaycastNonAlloc`, if any.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = INFINITE_DISTANCE, LayerMask mask = ALL_LAYERS);
    /// Every collider on `mask` a sphere of `radius` metres touches while moving from `origin`
    /// along `direction` for `maxDistance` metres (0 and +infinity allowed), sorted as for rays.
    /// Colliders the sphere already overlaps at `origin` come first, at distance 0 with point
    /// zero and normal -direction. Returns the count written.
    int SphereCastNonAlloc(const Vec3& origin, float radius, const Vec3& direction, std::span<RaycastHit> hits,
        float maxDistance = INFINITE_DISTANCE, LayerMask mask = ALL_LAYERS);
    /// Every collider on `mask` overlapping the sphere, in creation order, at most
    /// `colliders.size()`. Returns the count written.
    int OverlapSphereNonAlloc(const Vec3& centre, float radius, std::span<Ref<Collider>> colliders,
        LayerMask mask = ALL_LAYERS);

    /// A flag for the renderer: draw collider wireframes (default off).
    [[nodiscard]] bool DebugDrawEnabled() const { return _debugDraw; }
    void SetDebugDrawEnabled(bool value) { _debugDraw = value; }
    /// Replaces `out`'s lines with the wireframes of every simulated collider: static grey,
    /// awake dynamic green, sleeping blue, kinematic yellow, triggers magenta.
    void CollectDebugLines(PhysicsDebugLines& out);

    /// Number of colliders currently in the simulation (for tests and statistics).
    [[nodiscard]] std::size_t SimulatedColliderCount() const;

    /// Player-loop hook: takes in what game code changed (new, moved, re-layered or removed
    /// bodies and colliders, forces), advances Bullet by exactly `stepSeconds`, writes dynamic
    /// bodies back to their nodes and queues the trigger and contact events of the step.
    void Simulate(float stepSeconds) override;
    /// Player-loop hook, right after `Simulate`: sends the queued events.
    void DeliverPhysicsCallbacks() override;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class Joint;

    // Registration from the components' OnEnable/OnDisable.
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);

    void QueuePlacement(Collider& collider);
    void QueueMassRebuild(Rigidbody& body);
    void QueueJointCheck() { _jointsDirty = true; }
    /// Removes the constraints of every joint that uses `body`; they are rebuilt later.
    void DetachJointsOf(const Rigidbody& body);
    /// Applies placements, mass rebuilds and joint builds queued since the last call.
    void SyncStructure();
    void WriteBackBodies();
    /// `maxDistance`, or for unbounded queries a distance just past every object.
    [[nodiscard]] float Bounded(const Vec3& origin, float maxDistance) const;

    /// The collider a Bullet object (and compound child) stands for, or nullptr.
    [[nodiscard]] Collider* ColliderAt(const btCollisionObject& object, int child) const;

    [[nodiscard]] PhysicsInternal::BulletWorld& Bullet() { return *_bullet; }

    static PhysicsWorld* _current;

    std::unique_ptr<PhysicsInternal::BulletWorld> _bullet;
    std::unique_ptr<PhysicsInternal::ContactTracker> _contacts;
    std::unique_ptr<PhysicsInternal::QueryEngine> _queries;
    PhysicsLayers _layers;
    Vec3 _gravity{0.0f, -9.81f, 0.0f};
    std::vector<Ref<Rigidbody>> _bodies;
    std::vector<Ref<Collider>> _colliders;
    std::vector<Ref<Joint>> _joints;
    std::vector<Ref<Collider>> _placementQueue;
    std::vector<Ref<Collider>> _placementBatch;
    std::vector<std::pair<int, std::size_t>> _writeOrder;
    bool _bodiesDirty = false;
    bool _jointsDirty = false;
    bool _debugDraw = false;
};

} // namespace Quillmont::Engine
