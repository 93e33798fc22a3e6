/*
 * Hands the shared configuration assets to the container as existing instances. Visit fills the
 * asset references from the content fields, so it has to run before InstallBindings reads them
 * through BindConfigs.
 */
#include "game/installers/GameConfigsInstaller.h"

#include "engine/asset/Archive.h"
#include "engine/di/Container.h"

namespace Quillmont::PulpBlitz::Game {

void GameConfigsInstaller::InstallBindings(Engine::Di::Container& container)
{
    BindConfigs(container);
}

void GameConfigsInstaller::Visit(Engine::Archive& archive)
{
    archive.Field("gameConfigs", _gameConfigs);
    archive.Field("locationsConfigs", _locationsConfigs);
    archive.Field("enemiesBossesConfigs", _enemiesBossesConfigs);
}

void GameConfigsInstaller::BindConfigs(Engine::Di::Container& container)
{
    container.BindInterfaces<GameConfigs>().FromInstance(_gameConfigs.Get());
    container.BindInterfaces<LocationsConfigs>().FromInstance(_locationsConfigs.Get());
    // Optional: scenes without boss fights leave it out.
    if (EnemiesBossesConfigs* bosses = _enemiesBossesConfigs.Get()) {
        // Bound by its own class, unlike the two above, and only when the asset is set, so a
        // consumer must cope with finding no binding.
        container.BindSelf<EnemiesBossesConfigs>().FromInstance(bosses);
    }
}

} // namespace Quillmont::PulpBlitz::Game
