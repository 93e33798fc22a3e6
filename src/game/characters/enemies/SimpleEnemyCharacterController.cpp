/*
 * Looks up the health part of a simple enemy: the base's reference wins, and the owner's
 * components are searched only when it is null.
 */
#include "game/characters/enemies/SimpleEnemyCharacterController.h"

#include "engine/scene/SceneObject.h"
#include "game/characters/base/CharacterHealthController.h"

namespace Quillmont::PulpBlitz::Game {

CharacterHealthController* SimpleEnemyCharacterController::GetHealthController() const
{
    if (CharacterHealthController* health = BaseCharacterController::GetHealthController()) {
        return health;
    }
    return Owner().GetComponent<CharacterHealthController>();
}

} // namespace Quillmont::PulpBlitz::Game
