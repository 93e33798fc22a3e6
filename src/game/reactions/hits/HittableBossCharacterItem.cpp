/*
 * Empties the damage step, so the inherited SetHit takes no health.
 */
#include "game/reactions/hits/HittableBossCharacterItem.h"

namespace Quillmont::PulpBlitz::Game {

void HittableBossCharacterItem::AddDamage(IBulletItem& /*bulletItem*/)
{
}

} // namespace Quillmont::PulpBlitz::Game
