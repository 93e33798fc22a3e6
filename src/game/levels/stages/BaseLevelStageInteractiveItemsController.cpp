/*
 * Fixes the order in which a stage's item controller is initialised, restarted and switched, while
 * the work on the items themselves goes to hooks that subclasses supply.
 */
#include "game/levels/stages/BaseLevelStageInteractiveItemsController.h"

#include "engine/asset/Archive.h"

namespace Quillmont::PulpBlitz::Game {

void BaseLevelStageInteractiveItemsController::Visit(Engine::Archive& archive)
{
    archive.Field("activeStateByDefault", _activeStateByDefault);
    archive.Field("onlyActiveItems", _onlyActiveItems);
    archive.Field("rootItems", _rootItems);
}

void BaseLevelStageInteractiveItemsController::Initialize()
{
    InitializeItems();
    Restart(false);
}

void BaseLevelStageInteractiveItemsController::Restart(bool full)
{
    if (full) {
        RestartItems(true);
    }
    // Runs on partial restarts too, so activity set during play gives way to the authored default.
    SetActive(_activeStateByDefault, false);
}

void BaseLevelStageInteractiveItemsController::SetActive(bool value, bool force)
{
    _isActive = value;
    SetActiveItems(value, force);
}

} // namespace Quillmont::PulpBlitz::Game
