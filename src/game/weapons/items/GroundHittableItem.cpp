/*
 * Ties the item's active switch to its component being enabled, without forcing.
 */
#include "game/weapons/items/GroundHittableItem.h"

namespace Quillmont::PulpBlitz::Game {

void GroundHittableItem::OnEnable()
{
    SetActive(true, false);
}

void GroundHittableItem::OnDisable()
{
    SetActive(false, false);
}

} // namespace Quillmont::PulpBlitz::Game
