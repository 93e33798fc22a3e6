/*
 * Holds a puppet character's start and target points and turns the target into a move vector and a
 * facing. Placing the character also teleports its physical copy, so both end up at the same pose.
 */
#include "game/characters/puppet/BasePuppetCharacterMoveController.h"

#include "engine/asset/Archive.h"
#include "engine/puppet/PuppetMaster.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/config/ConfigArchive.h"

namespace Quillmont::PulpBlitz::Game {

void BasePuppetCharacterMoveController::Visit(Engine::Archive& archive)
{
    BaseCharacterMoveController::Visit(archive);
    // A negative speed would walk the character away from its target for good.
    ReadRangedField(archive, "movingSpeed", _movingSpeed, EConfigRange::NOT_NEGATIVE);
    archive.Field("startPoint", _startPoint);
    archive.Field("puppetMaster", _puppetMaster);
}

void BasePuppetCharacterMoveController::Restart(bool full)
{
    BaseCharacterMoveController::Restart(full);
    if (!full) {
        return;
    }
    if (const Engine::SceneObject* start = _startPoint.Get()) {
        SetPosition(start->GetTransform());
        // The move vector is relative to the character's position, so it is worked out again after
        // the placement; with no target this sets it to zero.
        SetTargetPoint(_targetTransform.Get());
    }
}

void BasePuppetCharacterMoveController::SetPosition(const Engine::Transform& node)
{
    // The pose is copied before the base moves the character, since a node attached to the
    // character would move along with it.
    const Engine::Vec3 position = node.Position();
    const Engine::Quat rotation = node.Rotation();
    BaseCharacterMoveController::SetPosition(node);
    if (Engine::PuppetMaster* master = _puppetMaster.Get()) {
        master->Teleport(position, rotation, true);
    }
}

void BasePuppetCharacterMoveController::SetTargetPoint(Engine::SceneObject* target)
{
    _targetTransform = target;
    if (target == nullptr) {
        SetCurrentMoveVector(Engine::Vec3(0.0f));
        return;
    }
    // The difference is not normalised and is taken once: from (1, 0, 1) to (4, 0, 5) it is (3, 0,
    // 4), length 5. A target that moves later needs another call.
    const Engine::Vec3 vector = target->GetTransform().Position() - GetTransform().Position();
    SetCurrentMoveVector(vector);
    SetRotation(vector);
}

Engine::SceneObject* BasePuppetCharacterMoveController::GetTargetPoint() const
{
    return _targetTransform.Get();
}

Engine::SceneObject* BasePuppetCharacterMoveController::GetStartPoint() const
{
    return _startPoint.Get();
}

Engine::PuppetMaster* BasePuppetCharacterMoveController::GetPuppetMaster() const
{
    return _puppetMaster.Get();
}

} // namespace Quillmont::PulpBlitz::Game
