/*
 * Keeps a collider's Bullet shape in step with its scene node. Field changes queue a placement
 * with the current PhysicsWorld; Place then takes the collider out and puts it back as a child of
 * a body, a trigger carried by a body, or a static object. Between placements SyncPose compares
 * the node with the layer, stamp, scale and body id recorded in ColliderState, and either adjusts
 * the pose or queues a new placement. The body is held by id, so a destroyed one reads as null.
 */
#include "engine/physics/Collider.h"

#include "engine/asset/Archive.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BodyState.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/BulletWorld.h"
#include "engine/physics/internal/ColliderState.h"
#include "engine/physics/internal/ObjectTag.h"
#include "engine/scene/SceneObject.h"

#include <spdlog/spdlog.h>

namespace Quillmont::Engine {

using PhysicsInternal::EPlacement;
using PhysicsInternal::ToBt;

namespace {

// Offsets closer than this are the same placement (noise from re-deriving them each step).
constexpr float OFFSET_TOLERANCE = 1e-5f;

bool SameOffset(const btTransform& a, const btTransform& b)
{
    if ((a.getOrigin() - b.getOrigin()).length2() > OFFSET_TOLERANCE * OFFSET_TOLERANCE) {
        return false;
    }
    const btQuaternion qa = a.getRotation();
    const btQuaternion qb = b.getRotation();
    // q and -q are the same rotation, hence the absolute value. The dot is the cosine of half the
    // angle between them, so this bound treats turns below roughly half a degree as equal.
    return std::abs(qa.dot(qb)) > 1.0f - OFFSET_TOLERANCE;
}

} // namespace

Collider::Collider()
    : _state(std::make_unique<PhysicsInternal::ColliderState>())
{
}

Collider::~Collider()
{
    if (PhysicsWorld* physics = PhysicsWorld::TryCurrent(); _state->registered && physics != nullptr) {
        physics->RemoveCollider(*this);
    }
}

void Collider::SetIsTrigger(bool value)
{
    if (_isTrigger == value) {
        return;
    }
    _isTrigger = value;
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent(); _state->registered && world != nullptr) {
        // A solid and a trigger are different objects to the simulation; the new one is in
        // place before the next step looks for overlaps, so nothing in progress is lost.
        Unplace(*world);
        world->QueuePlacement(*this);
    }
}

void Collider::SetCenter(const Vec3& value)
{
    _center = value;
    MarkShapeDirty();
}

void Collider::MarkShapeDirty()
{
    // Set even while unregistered, so that the next Place builds a fresh shape. Until then the old
    // shape stays in use.
    _state->shapeDirty = true;
    if (PhysicsWorld* physics = PhysicsWorld::TryCurrent(); _state->registered && physics != nullptr) {
        physics->QueuePlacement(*this);
    }
}

Rigidbody* Collider::AttachedRigidbody() const
{
    // The body chosen by the last placement wins; the hierarchy is searched only when there is
    // none or it was destroyed.
    if (Rigidbody* placed = PlacedBody()) {
        return placed;
    }
    return FindBody();
}

void Collider::OnEnable()
{
    if (PhysicsWorld* physics = PhysicsWorld::TryCurrent()) {
        physics->AddCollider(*this);
    }
}

void Collider::OnDisable()
{
    if (PhysicsWorld* physics = PhysicsWorld::TryCurrent(); _state->registered && physics != nullptr) {
        physics->RemoveCollider(*this);
    }
}

void Collider::Visit(Archive& archive)
{
    Component::Visit(archive);
    bool isTrigger = _isTrigger;
    Vec3 center = _center;
    archive.Field("isTrigger", isTrigger);
    archive.Field("center", center);
    // Goes through the setters so that a collider already in the simulation is placed again with
    // the values read.
    if (archive.IsReading()) {
        SetIsTrigger(isTrigger);
        SetCenter(center);
    }
}

