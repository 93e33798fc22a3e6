/*
 * Records the scenery's active flag without touching any scene object.
 */
#include "game/levels/controller/LocationItem.h"

namespace Quillmont::PulpBlitz::Game {

void LocationItem::SetActive(bool value, bool /*force*/)
{
    _isActive = value;
}

} // namespace Quillmont::PulpBlitz::Game
