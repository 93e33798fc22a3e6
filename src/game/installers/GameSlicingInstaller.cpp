/*
 * Binds the slicing bodies' configuration and the controller that uses it, falling back to an
 * empty configuration when the content names no asset.
 */
#include "game/installers/GameSlicingInstaller.h"

#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "game/reactions/slicing/SlicingCharactersController.h"

namespace Quillmont::PulpBlitz::Game {

void GameSlicingInstaller::InstallBindings(Engine::Di::Container& container)
{
    // The fallback is a member of this installer, so the bound pointer is valid only while the
    // installer exists.
    SlicingCharactersItemsConfigs* configs = _slicingCharactersItemsConfigs ? _slicingCharactersItemsConfigs.Get() : &_none;
    container.BindAll<SlicingCharactersItemsConfigs>().FromInstance(configs);
    container.BindAll<SlicingCharactersController>().FromNew();
}

void GameSlicingInstaller::Visit(Engine::Archive& archive)
{
    archive.Field("slicingCharactersItemsConfigs", _slicingCharactersItemsConfigs);
}

} // namespace Quillmont::PulpBlitz::Game
