/*
 * Binds the application controller in the container, which is told to create it through FromNew.
 */
#include "app/installers/AppInstaller.h"

#include "app/controllers/AppController.h"
#include "engine/di/Container.h"

namespace Quillmont::Project::Game {

void AppInstaller::InstallBindings(Engine::Di::Container& container)
{
    container.BindAll<AppController>().FromNew();
}

} // namespace Quillmont::Project::Game
