/*
 * Keeps two independent switches: SetActive records a flag, while SetVisible turns the owner
 * object on or off without touching that flag.
 */
#include "game/levels/items/zones/SimpleLevelZoneItem.h"

#include "engine/scene/SceneObject.h"

namespace Quillmont::PulpBlitz::Game {

void SimpleLevelZoneItem::Initialize() {}

void SimpleLevelZoneItem::Restart(bool /*full*/) {}

void SimpleLevelZoneItem::SetActive(bool value, bool /*force*/)
{
    _isActive = value;
}

void SimpleLevelZoneItem::SetVisible(bool value)
{
    Owner().SetActive(value);
}

} // namespace Quillmont::PulpBlitz::Game
