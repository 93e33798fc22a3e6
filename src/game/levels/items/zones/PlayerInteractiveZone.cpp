/*
 * Makes the base zone track enemies, matched by the IEnemyCharacterController interface and not by
 * character type, so the type value plays no part.
 */
#include "game/levels/items/zones/PlayerInteractiveZone.h"

#include "game/characters/enemies/IEnemyCharacterController.h"

namespace Quillmont::PulpBlitz::Game {

Engine::Component* PlayerInteractiveZone::DetectComponent(Engine::Collider& other)
{
    return DetectEnemyCharacterController(other);
}

Engine::Component* PlayerInteractiveZone::DetectEnemyCharacterController(Engine::Collider& other)
{
    return GetComponentInParent<IEnemyCharacterController>(other);
}

} // namespace Quillmont::PulpBlitz::Game
