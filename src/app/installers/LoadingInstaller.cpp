#include "app/installers/LoadingInstaller.h"

#include "app/startup/LoadingController.h"
#include "engine/di/Container.h"

namespace Quillmont::Project::Game {

void LoadingInstaller::InstallBindings(Engine::Di::Container& container)
{
    BindUI(container);
    BindControllers(container);
}

void LoadingInstaller::BindUI(Engine::Di::Container& /*container*/)
{
}

void LoadingInstaller::BindControllers(Engine::Di::Container& container)
{
    container.BindAll<LoadingController>().FromNew();
}

} // namespace Quillmont::Project::Game
