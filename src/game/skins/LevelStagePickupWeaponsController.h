#pragma once

#include "game/levels/stages/BaseGenericLevelStageInteractiveItemsController.h"
#include "game/skins/PickupWeaponItem.h"

namespace Quillmont::PulpBlitz::Game {

/// A stage's weapon pick-ups. Content fields: the items controller's. Main thread only.
class LevelStagePickupWeaponsController : public BaseGenericLevelStageInteractiveItemsController<PickupWeaponItem> {
public:
    /// Switches the pick-ups off for good: they no longer come back with a restart.
    virtual void Disable();
};

} // namespace Quillmont::PulpBlitz::Game
