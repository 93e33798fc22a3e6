/*
 * Picks the player character as the component this zone lists, and leaves the tracking and the
 * events to the base class.
 */
#include "game/levels/items/zones/EnemyInteractiveZone.h"

namespace Quillmont::PulpBlitz::Game {

Engine::Component* EnemyInteractiveZone::DetectComponent(Engine::Collider& other)
{
    return DetectPlayerCharacterController(other);
}

Engine::Component* EnemyInteractiveZone::DetectPlayerCharacterController(Engine::Collider& other)
{
    return GetCharacterInParent(other, ECharacterType::PLAYER);
}

} // namespace Quillmont::PulpBlitz::Game
