/*
 * Builds and maintains the Bullet constraint behind a joint component. Setters that alter the
 * frame or the connection go through Reconfigure, which drops the constraint and the stored rest
 * frame and asks the world for a joint check; Build makes the constraint once the bodies it needs
 * are simulated. Limits and similar settings are applied to the existing constraint instead, so
 * the rest pose survives them.
 */
#include "engine/physics/Joint.h"

#include "engine/asset/Archive.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/BulletWorld.h"
#include "engine/scene/SceneObject.h"

#include <spdlog/spdlog.h>

namespace Quillmont::Engine {

using PhysicsInternal::ToBt;

namespace {

// Rotation whose X is `axis` and whose Y is `secondary` made perpendicular to it.
Quat JointBasis(const Vec3& axis, const Vec3& secondary)
{
    Vec3 x = glm::length(axis) > 1e-6f ? glm::normalize(axis) : Vec3(1.0f, 0.0f, 0.0f);
    // Removes the part of `secondary` that lies along x: for x (1, 0, 0) and secondary (1, 1, 0)
    // this leaves (0, 1, 0).
    Vec3 y = secondary - x * glm::dot(secondary, x);
    if (glm::length(y) < 1e-6f) {
        // The secondary axis was zero or parallel to x, so any perpendicular will do. The 0.9 test
        // avoids a helper axis nearly parallel to x, whose cross product would vanish.
        y = glm::cross(std::abs(x.y) < 0.9f ? Vec3(0.0f, 1.0f, 0.0f) : Vec3(0.0f, 0.0f, 1.0f), x);
        y = glm::cross(x, y);
    }
    y = glm::normalize(y);
    const Vec3 z = glm::cross(x, y);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

} // namespace

Joint::Joint() = default;

Joint::~Joint()
{
    if (PhysicsWorld* physics = PhysicsWorld::TryCurrent(); _registered && physics != nullptr) {
        physics->RemoveJoint(*this);
    }
}

Rigidbody* Joint::ConnectedBody() const
{
    return _connected.Get();
}

void Joint::SetConnectedBody(Rigidbody* body)
{
    _connected = Ref<Rigidbody>(body);
    Reconfigure();
}

void Joint::SetAnchor(const Vec3& localPoint)
{
    _anchor = localPoint;
    Reconfigure();
}

void Joint::SetAxis(const Vec3& localAxis)
{
    _axis = localAxis;
    Reconfigure();
}

void Joint::SetSecondaryAxis(const Vec3& localAxis)
{
    _secondaryAxis = localAxis;
    Reconfigure();
}

void Joint::SetEnableCollision(bool value)
{
    _enableCollision = value;
    Reconfigure();
}

void Joint::SettingsChanged()
{
    // With no constraint nothing is lost, because Build applies the settings itself. A sleeping
    // body is woken so that the new values act on it.
    if (_constraint) {
        ApplySettings(*_constraint);
        if (Rigidbody* self = Owner().GetComponent<Rigidbody>(); self != nullptr && self->IsSimulated()) {
            self->WakeUp();
        }
    }
}

void Joint::SetSolved(bool value)
{
    if (_solved == value) {
        return;
    }
    // Remembered even without a constraint; Build passes it on to the one it creates.
    _solved = value;
    if (!_constraint) {
        return;
    }
    _constraint->setEnabled(value);
    if (!value) {
        return;
    }
    if (Rigidbody* self = Owner().GetComponent<Rigidbody>(); self != nullptr && self->IsSimulated()) {
        self->WakeUp();
    }
    if (Rigidbody* connected = _connected.Get(); connected != nullptr && connected->IsSimulated()) {
        connected->WakeUp();
    }
}

void Joint::OnEnable()
{
    // A joint held to the world starts from where its body is now.
    if (_connected.Id().IsNull()) {
        // A joint to another body keeps its frame here, so disabling and enabling it does not
        // change its rest pose.
        _connectedFrame.reset();
    }
    if (PhysicsWorld* physics = PhysicsWorld::TryCurrent()) {
        physics->AddJoint(*this);
    }
}

void Joint::OnDisable()
{
    if (PhysicsWorld* physics = PhysicsWorld::TryCurrent(); _registered && physics != nullptr) {
        physics->RemoveJoint(*this);
    }
}

void Joint::Visit(Archive& archive)
{
    Component::Visit(archive);
    Ref<Rigidbody> connected = _connected;
    archive.Field("connectedBody", connected);
    archive.Field("anchor", _anchor);
    archive.Field("axis", _axis);
    archive.Field("secondaryAxis", _secondaryAxis);
    archive.Field("enableCollision", _enableCollision);
    if (archive.IsReading()) {
        SetConnectedBody(connected.Get()); // also starts the joint over with the new frame
    }
}

void Joint::Reconfigure()
{
    // The next Build captures the relative pose of that moment as the new rest pose.
    _connectedFrame.reset();
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent(); _registered && world != nullptr) {
        DestroyConstraint(*world);
        world->QueueJointCheck();
    }
}

bool Joint::Uses(ObjectId body) const
{
    // Compares the ids stored at build time, which still match after a body was destroyed.
    return _constraint && (_builtSelf == body || _builtConnected == body);
}

void Joint::DestroyConstraint(PhysicsWorld& world)
{
    if (_constraint) {
        // Bullet holds a raw pointer, so removal precedes freeing. The rest frame is kept for a
        // later Build.
        world.Bullet().Dynamics().removeConstraint(_constraint.get());
        _constraint.reset();
    }
}

void Joint::Build(PhysicsWorld& world)
{
    if (_constraint) {
        return;
    }
    Rigidbody* self = Owner().GetComponent<Rigidbody>();
    if (self == nullptr) {
        if (!_warned) {
            spdlog::warn("{} on '{}' needs a Rigidbody on the same object; it does nothing", TypeName(), Owner().Name());
            _warned = true;
        }
        return;
    }
    Rigidbody* connected = _connected.Get();
    // A null id means the world, while a set id that finds no object means a destroyed body: the
    // joint then waits rather than attaching to the world.
    if (!self->IsSimulated() || (!_connected.Id().IsNull() && (connected == nullptr || !connected->IsSimulated()))) {
        return; // waits until both bodies are simulated
    }
    if (connected == self) {
        if (!_warned) {
            spdlog::warn("{} on '{}' is connected to its own body; it does nothing", TypeName(), Owner().Name());
            _warned = true;
        }
        return;
    }
    const btTransform frameInNode = ToBt(GetTransform().LossyScale() * _anchor, JointBasis(_axis, _secondaryAxis));
    const btTransform selfNode = self->_state->NodePose();
    // Captured on the first build only, so a rebuild restores the same rest pose even if the
    // bodies have drifted. With unrotated nodes at x = 3 (self) and x = 1 (connected) and a zero
    // anchor, the stored frame sits at x = 2.
    if (!_connectedFrame) {
        const btTransform world = selfNode * frameInNode;
        _connectedFrame = std::make_unique<btTransform>(connected != nullptr ? connected->_state->NodePose().inverse() * world : world);
    }
    // Constraint frames are relative to the Bullet bodies, not the nodes, so `principal` is
    // divided out on each side. For the world, the stored frame is already in world space.
    const btTransform frameInSelf = self->_state->principal.inverse() * frameInNode;
    const btTransform frameInConnected = connected != nullptr ? connected->_state->principal.inverse() * *_connectedFrame : *_connectedFrame;
    btRigidBody& bodyA = connected != nullptr ? *connected->_state->body : btTypedConstraint::getFixedBody();
    _constraint = CreateConstraint(bodyA, *self->_state->body, frameInConnected, frameInSelf);
    ApplySettings(*_constraint);
    _constraint->setEnabled(_solved);
    // Bullet's second argument disables collisions between the linked bodies, hence the negation.
    world.Bullet().Dynamics().addConstraint(_constraint.get(), !_enableCollision);
    _builtSelf = self->Id();
    _builtConnected = connected != nullptr ? connected->Id() : ObjectId{};
    self->WakeUp();
    if (connected != nullptr) {
        connected->WakeUp();
    }
}

} // namespace Quillmont::Engine
