/*
 * Supplies the active flag and completion event that concrete mechanisms build on.
 */
#include "game/weapons/traps/BaseTrapMechanismItem.h"

namespace Quillmont::PulpBlitz::Game {

void BaseTrapMechanismItem::Initialize()
{
    onCompleteAction.Clear();
    // Virtual, so a derived mechanism's own reset runs here too.
    Restart(false);
}

void BaseTrapMechanismItem::Restart(bool /*full*/) {}

void BaseTrapMechanismItem::SetActive(bool value, bool /*force*/)
{
    _isActive = value;
}

void BaseTrapMechanismItem::OnCompleteAction()
{
    onCompleteAction.Invoke();
}

} // namespace Quillmont::PulpBlitz::Game
