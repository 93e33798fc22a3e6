#pragma once

#include "game/levels/stages/BaseGenericLevelStageInteractiveItemsController.h"
#include "game/weapons/traps/BaseTrapItem.h"

namespace Quillmont::PulpBlitz::Game {

/// A stage's traps: their life cycle, in list order.
class LevelStageTrapItemsController : public BaseGenericLevelStageInteractiveItemsController<BaseTrapItem> {};

} // namespace Quillmont::PulpBlitz::Game
