#include "game/characters/base/BaseCharacterMoveController.h"

#include "engine/asset/Archive.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/levels/config/ConfigArchive.h"

namespace Quillmont::PulpBlitz::Game {

void BaseCharacterMoveController::Visit(Engine::Archive& archive)
{
    archive.Field("body", _body);
    archive.Field("rotationTransform", _rotationTransform);
    // A negative step would turn the character away from where it goes, for good.
    ReadRangedField(archive, "rotationSpeed", _rotationSpeed, EConfigRange::NOT_NEGATIVE);
}

void BaseCharacterMoveController::Initialize()
{
    Restart(false);
}

void BaseCharacterMoveController::Restart(bool /*full*/)
{
    _currentMoveVector = Engine::Vec3(0.0f);
    StopBody(false);
}

void BaseCharacterMoveController::SetActive(bool value, bool force)
{
    _isActive = value;
    // Without force the body keeps its last velocity, since FixedUpdate no longer writes one. The
    // move vector is kept in both cases, so movement resumes with it on reactivation unless it is
    // changed first.
    if (force) {
        StopBody(true);
    }
}

void BaseCharacterMoveController::Update()
{
    if (_isActive) {
        RotateByVector();
    }
}

void BaseCharacterMoveController::FixedUpdate()
{
    if (_isActive) {
        MoveByVector();
    }
}

void BaseCharacterMoveController::MoveByVector()
{
    MoveByVector(_currentMoveVector);
}

void BaseCharacterMoveController::MoveByVector(const Engine::Vec3& vector)
{
    if (Engine::Rigidbody* body = _body.Get()) {
        // All three components are replaced, so a vector with y = 0 also cancels any vertical
        // speed at each fixed step.
        body->SetVelocity(vector);
    }
}

void BaseCharacterMoveController::SetPosition(const Engine::Transform& node)
{
    // Both values are read before anything is written, so a node that is attached to the moved one
    // is sampled in its old place.
    const Engine::Vec3 position = node.Position();
    const Engine::Vec3 forward = node.Forward();
    SetPosition(position);
    // The placement has already zeroed the move vector, so the turning step does not pull the node
    // away from this facing until a new vector is set.
    SetRotation(forward);
}

void BaseCharacterMoveController::SetPosition(const Engine::Vec3& position)
{
    // Writing the node teleports the body at the next physics sync; only the velocity is ours to clear.
    GetTransform().SetPosition(position);
    StopBody(false);
    _currentMoveVector = Engine::Vec3(0.0f);
}

void BaseCharacterMoveController::SetRotation(const Engine::Quat& rotation)
{
    GetRotationTransform().SetRotation(rotation);
}

void BaseCharacterMoveController::SetRotation(const Engine::Vec3& forward)
{
    // A zero forward would snap the node to the identity rotation.
    if (forward == Engine::Vec3(0.0f)) {
        return;
    }
    GetRotationTransform().SetForward(forward);
}

void BaseCharacterMoveController::RotateByVector()
{
    RotateByVector(_currentMoveVector, Engine::Time::Current().DeltaTime());
}

void BaseCharacterMoveController::RotateByVector(const Engine::Vec3& vector, float deltaTime)
{
    // Zero has no direction, so a character that stops keeps its last facing.
    if (vector.x == 0.0f && vector.y == 0.0f && vector.z == 0.0f) {
        return;
    }
    Engine::Transform& rotation = GetRotationTransform();
    const Engine::Vec3 forward = rotation.Forward();
    if (Engine::ApproximatelyEqual(forward, vector)) {
        return;
    }
    // With speed 45 and a frame of 0.02 s the step is at most 0.9. From (0, 0, 1) towards (1, 0,
    // 0), a distance of about 1.41, it gives roughly (0.64, 0, 0.36), a turn of about 60 degrees.
    // The angle per frame therefore depends on the length of the vector too.
    const Engine::Vec3 next = Engine::MoveTowards(forward, vector, _rotationSpeed * deltaTime);
    // The straight line from the forward to the opposite vector passes through zero, which
    // has no direction: keep the facing for this frame and move on the next.
    if (glm::dot(next, next) < 1e-12f) {
        return;
    }
    rotation.SetForward(next);
}

Engine::Rigidbody* BaseCharacterMoveController::GetRigidbody() const
{
    return _body.Get();
}

Engine::Transform& BaseCharacterMoveController::GetRotationTransform() const
{
    Engine::SceneObject* node = _rotationTransform.Get();
    return node != nullptr ? node->GetTransform() : GetTransform();
}

void BaseCharacterMoveController::StopBody(bool angularToo) const
{
    Engine::Rigidbody* body = _body.Get();
    // A missing or kinematic body is left untouched, so callers need no check of their own.
    if (body == nullptr || body->IsKinematic()) {
        return;
    }
    body->SetVelocity(Engine::Vec3(0.0f));
    if (angularToo) {
        body->SetAngularVelocity(Engine::Vec3(0.0f));
    }
}

} // namespace Quillmont::PulpBlitz::Game