Rigidbody* Collider::FindBody() const
{
    for (const SceneObject* node = &Owner(); node != nullptr; node = node->Parent()) {
        for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
            auto* body = dynamic_cast<Rigidbody*>(&node->GetComponentAt(i));
            // A body that is not simulated is passed over, so the collider may attach to one
            // further up.
            if (body != nullptr && body->IsSimulated()) {
                return body;
            }
        }
    }
    return nullptr;
}

Rigidbody* Collider::PlacedBody() const
{
    if (_state->body.IsNull()) {
        return nullptr;
    }
    // The down-cast relies on Place storing nothing but a Rigidbody's id here.
    return static_cast<Rigidbody*>(ObjectRegistry::Get().Find(_state->body));
}

btTransform Collider::OffsetFrom(const Rigidbody& body) const
{
    const Transform& node = GetTransform();
    if (&body.Owner() == &Owner()) {
        // On the body's own object only the scaled centre matters, so the offset does not change
        // as the node moves.
        return btTransform(btQuaternion::getIdentity(), ToBt(node.LossyScale() * _center));
    }
    const Transform& bodyNode = body.GetTransform();
    const Quat toBody = glm::inverse(bodyNode.Rotation());
    // World centre brought into the body's rotated, unscaled frame. With the body at (10, 0, 0)
    // turned 90 degrees about Y and the centre at (10, 0, -2), the offset is (2, 0, 0).
    const Vec3 offset = toBody * (node.TransformPoint(_center) - bodyNode.Position());
    return ToBt(offset, toBody * node.Rotation());
}

btTransform Collider::StaticPose() const
{
    const Transform& node = GetTransform();
    return ToBt(node.Position(), node.Rotation())
        * btTransform(btQuaternion::getIdentity(), ToBt(node.LossyScale() * _center));
}

