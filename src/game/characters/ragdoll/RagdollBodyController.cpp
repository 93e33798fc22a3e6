/*
 * Switches a ragdoll between animated and physical and passes pushes on to it. The collider and
 * rigid body held here are handled directly, while everything behind `_bodyItem` gets the call
 * forwarded. A missing reference only skips its own step.
 */
#include "game/characters/ragdoll/RagdollBodyController.h"

#include "engine/asset/Archive.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Quillmont::PulpBlitz::Game {

void RagdollBodyController::Visit(Engine::Archive& archive)
{
    archive.Field("sceneObject", _sceneObject);
    archive.Field("collider", _collider);
    archive.Field("body", _body);
    archive.Field("bodyItem", _bodyItem);
}

void RagdollBodyController::Initialize()
{
    if (RagdollBodyItem* bodyItem = _bodyItem.Get()) {
        bodyItem->Initialize();
    }
    // A partial restart is enough: it resets the pose and velocity here without restarting the
    // body item that was just initialised.
    Restart(false);
}

void RagdollBodyController::Restart(bool full)
{
    Engine::Transform& node = GetTransform();
    // Local values, so the node goes back to its parent's origin wherever the parent stands.
    node.SetLocalPosition(Engine::Vec3(0.0f));
    node.SetLocalRotation(Engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (Engine::Rigidbody* body = _body.Get()) {
        // Speed left over from before would carry the node away from the pose just reset.
        body->SetVelocity(Engine::Vec3(0.0f));
    }
    if (RagdollBodyItem* bodyItem = _bodyItem.Get(); bodyItem != nullptr && full) {
        bodyItem->Restart(true);
    }
}

void RagdollBodyController::SetActive(bool value, bool force)
{
    _isActive = value;
    if (RagdollBodyItem* bodyItem = _bodyItem.Get()) {
        bodyItem->SetActive(value, force);
    }
    if (Engine::Collider* collider = _collider.Get()) {
        // A trigger only detects overlaps, so this collider stops blocking other bodies while the
        // ragdoll is active.
        collider->SetIsTrigger(value);
    }
    if (Engine::Rigidbody* body = _body.Get()) {
        body->SetUseGravity(value);
        // Zeroed when switching either way, so a push belongs after `SetActive`; speed gained
        // before it is lost here.
        body->SetVelocity(Engine::Vec3(0.0f));
    }
}

void RagdollBodyController::AddForce(const Engine::Vec3& force, Engine::EForceMode mode, bool fullBody)
{
    // `fullBody` only decides whether the body item is pushed too; the body held here gets the
    // force in both cases.
    if (RagdollBodyItem* bodyItem = _bodyItem.Get(); bodyItem != nullptr && fullBody) {
        bodyItem->AddForce(force, mode);
    }
    if (Engine::Rigidbody* body = _body.Get()) {
        body->AddForce(force, mode);
    }
}

Engine::SceneObject& RagdollBodyController::GetHostObject() const
{
    Engine::SceneObject* object = _sceneObject.Get();
    // Falls back to this component's own object, which lets the method return a reference and
    // spares callers a null test.
    return object != nullptr ? *object : Owner();
}

Engine::Collider* RagdollBodyController::GetCollider() const
{
    return _collider.Get();
}

Engine::Rigidbody* RagdollBodyController::GetBody() const
{
    return _body.Get();
}

} // namespace Quillmont::PulpBlitz::Game
