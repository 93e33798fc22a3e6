/*
 * Registers the player's tuning asset, money and scene character in three steps, configuration
 * first. The asset and the character are existing objects linked through Visit, which must come
 * before InstallBindings; the money controller is the one object the container constructs.
 */
#include "game/installers/GamePlayerInstaller.h"

#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "game/characters/player/PlayerCharacterController.h"
#include "game/levels/money/PlayerMoneyController.h"

namespace Quillmont::PulpBlitz::Game {

void GamePlayerInstaller::InstallBindings(Engine::Di::Container& container)
{
    BindConfigs(container);
    BindData(container);
    BindControllers(container);
}

void GamePlayerInstaller::Visit(Engine::Archive& archive)
{
    archive.Field("playerConfig", _playerConfig);
    archive.Field("playerCharacterController", _playerCharacterController);
}

void GamePlayerInstaller::BindConfigs(Engine::Di::Container& container)
{
    container.BindInterfaces<PlayerConfig>().FromInstance(_playerConfig.Get());
}

void GamePlayerInstaller::BindData(Engine::Di::Container& container)
{
    // Bound with BindAll where its neighbours use BindInterfaces, so code can also ask for the
    // concrete class.
    container.BindAll<PlayerMoneyController>().FromNew();
}

void GamePlayerInstaller::BindControllers(Engine::Di::Container& container)
{
    container.BindInterfaces<PlayerCharacterController>().FromInstance(_playerCharacterController.Get());
}

} // namespace Quillmont::PulpBlitz::Game