void Collider::Place(PhysicsWorld& world)
{
    PhysicsInternal::ColliderState& s = *_state;
    s.queued = false;
    // Must come before the shape is replaced, since the body or the collision object still refers
    // to the old one. It also makes placing twice harmless.
    Unplace(world);
    if (!s.registered) {
        return;
    }
    const Transform& node = GetTransform();
    const Vec3 scale = node.LossyScale();
    // A change of body or layer alone reuses the shape; only edited fields or a new scale rebuild
    // it.
    if (s.shapeDirty || scale != s.builtScale) {
        s.shape = CreateShape(scale);
        s.builtScale = scale;
        s.shapeDirty = false;
    }
    // Without a shape the collider stays out with placement NONE, which SyncPose skips.
    if (!s.shape) {
        return;
    }
    s.layer = Owner().Layer();
    s.stamp = node.ChangeStamp();
    const LayerMask collidesWith = world.Layers().CollisionMask(s.layer);

    Rigidbody* body = FindBody();
    if (body != nullptr) {
        s.body = body->Id();
        s.offset = OffsetFrom(*body);
        // A solid on a body gets no collision object of its own: its shape joins the body's, whose
        // mass properties are then due for a rebuild.
        if (!_isTrigger) {
            body->_state->AddSolid(Id(), *s.shape, s.offset);
            s.placement = EPlacement::BODY_SOLID;
            world.QueueMassRebuild(*body);
            return;
        }
        body->_state->triggers.push_back(Id());
        s.placement = EPlacement::BODY_TRIGGER;
    } else {
        s.placement = EPlacement::STATIC;
    }

    s.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *s.object;
    object.setCollisionShape(s.shape.get());
    PhysicsInternal::SetOwner(object, Id());
    PhysicsInternal::SetQueryLayers(object, LayerBit(s.layer));
    int flags = _isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (s.placement == EPlacement::BODY_TRIGGER) {
        // Moved by us each step, like a kinematic body; carries its body's id so that the pair
        // filter keeps it away from its own body.
        PhysicsInternal::SetCarrierBody(object, s.body);
        object.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // The body is non-null here, as BODY_TRIGGER is set only in the branch that found one.
        object.setWorldTransform(body->_state->NodePose() * s.offset);
        object.setActivationState(DISABLE_DEACTIVATION);
    } else {
        object.setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
        object.setWorldTransform(StaticPose());
        // Triggers stay awake so that they notice sleeping bodies; solid ground may sleep.
        object.setActivationState(_isTrigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    }
    world.Bullet().AddObject(object, s.layer, collidesWith);
}

void Collider::Unplace(PhysicsWorld& world)
{
    PhysicsInternal::ColliderState& s = *_state;
    Rigidbody* body = PlacedBody();
    switch (s.placement) {
    case EPlacement::BODY_SOLID:
        // The body may have been destroyed, or have lost its state, since the placement; then
        // there is nothing left to detach from.
        if (body != nullptr && body->_state) {
            body->_state->RemoveSolid(Id());
            world.QueueMassRebuild(*body);
        }
        break;
    case EPlacement::BODY_TRIGGER:
        if (body != nullptr && body->_state) {
            std::erase(body->_state->triggers, Id());
        }
        // A trigger on a body is both listed there and present in the world as its own object, so
        // it needs the static clean-up too.
        [[fallthrough]];
    case EPlacement::STATIC:
        if (s.object) {
            // Bullet keeps a raw pointer to the object, so it leaves the world before it is freed.
            world.Bullet().Remove(*s.object);
            s.object.reset();
        }
        break;
    case EPlacement::NONE:
        break;
    }
    s.placement = EPlacement::NONE;
    s.body = {};
}

void Collider::SyncPose(PhysicsWorld& world)
{
    PhysicsInternal::ColliderState& s = *_state;
    // A queued placement will derive everything afresh, so following the node now would be wasted
    // work.
    if (s.placement == EPlacement::NONE || s.queued) {
        return;
    }
    // Tested before the stamp, so that a layer change is noticed even on a node that has not
    // moved.
    if (Owner().Layer() != s.layer) {
        world.QueuePlacement(*this);
        return;
    }
    const Transform& node = GetTransform();
    const std::uint64_t stamp = node.ChangeStamp();
    if (stamp == s.stamp) {
        return;
    }
    s.stamp = stamp;
    // A new parent, a new scale or a body appearing above are all new placements.
    Rigidbody* body = FindBody();
    // A null id stands for no body, so one comparison covers gaining, losing and swapping bodies.
    if (node.LossyScale() != s.builtScale || (body != nullptr ? body->Id() : ObjectId{}) != s.body) {
        world.QueuePlacement(*this);
        return;
    }
    if (s.placement == EPlacement::STATIC) {
        const btTransform pose = StaticPose();
        if (!PhysicsInternal::IsFinite(pose)) {
            spdlog::error("Collider '{}': its node has a non-finite pose; the collider stays where it was", Owner().Name());
            return;
        }
        s.object->setWorldTransform(pose);
        world.Bullet().Dynamics().updateSingleAabb(s.object.get());
        return;
    }
    // Past the static case the ids matched a non-null one, so the body exists. On its own object
    // the offset depends only on scale and centre, and changes to either queue a placement.
    if (&body->Owner() == &Owner()) {
        return;
    }
    const btTransform offset = OffsetFrom(*body);
    if (!PhysicsInternal::IsFinite(offset) || SameOffset(offset, s.offset)) {
        return;
    }
    // A trigger needs no more than this: MoveTriggerWithBody applies the stored offset when the
    // body moves.
    s.offset = offset;
    if (s.placement == EPlacement::BODY_SOLID) {
        body->_state->SetSolidOffset(Id(), offset);
    }
}

void Collider::AcceptPose()
{
    if (_state->placement != EPlacement::NONE) {
        // Without this, SyncPose would take the pose written back from the simulation for a move
        // of the node and derive the offset again.
        _state->stamp = GetTransform().ChangeStamp();
    }
}

void Collider::MoveTriggerWithBody(const btTransform& bodyNodePose)
{
    if (_state->placement == EPlacement::BODY_TRIGGER && _state->object) {
        _state->object->setWorldTransform(bodyNodePose * _state->offset);
    }
}

} // namespace Quillmont::Engine
