/*
 * Makes the base zone track the player character alone: DetectComponent forwards to an overridable
 * lookup that matches by character type.
 */
#include "game/levels/items/zones/PickWeaponInteractiveZone.h"

namespace Quillmont::PulpBlitz::Game {

Engine::Component* PickWeaponInteractiveZone::DetectComponent(Engine::Collider& other)
{
    return DetectPlayerCharacterController(other);
}

Engine::Component* PickWeaponInteractiveZone::DetectPlayerCharacterController(Engine::Collider& other)
{
    return GetCharacterInParent(other, ECharacterType::PLAYER);
}

} // namespace Quillmont::PulpBlitz::Game
