/*
 * Keeps the active flag and tells listeners about each SetActive call, even when the value stays
 * the same.
 */
#include "game/levels/items/LevelTutorTargetItem.h"

namespace Quillmont::PulpBlitz::Game {

void LevelTutorTargetItem::Initialize()
{
    Restart(false);
}

void LevelTutorTargetItem::Restart(bool /*full*/) {}

void LevelTutorTargetItem::SetActive(bool value, bool /*force*/)
{
    _isActive = value;
    onActive.Invoke(value);
}

} // namespace Quillmont::PulpBlitz::Game
