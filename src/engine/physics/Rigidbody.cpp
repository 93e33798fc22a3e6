/*
 * Keeps a component's mass, drag, velocity and constraint settings in step with a Bullet body that
 * lives in `_state`. Until `CreateState` makes that body, setters only store their values;
 * afterwards they also push them into Bullet where needed. Forces are gathered in `_state` and
 * handed over by `PreStep`, which runs before the simulation step and also takes in poses that
 * game code gave the node. `WriteBack` runs after the step and copies the simulated pose to the
 * node. The two share the node's change stamp, so a pose written back is not mistaken for a move
 * by game code.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/asset/Archive.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/BulletWorld.h"
#include "engine/physics/internal/ObjectTag.h"
#include "engine/scene/SceneObject.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace Quillmont::Engine {

using PhysicsInternal::IsFinite;
using PhysicsInternal::ToBt;
using PhysicsInternal::ToVec3;

namespace {

// The cast is unchecked, so only ids of colliders may be passed. Callers test the result for
// nullptr, because a listed collider can be gone by the time it is looked up.
Collider* ColliderById(ObjectId id)
{
    return static_cast<Collider*>(ObjectRegistry::Get().Find(id));
}

// Returns true when the caller must give up, so setters can write `if (RefuseNonFinite(...))
// return;` before they touch any state.
bool RefuseNonFinite(const Rigidbody& body, const char* what, bool finite)
{
    if (!finite) {
        spdlog::error("Rigidbody '{}': {} is not finite; ignored", body.Owner().Name(), what);
    }
    return !finite;
}

} // namespace

Rigidbody::Rigidbody() = default;

// The world may be destroyed before the body, so it is looked up with `TryCurrent` and the removal
// is skipped when there is none.
Rigidbody::~Rigidbody()
{
    if (PhysicsWorld* physics = PhysicsWorld::TryCurrent(); _state && _state->inWorld && physics != nullptr) {
        physics->RemoveBody(*this);
    }
}

// Zero is refused as well as negative values, because Bullet takes a mass of 0 to mean an
// immovable body.
void Rigidbody::SetMass(float kilograms)
{
    if (!std::isfinite(kilograms) || kilograms <= 0.0f) {
        spdlog::error("Rigidbody '{}': mass {} must be positive and finite; keeping {}", Owner().Name(), kilograms, _mass);
        return;
    }
    _mass = kilograms;
    if (_state) {
        ApplyMassProperties();
    }
}

// Nothing is passed to Bullet: `PreStep` reads the field each step, so a new value counts from the
// next one. Negative values become 0.
void Rigidbody::SetDrag(float value)
{
    if (RefuseNonFinite(*this, "drag", std::isfinite(value))) {
        return;
    }
    _drag = std::max(value, 0.0f);
}

void Rigidbody::SetAngularDrag(float value)
{
    if (RefuseNonFinite(*this, "angular drag", std::isfinite(value))) {
        return;
    }
    _angularDrag = std::max(value, 0.0f);
}

void Rigidbody::SetUseGravity(bool value)
{
    _useGravity = value;
    if (PhysicsWorld* physics = PhysicsWorld::TryCurrent(); _state && physics != nullptr) {
        ApplyGravity(physics->Gravity());
    }
}

void Rigidbody::SetIsKinematic(bool value)
{
    if (_isKinematic == value) {
        return;
    }
    _isKinematic = value;
    if (!_state) {
        return;
    }
    btRigidBody& body = *_state->body;
    // Both ways the body keeps its pose and starts at rest: no velocity carried over from the
    // moves of a kinematic body, none left for a body that becomes kinematic.
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    // Bullet derives a kinematic body's velocity from the difference between its interpolation
    // pose and its world pose. Making them equal keeps an old difference from turning into a
    // velocity.
    body.setInterpolationWorldTransform(body.getWorldTransform());
    body.setInterpolationLinearVelocity(btVector3(0, 0, 0));
    body.setInterpolationAngularVelocity(btVector3(0, 0, 0));
    // Forces queued while dynamic would otherwise wait through the kinematic phase, as `PreStep`
    // skips them there, and hit the body when it turns dynamic again.
    _state->force = _state->torque = _state->impulse = _state->angularImpulse = btVector3(0, 0, 0);
    _state->hasQueuedForces = false;
    // Mass and flags must be set before `Readd`, since Bullet looks at whether a body is static or
    // kinematic when it is added.
    ApplyMassProperties();
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) {
        ApplyGravity(world->Gravity());
        if (_state->inWorld) {
            Readd(*world);
        }
    }
}

void Rigidbody::SetConstraints(ERigidbodyConstraints value)
{
    _constraints = value;
    if (_state) {
        ApplyFactors();
    }
}

void Rigidbody::SetCollisionGroup(std::uint32_t group)
{
    if (_collisionGroup == group) {
        return;
    }
    _collisionGroup = group;
    // Pairs are filtered when they form; re-adding drops the ones the new group forbids.
    if (PhysicsWorld* physics = PhysicsWorld::TryCurrent(); _state && _state->inWorld && physics != nullptr) {
        Readd(*physics);
    }
}

Vec3 Rigidbody::Velocity() const
{
    return _state ? ToVec3(_state->body->getLinearVelocity()) : _velocity;
}

void Rigidbody::SetVelocity(const Vec3& metresPerSecond)
{
    if (_isKinematic || RefuseNonFinite(*this, "velocity", IsFinite(metresPerSecond))) {
        return;
    }
    if (!_state) {
        _velocity = metresPerSecond;
        return;
    }
    btRigidBody& body = *_state->body;
    // The factor is 0 on frozen axes and 1 on free ones: with X frozen, (3, 4, 0) becomes (0, 4,
    // 0).
    body.setLinearVelocity(ToBt(metresPerSecond) * body.getLinearFactor());
    body.activate(true);
}

Vec3 Rigidbody::AngularVelocity() const
{
    return _state ? ToVec3(_state->body->getAngularVelocity()) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vec3& radiansPerSecond)
{
    if (_isKinematic || RefuseNonFinite(*this, "angular velocity", IsFinite(radiansPerSecond))) {
        return;
    }
    if (!_state) {
        _angularVelocity = radiansPerSecond;
        return;
    }
    btRigidBody& body = *_state->body;
    body.setAngularVelocity(ToBt(radiansPerSecond) * body.getAngularFactor());
    body.activate(true);
}

bool Rigidbody::IsSleeping() const
{
    return _state && _state->inWorld && _state->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep()
{
    if (!_state || _isKinematic) {
        return;
    }
    btRigidBody& body = *_state->body;
    // Cleared first so that the body does not resume its old motion when something wakes it.
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp()
{
    if (_state && !_isKinematic) {
        _state->body->activate(true);
    }
}

// Stored speeds are never negative after this call. `CreateState` relies on that: it leaves
// Bullet's own thresholds alone while the linear speed is below 0.
void Rigidbody::SetSleepThresholds(float linear, float angular)
{
    if (RefuseNonFinite(*this, "sleep threshold", std::isfinite(linear) && std::isfinite(angular))) {
        return;
    }
    _linearSleepSpeed = std::max(linear, 0.0f);
    _angularSleepSpeed = std::max(angular, 0.0f);
    if (_state) {
        _state->body->setSleepingThresholds(_linearSleepSpeed, _angularSleepSpeed);
    }
}

void Rigidbody::SetSleepDelay(float seconds)
{
    if (RefuseNonFinite(*this, "sleep delay", std::isfinite(seconds))) {
        return;
    }
    constexpr float MIN_SLEEP_DELAY = 1e-3f;
    // The lower bound keeps the division by `_sleepDelay` in `PreStep` away from zero; at the
    // upper bound `PreStep` leaves Bullet's count as it is.
    _sleepDelay = std::clamp(seconds, MIN_SLEEP_DELAY, MAX_SLEEP_DELAY);
}

void Rigidbody::JumpKinematicOnNextMove()
{
    if (_state && _isKinematic) {
        _state->jumpNextMove = true;
    }
}

// Only queues; the body's velocity does not change until `PreStep`. Forces and impulses are summed
// apart because Bullet multiplies a force by the step length, while an impulse changes the
// velocity at once. Calls on a kinematic body, or before the Bullet body exists, are dropped and
// not kept for later.
void Rigidbody::AddImpulses(const Vec3& linear, const Vec3& angular, bool asForce)
{
    if (!_state || _isKinematic) {
        return;
    }
    PhysicsInternal::BodyState& s = *_state;
    if (asForce) {
        s.force += ToBt(linear);
        s.torque += ToBt(angular);
    } else {
        s.impulse += ToBt(linear);
        s.angularImpulse += ToBt(angular);
    }
    s.hasQueuedForces = true;
    s.body->activate(true);
}

namespace {
// The force (or impulse) a mode stands for: accelerations and velocity changes scale by mass.
Vec3 ModeToNewtons(const Vec3& value, EForceMode mode, float mass)
{
    // For a 2 kg body, an acceleration of 10 becomes a force of 20, and a velocity change of 3
    // becomes an impulse of 6, which Bullet divides by the mass to get 3 again.
    return mode == EForceMode::ACCELERATION || mode == EForceMode::VELOCITY_CHANGE ? value * mass : value;
}

bool IsContinuous(EForceMode mode)
{
    return mode == EForceMode::FORCE || mode == EForceMode::ACCELERATION;
}
} // namespace

void Rigidbody::AddForce(const Vec3& force, EForceMode mode)
{
    if (RefuseNonFinite(*this, "force", IsFinite(force))) {
        return;
    }
    AddImpulses(ModeToNewtons(force, mode, _mass), Vec3(0.0f), IsContinuous(mode));
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& position, EForceMode mode)
{
    if (RefuseNonFinite(*this, "force", IsFinite(force) && IsFinite(position))) {
        return;
    }
    const Vec3 linear = ModeToNewtons(force, mode, _mass);
    // The part of the push that misses the centre of mass becomes torque, arm × force. An arm of
    // (1, 0, 0) and a force of (0, 0, 10) give (0, -10, 0); a push straight through the centre
    // gives none.
    const Vec3 arm = position - WorldCenterOfMass();
    AddImpulses(linear, glm::cross(arm, linear), IsContinuous(mode));
}

// The strength falls off linearly from the centre to the radius: at 4 m of a 10 m radius, 0.6 of
// the force is left. A radius of 0 or less means no limit and full strength at any distance.
void Rigidbody::AddExplosionForce(float force, const Vec3& centre, float radius, float upwards, EForceMode mode)
{
    if (RefuseNonFinite(*this, "explosion", std::isfinite(force) && IsFinite(centre) && std::isfinite(radius) && std::isfinite(upwards))) {
        return;
    }
    const Vec3 centreOfMass = WorldCenterOfMass();
    const float distance = glm::length(centreOfMass - centre);
    if (radius > 0.0f && distance >= radius) {
        return;
    }
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // `upwards` lowers the centre for the direction only, not for the falloff. A body 3 m to the
    // side at the same height, with `upwards` 4, is pushed along (0.6, 0.8, 0).
    const Vec3 away = centreOfMass - (centre - Vec3(0.0f, upwards, 0.0f));
    const float length = glm::length(away);
    // At the very centre there is no "away": push straight up.
    const Vec3 direction = length > 1e-6f ? away / length : Vec3(0.0f, 1.0f, 0.0f);
    AddForce(direction * (force * falloff), mode);
}

Vec3 Rigidbody::WorldCenterOfMass() const
{
    return _state ? ToVec3(_state->body->getCenterOfMassPosition()) : GetTransform().Position();
}

void Rigidbody::OnEnable()
{
    if (PhysicsWorld* physics = PhysicsWorld::TryCurrent()) {
        physics->AddBody(*this);
    }
}

void Rigidbody::OnDisable()
{
    if (PhysicsWorld* physics = PhysicsWorld::TryCurrent(); _state && _state->inWorld && physics != nullptr) {
        physics->RemoveBody(*this);
    }
}

// Values are read into local copies, so a bad one is reported without reaching the field. Good
// ones go through the setters, which also update a Bullet body that already exists.
void Rigidbody::Visit(Archive& archive)
{
    Component::Visit(archive);
    float mass = _mass;
    float drag = _drag;
    float angularDrag = _angularDrag;
    bool useGravity = _useGravity;
    bool isKinematic = _isKinematic;
    ERigidbodyConstraints constraints = _constraints;
    archive.Field("mass", mass);
    archive.Field("drag", drag);
    archive.Field("angularDrag", angularDrag);
    archive.Field("useGravity", useGravity);
    archive.Field("isKinematic", isKinematic);
    archive.Field("constraints", constraints);
    if (!archive.IsReading()) {
        return;
    }
    if (std::isfinite(mass) && mass > 0.0f) {
        SetMass(mass);
    } else {
        archive.ErrorAt("mass", "must be a positive number of kilograms; keeping " + std::to_string(_mass));
    }
    if (std::isfinite(drag) && drag >= 0.0f) {
        SetDrag(drag);
    } else {
        archive.ErrorAt("drag", "must be zero or more");
    }
    if (std::isfinite(angularDrag) && angularDrag >= 0.0f) {
        SetAngularDrag(angularDrag);
    } else {
        archive.ErrorAt("angularDrag", "must be zero or more");
    }
    SetUseGravity(useGravity);
    SetIsKinematic(isKinematic);
    SetConstraints(constraints);
}

bool Rigidbody::IsSimulated() const
{
    return _state && _state->inWorld;
}

btTransform Rigidbody::NodePose() const
{
    const Transform& node = GetTransform();
    return ToBt(node.Position(), node.Rotation());
}

// The helpers called here dereference `_state`, so it is made first. Velocities set before the
// body existed are handed over here; a kinematic body gets none, because its velocity comes from
// its moves.
void Rigidbody::CreateState(PhysicsWorld& world)
{
    _state = std::make_unique<PhysicsInternal::BodyState>(NodePose());
    btRigidBody& body = *_state->body;
    PhysicsInternal::SetOwner(body, Id());
    body.setDamping(0.0f, 0.0f); // drag is ours, see PreStep
    ApplyMassProperties();
    ApplyFactors();
    ApplyGravity(world.Gravity());
    if (!_isKinematic) {
        body.setLinearVelocity(ToBt(_velocity));
        body.setAngularVelocity(ToBt(_angularVelocity));
    }
    if (_linearSleepSpeed >= 0.0f) {
        body.setSleepingThresholds(_linearSleepSpeed, _angularSleepSpeed);
    }
}

void Rigidbody::ApplyMassProperties()
{
    btRigidBody& body = *_state->body;
    int flags = body.getCollisionFlags();
    if (_isKinematic) {
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        // Bullet marks massless bodies static; a kinematic body must stay a moving one so
        // that its velocity is derived from its moves and it pushes.
        flags = (body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
        body.setCollisionFlags(flags);
        // A kinematic body must not fall asleep, as its node may move at any time.
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // Inertia grows in proportion to mass, so it is kept per kilogram and a new mass needs no
        // new look at the shapes.
        body.setMassProps(_mass, _state->inertiaPerKilogram * _mass);
        body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet ignores an ordinary state change while deactivation is disabled, so a body that
        // stops being kinematic has to be forced back to the normal state or it could never sleep.
        if (body.getActivationState() == DISABLE_DEACTIVATION) {
            body.forceActivationState(ACTIVE_TAG);
        }
        body.setDeactivationTime(0.0f);
    }
    // `setMassProps` changes only the local inertia; this carries it over to the world-space
    // tensor the solver uses.
    body.updateInertiaTensor();
}

void Rigidbody::ApplyFactors()
{
    auto freeAlong = [this](ERigidbodyConstraints flag) { return HasConstraints(_constraints, flag) ? 0.0f : 1.0f; };
    btRigidBody& body = *_state->body;
    body.setLinearFactor(btVector3(freeAlong(ERigidbodyConstraints::FREEZE_POSITION_X),
        freeAlong(ERigidbodyConstraints::FREEZE_POSITION_Y), freeAlong(ERigidbodyConstraints::FREEZE_POSITION_Z)));
    body.setAngularFactor(btVector3(freeAlong(ERigidbodyConstraints::FREEZE_ROTATION_X),
        freeAlong(ERigidbodyConstraints::FREEZE_ROTATION_Y), freeAlong(ERigidbodyConstraints::FREEZE_ROTATION_Z)));
    // Velocity along a frozen axis would still move the body.
    body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
    body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
}

// The flag keeps Bullet from putting the world's gravity back on a body that opted out, and the
// explicit zero clears what was set earlier.
void Rigidbody::ApplyGravity(const Vec3& gravity)
{
    btRigidBody& body = *_state->body;
    if (_useGravity && !_isKinematic) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(ToBt(gravity));
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
}

void Rigidbody::Readd(PhysicsWorld& world)
{
    btRigidBody& body = *_state->body;
    // Recorded here because `PreStep` compares it with the owner's layer; left stale, the body
    // would be re-added every step.
    _state->layer = Owner().Layer();
    world.Bullet().Remove(body);
    world.Bullet().AddBody(body, _state->layer, world.Layers().CollisionMask(_state->layer));
    // Adding resets gravity to the world's; ours may be off.
    ApplyGravity(world.Gravity());
}

void Rigidbody::RebuildMass(PhysicsWorld& world)
{
    PhysicsInternal::BodyState& s = *_state;
    // Bullet constraints hold their frames relative to the body's centre of mass, so they go
    // before the mass data is recomputed.
    world.DetachJointsOf(*this);
    s.RecomputePrincipal();
    ApplyMassProperties();
    // The body is one Bullet object whose solid colliders may lie on different layers, so queries
    // get the union of them.
    std::uint32_t layers = 0;
    for (ObjectId id : s.solids) {
        if (const Collider* collider = ColliderById(id)) {
            layers |= LayerBit(collider->Owner().Layer());
        }
    }
    s.SetQueryLayers(layers);
    if (s.inWorld) {
        // Refreshes the bounds at once, so they match the changed shape without waiting for a
        // step.
        world.Bullet().Dynamics().updateSingleAabb(s.body.get());
    }
}

void Rigidbody::PreStep(PhysicsWorld& world, float step)
{
    PhysicsInternal::BodyState& s = *_state;
    btRigidBody& body = *s.body;
    if (Owner().Layer() != s.layer) {
        Readd(world);
    }

    Transform& node = GetTransform();
    const std::uint64_t stamp = node.ChangeStamp();
    // A differing stamp means the node was changed since the last `PreStep` or `WriteBack`.
    if (stamp != s.stamp) {
        const Vec3 position = node.Position();
        const Quat rotation = node.Rotation();
        if (!IsFinite(position) || !IsFinite(rotation)) {
            spdlog::error("Rigidbody '{}': its node was given a non-finite pose; the body stays where it was", Owner().Name());
            const btTransform pose = s.NodePose();
            node.SetPositionAndRotation(ToVec3(pose.getOrigin()), PhysicsInternal::ToQuat(pose.getRotation()));
        } else if (_isKinematic) {
            // Not a teleport unless asked: Bullet derives the velocity from the move, which pushes.
            s.SetNodePose(ToBt(position, rotation), s.jumpNextMove);
        } else {
            s.SetNodePose(ToBt(position, rotation), true);
            body.activate(true);
        }
        // Read again instead of reusing `stamp`, because restoring the old pose above changes the
        // node itself.
        s.stamp = node.ChangeStamp();
    }
    // Cleared even when the node did not move, so a jump request lasts for one `PreStep` only.
    s.jumpNextMove = false;

    if (!_isKinematic) {
        // Impulses change the velocity here and are damped by the drag below; forces act later,
        // inside Bullet's step. Emptying the queue makes a force last one step, so a steady push
        // has to be added again each step.
        if (s.hasQueuedForces) {
            body.applyCentralForce(s.force);
            body.applyTorque(s.torque);
            body.applyCentralImpulse(s.impulse);
            body.applyTorqueImpulse(s.angularImpulse);
            s.force = s.torque = s.impulse = s.angularImpulse = btVector3(0, 0, 0);
            s.hasQueuedForces = false;
        }
        // Bullet counts a body's rest toward one world-wide sleep time; a shorter delay is
        // the same count run faster, from the second step at rest on.
        if (_sleepDelay < MAX_SLEEP_DELAY && body.isActive() && body.getDeactivationTime() > 0.0f) {
            // Bullet adds `step` itself, so only the rest is added here. With a world time of 2 s
            // and a delay of 0.5 s, that is 3 more steps' worth, 4 in all, and the count reaches 2
            // after about 0.5 s. A moving body has a count of 0 and is left out.
            body.setDeactivationTime(body.getDeactivationTime() + step * (gDeactivationTime / _sleepDelay - 1.0f));
        }
        if (body.isActive() && (_drag > 0.0f || _angularDrag > 0.0f)) {
            // Dividing by 1 + drag × step can slow the body but never reverse it, however large
            // the drag. Drag 2 at a step of 0.02 keeps 1 / 1.04, about 96 %, of the speed.
            body.setLinearVelocity(body.getLinearVelocity() * (1.0f / (1.0f + _drag * step)));
            body.setAngularVelocity(body.getAngularVelocity() * (1.0f / (1.0f + _angularDrag * step)));
        }
    }

    if (!s.triggers.empty()) {
        const btTransform nodePose = s.NodePose();
        for (ObjectId id : s.triggers) {
            if (Collider* trigger = ColliderById(id)) {
                trigger->MoveTriggerWithBody(nodePose);
            }
        }
    }
    // Lets `WriteBack` also copy the last movement of a body that falls asleep during the step.
    s.awakeBeforeStep = body.isActive();
}

void Rigidbody::WriteBack()
{
    PhysicsInternal::BodyState& s = *_state;
    btRigidBody& body = *s.body;
    // The node drives a kinematic body, so nothing is copied back; a body asleep before and after
    // the step has not moved.
    if (_isKinematic || !(s.awakeBeforeStep || body.isActive())) {
        return;
    }
    btTransform pose = s.NodePose();
    if (!IsFinite(pose) || !IsFinite(body.getLinearVelocity()) || !IsFinite(body.getAngularVelocity())) {
        spdlog::error("Rigidbody '{}': the simulation produced a non-finite state; reset to its last pose at rest", Owner().Name());
        // One NaN would spread to the node and whatever reads it, so the body returns to the last
        // pose that passed this check, without velocity.
        s.SetNodePose(s.lastGoodPose, true);
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        pose = s.lastGoodPose;
    } else {
        s.lastGoodPose = pose;
    }
    Transform& node = GetTransform();
    node.SetPositionAndRotation(ToVec3(pose.getOrigin()), PhysicsInternal::ToQuat(pose.getRotation()));
    // Taken after the node is written; otherwise the next `PreStep` would see this write as a
    // teleport and wake the body every step.
    s.stamp = node.ChangeStamp();
    for (ObjectId id : s.solids) {
        if (Collider* collider = ColliderById(id)) {
            collider->AcceptPose();
        }
    }
    for (ObjectId id : s.triggers) {
        if (Collider* collider = ColliderById(id)) {
            collider->AcceptPose();
        }
    }
}

} // namespace Quillmont::Engine
