/*
 * Binds the debris list asset and the controller that works from it. The asset reference must
 * already be filled by Visit when InstallBindings reads it.
 */
#include "game/installers/GameItemsInstaller.h"

#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "game/reactions/debris/DestroyedItemsController.h"

namespace Quillmont::PulpBlitz::Game {

void GameItemsInstaller::InstallBindings(Engine::Di::Container& container)
{
    container.BindAll<DestroyedItemsConfigs>().FromInstance(_destroyedItemsConfigs.Get());
    // Made by the container as a plain object, so it has no content field in Visit.
    container.BindAll<DestroyedItemsController>().FromNew();
}

void GameItemsInstaller::Visit(Engine::Archive& archive)
{
    archive.Field("destroyedItemsConfigs", _destroyedItemsConfigs);
}

} // namespace Quillmont::PulpBlitz::Game
