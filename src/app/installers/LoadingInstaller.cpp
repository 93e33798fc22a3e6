/*
 * Binds the loading screen as an existing instance and its controller as a new object. Visit fills
 * the screen reference from the archive field "loadingScreen", so it has to run before
 * InstallBindings reads that reference.
 */
#include "app/installers/LoadingInstaller.h"

#include "app/startup/LoadingController.h"
#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "ui/loading/UILoadingScreen.h"

namespace Quillmont::Project::Game {

void LoadingInstaller::InstallBindings(Engine::Di::Container& container)
{
    BindUI(container);
    BindControllers(container);
}

void LoadingInstaller::Visit(Engine::Archive& archive)
{
    archive.Field("loadingScreen", _loadingScreen);
}

void LoadingInstaller::BindUI(Engine::Di::Container& container)
{
    container.BindAll<UILoadingScreen>().FromInstance(_loadingScreen.Get());
}

void LoadingInstaller::BindControllers(Engine::Di::Container& container)
{
    container.BindAll<LoadingController>().FromNew();
}

} // namespace Quillmont::Project::Game
