/*
 * Steers an enemy towards its target point and reports its arrival. The parameterless MoveByVector
 * sets the body's velocity and the next direction, while Update turns the enemy and tests the
 * distance. Both read the same target point, so clearing it on arrival ends the walk for both.
 */
#include "game/characters/enemies/BaseEnemyCharacterMoveController.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <glm/geometric.hpp>

namespace Quillmont::PulpBlitz::Game {

void BaseEnemyCharacterMoveController::SetActive(bool value, bool force)
{
    BasePuppetCharacterMoveController::SetActive(value, force);
    if (Engine::Rigidbody* body = GetRigidbody()) {
        body->SetIsKinematic(!value);
    }
}

void BaseEnemyCharacterMoveController::Update()
{
    if (!IsActive()) {
        return;
    }
    RotateByVector();
    Engine::SceneObject* target = GetTargetPoint();
    if (target == nullptr || !CheckComeDestination(GetTransform().Position(), target->GetTransform().Position())) {
        return;
    }
    // With the target cleared, MoveByVector returns early and sets no velocity, so the last one
    // would stay on the body.
    if (Engine::Rigidbody* body = GetRigidbody()) {
        body->SetVelocity(Engine::Vec3(0.0f));
    }
    // Cleared before the event is raised, so a listener can set a new target without losing it
    // here.
    ClearTargetPoint();
    onComeDestination.Invoke(*target);
}

void BaseEnemyCharacterMoveController::MoveByVector()
{
    const Engine::SceneObject* target = GetTargetPoint();
    if (target == nullptr) {
        return;
    }
    MoveByVector(GetCurrentMoveVector() * GetMovingSpeed());
    const Engine::Vec3 toTarget = target->GetTransform().Position() - GetTransform().Position();
    const float distance = glm::length(toTarget);
    // Standing exactly on the target has no direction; the arrival check stops the walk.
    SetCurrentMoveVector(distance > 0.0f ? toTarget / distance : Engine::Vec3(0.0f));
}

bool BaseEnemyCharacterMoveController::CheckComeDestination(const Engine::Vec3& position, const Engine::Vec3& destination) const
{
    return glm::distance(position, destination) <= ARRIVAL_DISTANCE;
}

} // namespace Quillmont::PulpBlitz::Game
