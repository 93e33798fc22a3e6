/*
 * Binds the initialisation controller in the container, which is told to create it through
 * FromNew.
 */
#include "app/installers/InitializeInstaller.h"

#include "app/startup/InitializeController.h"
#include "engine/di/Container.h"

namespace Quillmont::Project::Game {

void InitializeInstaller::InstallBindings(Engine::Di::Container& container)
{
    container.BindAll<InitializeController>().FromNew();
}

} // namespace Quillmont::Project::Game
