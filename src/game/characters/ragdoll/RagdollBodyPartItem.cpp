/*
 * Switches one bone between following its animation and being simulated. Restarts and pushes go to
 * the optional rigid body and do nothing when it is absent, while SetActive also flips the
 * collider. The joint is only loaded and handed out.
 */
#include "game/characters/ragdoll/RagdollBodyPartItem.h"

#include "engine/asset/Archive.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace Quillmont::PulpBlitz::Game {

void RagdollBodyPartItem::Visit(Engine::Archive& archive)
{
    archive.Field("sceneObject", _sceneObject);
    archive.Field("collider", _collider);
    archive.Field("body", _body);
    archive.Field("characterJoint", _characterJoint);
}

void RagdollBodyPartItem::Initialize()
{
    Restart(false);
}

// Both kinds of restart do the same: they clear the velocity and leave the active state, collider
// and gravity as they were.
void RagdollBodyPartItem::Restart(bool /*full*/)
{
    if (Engine::Rigidbody* body = _body.Get()) {
        body->SetVelocity(Engine::Vec3(0.0f));
    }
}

void RagdollBodyPartItem::SetActive(bool value, bool /*force*/)
{
    // Recorded even when the bone has neither collider nor body.
    _isActive = value;
    if (Engine::Collider* collider = _collider.Get()) {
        // With `value` true the trigger and kinematic flags become false and gravity true; with
        // `value` false all three are reversed.
        collider->SetIsTrigger(!value);
    }
    if (Engine::Rigidbody* body = _body.Get()) {
        body->SetIsKinematic(!value);
        body->SetUseGravity(value);
        // Velocity from the previous mode would otherwise carry over into the new one.
        body->SetVelocity(Engine::Vec3(0.0f));
    }
}

void RagdollBodyPartItem::AddForce(const Engine::Vec3& force, Engine::EForceMode mode)
{
    if (Engine::Rigidbody* body = _body.Get()) {
        body->AddForce(force, mode);
    }
}

void RagdollBodyPartItem::AddForceAtPosition(const Engine::Vec3& force, const Engine::Vec3& position, Engine::EForceMode mode)
{
    if (Engine::Rigidbody* body = _body.Get()) {
        body->AddForceAtPosition(force, position, mode);
    }
}

void RagdollBodyPartItem::AddExplosionForce(float force, const Engine::Vec3& position, float radius, float upwards,
    Engine::EForceMode mode)
{
    if (Engine::Rigidbody* body = _body.Get()) {
        body->AddExplosionForce(force, position, radius, upwards, mode);
    }
}

Engine::SceneObject& RagdollBodyPartItem::GetHostObject() const
{
    Engine::SceneObject* object = _sceneObject.Get();
    return object != nullptr ? *object : Owner();
}

Engine::Collider* RagdollBodyPartItem::GetCollider() const
{
    return _collider.Get();
}

Engine::Rigidbody* RagdollBodyPartItem::GetBody() const
{
    return _body.Get();
}

Engine::Joint* RagdollBodyPartItem::GetCharacterJoint() const
{
    return _characterJoint.Get();
}

} // namespace Quillmont::PulpBlitz::Game
