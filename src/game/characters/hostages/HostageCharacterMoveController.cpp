/*
 * Lets the base class take the target first and zeroes the move vector afterwards, so no vector
 * left by that call survives.
 */
#include "game/characters/hostages/HostageCharacterMoveController.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Quillmont::PulpBlitz::Game {

void HostageCharacterMoveController::SetTargetPoint(Engine::SceneObject* target)
{
    BasePuppetCharacterMoveController::SetTargetPoint(target);
    SetCurrentMoveVector(Engine::Vec3(0.0f));
}

} // namespace Quillmont::PulpBlitz::Game
