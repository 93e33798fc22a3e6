/*
 * Composes the level loop of a game scene from objects placed in the scene and objects the
 * container creates. Visit reads the scene references, then InstallBindings runs four virtual
 * steps, so a derived installer can replace one step and keep the rest.
 */
#include "game/installers/GameSceneInstaller.h"

#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "game/levels/analytics/GameAnalyticsController.h"
#include "game/levels/controller/LevelsController.h"
#include "game/levels/game/GameController.h"
#include "game/levels/progress/GameProgressController.h"
#include "game/weapons/slowmo/SlowMoManager.h"

namespace Quillmont::PulpBlitz::Game {

void GameSceneInstaller::InstallBindings(Engine::Di::Container& container)
{
    BindGame(container);
    BindLevels(container);
    BindCheats(container);
    BindAnalytics(container);
}

void GameSceneInstaller::Visit(Engine::Archive& archive)
{
    archive.Field("gameController", _gameController);
    archive.Field("levelsController", _levelsController);
    archive.Field("slowMoManager", _slowMoManager);
}

void GameSceneInstaller::BindGame(Engine::Di::Container& container)
{
    container.BindAll<GameController>().FromInstance(_gameController.Get());
    // The scene may place its slow-motion manager; otherwise the container makes one.
    if (_slowMoManager) {
        // Exactly one of the two branches binds the manager, under the same types, so consumers
        // resolve it the same way whether or not the scene places one.
        container.BindAll<SlowMoManager>().FromInstance(_slowMoManager.Get());
    } else {
        container.BindAll<SlowMoManager>().FromNewComponentOnNewObject();
    }
}

void GameSceneInstaller::BindLevels(Engine::Di::Container& container)
{
    container.BindAll<LevelsController>().FromInstance(_levelsController.Get());
    container.BindAll<GameProgressController>().FromNew();
}

// Binds nothing here; an override can add bindings without touching the other steps.
void GameSceneInstaller::BindCheats(Engine::Di::Container& /*container*/) {}

void GameSceneInstaller::BindAnalytics(Engine::Di::Container& container)
{
    // Bound by its class as well as by its interfaces, so the game controller can reach it through
    // IGameAnalyticsEvents.
    container.BindAll<GameAnalyticsController>().FromNew();
}

} // namespace Quillmont::PulpBlitz::Game
