/*
 * Owns the Bullet world and keeps it in step with the registered bodies, colliders and joints.
 * Collider placement, mass rebuilds and joint builds are marked as pending and carried out
 * together by SyncStructure, which runs before a step and before each query so that both see the
 * current structure. A step then advances Bullet, writes the poses back to the scene and scans the
 * contacts, whose callbacks are delivered in a separate call. One world can exist at a time; it
 * registers itself as current and joins the runtime loop if there is one.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/BulletWorld.h"
#include "engine/physics/internal/ColliderState.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/DebugLineCollector.h"
#include "engine/physics/internal/ObjectTag.h"
#include "engine/physics/internal/QueryEngine.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameProfiler.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Quillmont::Engine {

using PhysicsInternal::EPlacement;
using PhysicsInternal::IsFinite;

PhysicsWorld* PhysicsWorld::_current = nullptr;

namespace {

// Erasing shifts the later entries, so this must not run while the same list is being looped over.
// An item that is not listed is ignored; the const_cast only serves to form a Ref to compare with.
template <class T>
void EraseRef(std::vector<Ref<T>>& list, const T& item)
{
    const auto it = std::find(list.begin(), list.end(), Ref<T>(const_cast<T*>(&item)));
    if (it != list.end()) {
        list.erase(it);
    }
}

// Counts the ancestors: 0 for a root, 1 for its child.
int Depth(const SceneObject& object)
{
    int depth = 0;
    for (const SceneObject* node = object.Parent(); node != nullptr; node = node->Parent()) {
        ++depth;
    }
    return depth;
}

// Checks the arguments shared by the queries; false (after a log line) when they are unusable.
bool QueryArgumentsUsable(const char* query, const Vec3& origin, float radius, float maxDistance)
{
    // Infinity is accepted as a distance, since Bounded shortens it later. NaN has to be caught
    // here because it would pass both of the sign tests below.
    if (!IsFinite(origin) || std::isnan(radius) || std::isinf(radius) || std::isnan(maxDistance)) {
        spdlog::error("PhysicsWorld::{}: non-finite argument (origin ({}, {}, {}), radius {}, distance {}); no hits", query,
            origin.x, origin.y, origin.z, radius, maxDistance);
        return false;
    }
    if (radius < 0.0f) {
        spdlog::error("PhysicsWorld::{}: negative radius {}; no hits", query, radius);
        return false;
    }
    if (maxDistance < 0.0f) {
        spdlog::warn("PhysicsWorld::{}: negative distance {}; no hits", query, maxDistance);
        return false;
    }
    return true;
}

} // namespace

PhysicsWorld::PhysicsWorld(PhysicsLayers layers)
    : _bullet(std::make_unique<PhysicsInternal::BulletWorld>())
    , _layers(std::move(layers))
{
    assert(_current == nullptr && "Only one physics world at a time");
    // Contacts and queries deal in Bullet objects and use this to get back to colliders. It
    // captures this, so the world must stay at the same address while they exist.
    auto resolve = [this](const btCollisionObject& object, int child) { return ColliderAt(object, child); };
    _contacts = std::make_unique<PhysicsInternal::ContactTracker>(resolve);
    _queries = std::make_unique<PhysicsInternal::QueryEngine>(*_bullet, resolve);
    _bullet->Dynamics().setGravity(PhysicsInternal::ToBt(_gravity));
    _current = this;
    if (Runtime* runtime = Runtime::TryCurrent()) {
        runtime->GetLoop().AddSystem(*this);
    }
}

// The order matters: constraints refer to bodies, so joints are taken apart first, then colliders,
// then the bodies.
PhysicsWorld::~PhysicsWorld()
{
    if (Runtime* runtime = Runtime::TryCurrent()) {
        runtime->GetLoop().RemoveSystem(*this);
    }
    // Components outlive the world in most teardowns: take their Bullet objects out while the
    // world exists, and leave them unregistered so that later hooks do nothing.
    for (const Ref<Joint>& ref : _joints) {
        if (Joint* joint = ref.Get()) {
            joint->DestroyConstraint(*this);
            joint->_registered = false;
        }
    }
    for (const Ref<Collider>& ref : _colliders) {
        if (Collider* collider = ref.Get()) {
            collider->Unplace(*this);
            // A fresh state instead of none, because colliders are used through _state without a
            // null test. For bodies a null state has a meaning: AddBody creates a new one.
            collider->_state = std::make_unique<PhysicsInternal::ColliderState>();
        }
    }
    for (const Ref<Rigidbody>& ref : _bodies) {
        if (Rigidbody* body = ref.Get(); body != nullptr && body->_state) {
            _bullet->Remove(*body->_state->body);
            body->_state->world = nullptr;
            body->_state.reset();
        }
    }
    _current = nullptr;
}

PhysicsWorld& PhysicsWorld::Current()
{
    assert(_current != nullptr && "No physics world is running");
    return *_current;
}

void PhysicsWorld::SetGravity(const Vec3& metresPerSecondSquared)
{
    if (!IsFinite(metresPerSecondSquared)) {
        spdlog::error("PhysicsWorld::SetGravity: non-finite gravity refused");
        return;
    }
    _gravity = metresPerSecondSquared;
    _bullet->Dynamics().setGravity(PhysicsInternal::ToBt(_gravity));
    // Bullet only updates awake bodies; sleepers must wake with the new gravity too.
    for (const Ref<Rigidbody>& ref : _bodies) {
        if (Rigidbody* body = ref.Get()) {
            body->ApplyGravity(_gravity);
        }
    }
}

int PhysicsWorld::SolverIterations() const
{
    return _bullet->Dynamics().getSolverInfo().m_numIterations;
}

void PhysicsWorld::SetSolverIterations(int count)
{
    // Counts below 1 are raised to 1, so the solver makes at least one pass.
    _bullet->Dynamics().getSolverInfo().m_numIterations = std::max(count, 1);
}

void PhysicsWorld::SetLayers(PhysicsLayers layers)
{
    // Bullet keeps the filter mask an object was added with, so a new matrix has no effect until
    // objects are added again. Bodies are re-added at once; colliders that have a Bullet object of
    // their own wait for the next sync.
    _layers = std::move(layers);
    for (const Ref<Rigidbody>& ref : _bodies) {
        if (Rigidbody* body = ref.Get()) {
            body->Readd(*this);
        }
    }
    for (const Ref<Collider>& ref : _colliders) {
        if (Collider* collider = ref.Get(); collider != nullptr && collider->_state->object) {
            QueuePlacement(*collider);
        }
    }
}

std::size_t PhysicsWorld::SimulatedColliderCount() const
{
    std::size_t count = 0;
    for (const Ref<Collider>& ref : _colliders) {
        if (const Collider* collider = ref.Get(); collider != nullptr && collider->_state->placement != EPlacement::NONE) {
            ++count;
        }
    }
    return count;
}

void PhysicsWorld::AddBody(Rigidbody& body)
{
    if (!body._state) {
        body.CreateState(*this);
    } else {
        // Back from being disabled: where the node is now, with the velocity it had.
        body._state->SetNodePose(body.NodePose(), true);
    }
    PhysicsInternal::BodyState& s = *body._state;
    s.stamp = body.GetTransform().ChangeStamp();
    s.layer = body.Owner().Layer();
    _bullet->AddBody(*s.body, s.layer, _layers.CollisionMask(s.layer));
    body.ApplyGravity(_gravity);
    s.inWorld = true;
    s.world = &_bullet->Dynamics();
    s.body->activate(true);
    _bodies.emplace_back(body);
    QueueMassRebuild(body);
    // Colliders below now belong to this body rather than to an ancestor or to the ground.
    std::vector<Collider*> colliders;
    body.Owner().GetComponentsInChildren(colliders);
    for (Collider* collider : colliders) {
        // The search covers the whole subtree, so a collider that resolves to another body, such
        // as one nested deeper, is left where it is, as is an unregistered one.
        if (collider->_state->registered && collider->FindBody() == &body) {
            QueuePlacement(*collider);
        }
    }
    // Joints that were waiting for this body may now be buildable.
    _jointsDirty = true;
}

// The body must have been added before, as its state is used without a test.
void PhysicsWorld::RemoveBody(Rigidbody& body)
{
    PhysicsInternal::BodyState& s = *body._state;
    // Has to come before the body leaves Bullet, because a constraint must not remain in the world
    // without its body.
    DetachJointsOf(body);
    _bullet->Remove(*s.body);
    s.inWorld = false;
    s.world = nullptr;
    // Its colliders go to an ancestor's body or become static at the next sync.
    auto release = [this](ObjectId id) {
        if (auto* collider = static_cast<Collider*>(ObjectRegistry::Get().Find(id))) {
            collider->Unplace(*this);
            if (collider->_state->registered) {
                QueuePlacement(*collider);
            }
        }
    };
    // Copies, so that the loops stay valid even if Unplace takes ids out of the body's own lists.
    const std::vector<ObjectId> solids = s.solids;
    const std::vector<ObjectId> triggers = s.triggers;
    for (ObjectId id : solids) {
        release(id);
    }
    for (ObjectId id : triggers) {
        release(id);
    }
    // The state itself is kept, which lets AddBody restore the velocity when the body is enabled
    // again.
    EraseRef(_bodies, body);
}

void PhysicsWorld::AddCollider(Collider& collider)
{
    collider._state->registered = true;
    _colliders.emplace_back(collider);
    QueuePlacement(collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider)
{
    collider.Unplace(*this);
    collider._state->registered = false;
    _contacts->Forget(collider.Id());
    EraseRef(_colliders, collider);
}

void PhysicsWorld::AddJoint(Joint& joint)
{
    joint._registered = true;
    _joints.emplace_back(joint);
    _jointsDirty = true;
}

void PhysicsWorld::RemoveJoint(Joint& joint)
{
    joint.DestroyConstraint(*this);
    joint._registered = false;
    EraseRef(_joints, joint);
}

void PhysicsWorld::QueuePlacement(Collider& collider)
{
    // A set flag means an entry is already waiting, so several changes before a sync lead to one
    // placement.
    if (!collider._state->queued) {
        collider._state->queued = true;
        _placementQueue.emplace_back(collider);
    }
}

void PhysicsWorld::QueueMassRebuild(Rigidbody& body)
{
    // The body's flag says which one needs the work; the world's flag lets SyncStructure skip the
    // scan when none does.
    body._state->massDirty = true;
    _bodiesDirty = true;
}

void PhysicsWorld::DetachJointsOf(const Rigidbody& body)
{
    for (const Ref<Joint>& ref : _joints) {
        if (Joint* joint = ref.Get(); joint != nullptr && joint->Uses(body.Id())) {
            // The joint stays in _joints, and the dirty flag makes the next sync try to build it
            // again.
            joint->DestroyConstraint(*this);
            _jointsDirty = true;
        }
    }
}

// The order is fixed: mass rebuilds must see the colliders in place, and joints are built last, on
// bodies that are up to date.
void PhysicsWorld::SyncStructure()
{
    while (!_placementQueue.empty()) {
        // Place may queue further colliders, and appending to the list being looped over would
        // invalidate the loop. The swap gives them an empty queue, which the outer loop takes as
        // the next batch; both vectors keep their capacity.
        _placementBatch.swap(_placementQueue);
        for (const Ref<Collider>& ref : _placementBatch) {
            // An entry can be stale by now: the collider may be gone or its flag cleared since it
            // was queued.
            if (Collider* collider = ref.Get(); collider != nullptr && collider->_state->queued) {
                collider->Place(*this);
            }
        }
        _placementBatch.clear();
    }
    if (_bodiesDirty) {
        // Cleared before the loop, so that a request made during it survives until the next sync.
        // The joint flag below works the same way.
        _bodiesDirty = false;
        for (const Ref<Rigidbody>& ref : _bodies) {
            if (Rigidbody* body = ref.Get(); body != nullptr && body->_state->massDirty) {
                body->RebuildMass(*this);
            }
        }
    }
    if (_jointsDirty) {
        _jointsDirty = false;
        for (const Ref<Joint>& ref : _joints) {
            if (Joint* joint = ref.Get()) {
                // Runs for every registered joint, so Build has to cope with one that already has
                // its constraint.
                joint->Build(*this);
            }
        }
    }
}

Collider* PhysicsWorld::ColliderAt(const btCollisionObject& object, int child) const
{
    Object* owner = ObjectRegistry::Get().Find(PhysicsInternal::OwnerOf(object));
    if (owner == nullptr) {
        return nullptr;
    }
    // A body's Bullet object carries the body's id and holds several solids, so the child index
    // picks the collider. Any other object carries the id of its collider and child is not used.
    if (PhysicsInternal::IsBodyObject(object)) {
        const auto* body = static_cast<const Rigidbody*>(owner);
        if (!body->_state) {
            return nullptr;
        }
        return static_cast<Collider*>(ObjectRegistry::Get().Find(body->_state->SolidAt(child)));
    }
    return static_cast<Collider*>(owner);
}

void PhysicsWorld::Simulate(float stepSeconds)
{
    const ProfileScope profile(EProfileSection::PHYSICS);
    // Written as a negated comparison so that NaN is refused along with zero and negative steps.
    if (!(stepSeconds > 0.0f) || !std::isfinite(stepSeconds)) {
        return;
    }
    // Game code may have moved, re-layered or re-parented colliders since the last step.
    for (const Ref<Collider>& ref : _colliders) {
        if (Collider* collider = ref.Get()) {
            collider->SyncPose(*this);
        }
    }
    // Follows the pose pass so that whatever it queues is placed in this step and not the next
    // one.
    SyncStructure();
    for (const Ref<Rigidbody>& ref : _bodies) {
        if (Rigidbody* body = ref.Get()) {
            body->PreStep(*this, stepSeconds);
        }
    }
    _bullet->Step(stepSeconds);
    WriteBackBodies();
    _contacts->Scan(_bullet->Dispatcher());
}

void PhysicsWorld::WriteBackBodies()
{
    // Parents first: writing a parent moves its children's nodes, so a child body is written
    // after it to land exactly where the simulation put it.
    _writeOrder.clear();
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
        if (const Rigidbody* body = _bodies[i].Get()) {
            // Pairs sort by depth and then by index, so ties keep the list order. Bodies 0, 1 and
            // 2 at depths 2, 0 and 1 are written in the order 1, 2, 0.
            _writeOrder.emplace_back(Depth(body->Owner()), i);
        }
    }
    // The linear check avoids a sort in steps where the list is already parents first.
    if (!std::is_sorted(_writeOrder.begin(), _writeOrder.end())) {
        std::sort(_writeOrder.begin(), _writeOrder.end());
    }
    for (const auto& [depth, index] : _writeOrder) {
        if (Rigidbody* body = _bodies[index].Get()) {
            body->WriteBack();
        }
    }
}

// Runs apart from Simulate, so a callback that adds or removes components does not change the
// lists while a step loops over them.
void PhysicsWorld::DeliverPhysicsCallbacks()
{
    const ProfileScope profile(EProfileSection::SCRIPTS);
    _contacts->Deliver();
}

float PhysicsWorld::Bounded(const Vec3& origin, float maxDistance) const
{
    // Unbounded queries stop just past the farthest object: a query end point far out would
    // cost the precision of every hit distance along it.
    constexpr float FAR = 1000.0f;
    // A distance of 500 is returned as it is, without asking for the reach. For 5000 a reach of
    // 1800 gives 1800, and an infinite distance with a reach of 250 gives 1000.
    return maxDistance > FAR ? std::min(maxDistance, std::max(FAR, _queries->Reach(origin))) : maxDistance;
}

int PhysicsWorld::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> hits, float maxDistance, LayerMask mask)
{
    if (!QueryArgumentsUsable("RaycastNonAlloc", ray.origin, 0.0f, maxDistance)) {
        return 0;
    }
    const float length = glm::length(ray.direction);
    if (!std::isfinite(length) || length < 1e-6f) {
        spdlog::error("PhysicsWorld::RaycastNonAlloc: the ray has no direction; no hits");
        return 0;
    }
    // Must precede Bounded, whose reach has to cover colliders still waiting in the queue.
    // Unusable arguments have returned by now, so they cost no sync.
    SyncStructure();
    return _queries->Raycast(ray.origin, ray.direction / length, Bounded(ray.origin, maxDistance), hits, mask);
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask)
{
    // The caller's hit serves as a buffer of one, and a count of 1 means it was filled. Unusable
    // arguments are logged under the name RaycastNonAlloc.
    return RaycastNonAlloc(ray, std::span<RaycastHit>(&hit, 1), maxDistance, mask) == 1;
}

int PhysicsWorld::SphereCastNonAlloc(const Vec3& origin, float radius, const Vec3& direction, std::span<RaycastHit> hits,
    float maxDistance, LayerMask mask)
{
    if (!QueryArgumentsUsable("SphereCastNonAlloc", origin, radius, maxDistance)) {
        return 0;
    }
    Vec3 unit(0.0f);
    const float length = glm::length(direction);
    if (!std::isfinite(length)) {
        spdlog::error("PhysicsWorld::SphereCastNonAlloc: non-finite direction; no hits");
        return 0;
    }
    // Unlike a ray, a sphere without a direction can still overlap something, so this is no error.
    // A zero direction with distance 10 warns and tests the start only; with distance 0 it does so
    // silently.
    if (length >= 1e-6f) {
        unit = direction / length;
    } else if (maxDistance > 0.0f) {
        spdlog::warn("PhysicsWorld::SphereCastNonAlloc: zero direction; only overlaps at the start are reported");
        maxDistance = 0.0f;
    }
    SyncStructure();
    return _queries->SphereCast(origin, radius, unit, Bounded(origin, maxDistance), hits, mask);
}

int PhysicsWorld::OverlapSphereNonAlloc(const Vec3& centre, float radius, std::span<Ref<Collider>> colliders, LayerMask mask)
{
    // There is no distance here, so 0 is passed to satisfy the shared check. A radius of 0 is
    // accepted.
    if (!QueryArgumentsUsable("OverlapSphereNonAlloc", centre, radius, 0.0f)) {
        return 0;
    }
    SyncStructure();
    return _queries->OverlapSphere(centre, radius, colliders, mask);
}

void PhysicsWorld::CollectDebugLines(PhysicsDebugLines& out)
{
    // Places queued colliders first, so one added since the last step is drawn as well.
    SyncStructure();
    PhysicsInternal::DrawColliders(_bullet->Dynamics(), out);
}

} // namespace Quillmont::Engine
