/*
 * Walks a figure in a straight line: FixedUpdate aims the move vector at the target anew on each
 * step, and Update measures the distance and ends the walk. The target reference doubles as the
 * walking state, for without it neither method does more than its base part.
 */
#include "game/characters/hostages/HostageExitCharacterMoveController.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/config/ConfigArchive.h"

#include <glm/geometric.hpp>

namespace Quillmont::PulpBlitz::Game {

void HostageExitCharacterMoveController::Visit(Engine::Archive& archive)
{
    BaseCharacterMoveController::Visit(archive);
    ReadRangedField(archive, "movingSpeed", _movingSpeed, EConfigRange::NOT_NEGATIVE);
}

void HostageExitCharacterMoveController::Restart(bool full)
{
    BaseCharacterMoveController::Restart(full);
    if (full) {
        // An arrival empties _targetTransform, so the target to walk to again comes from
        // _restartTarget.
        SetMovePoints(_startPoint.Get(), _restartTarget.Get());
    }
}

void HostageExitCharacterMoveController::Update()
{
    BaseCharacterMoveController::Update();
    Engine::SceneObject* target = _targetTransform.Get();
    if (target == nullptr) {
        return;
    }
    if (!CheckComeDestination(GetTransform().Position(), target->GetTransform().Position())) {
        return;
    }
    MoveByVector(Engine::Vec3(0.0f));
    SetCurrentMoveVector(Engine::Vec3(0.0f));
    // Forgotten before the event is raised, so the arrival is reported once and new points set by
    // a listener are not wiped afterwards.
    _targetTransform.Reset();
    onComeDestination.Invoke(*target);
}

void HostageExitCharacterMoveController::FixedUpdate()
{
    const Engine::SceneObject* target = _targetTransform.Get();
    if (!IsActive() || target == nullptr) {
        return;
    }
    const Engine::Vec3 toTarget = target->GetTransform().Position() - GetTransform().Position();
    // A target 3 m away along x and 4 m along z gives length 5, and at speed 2 the vector (1.2, 0,
    // 1.6).
    const float length = glm::length(toTarget);
    // Standing on the target already: the arrival test of the next frame ends the walk.
    SetCurrentMoveVector(length > 0.0f ? toTarget / length * _movingSpeed : Engine::Vec3(0.0f));
    MoveByVector();
}

void HostageExitCharacterMoveController::SetMovePoints(Engine::SceneObject* startPoint, Engine::SceneObject* targetPoint)
{
    _startPoint = startPoint;
    _targetTransform = targetPoint;
    _restartTarget = targetPoint;
    SetCurrentMoveVector(Engine::Vec3(0.0f));
    if (startPoint != nullptr) {
        SetPosition(startPoint->GetTransform());
    }
}

bool HostageExitCharacterMoveController::CheckComeDestination(const Engine::Vec3& position,
    const Engine::Vec3& destination) const
{
    return glm::distance(position, destination) <= ArrivalDistance;
}

} // namespace Quillmont::PulpBlitz::Game
