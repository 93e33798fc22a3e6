#include "app/installers/AppInstaller.h"

#include "app/controllers/AppController.h"
#include "engine/di/Container.h"
#include "services/analytics/AppAnalyticsController.h"

namespace Quillmont::Project::Game {

void AppInstaller::InstallBindings(Engine::Di::Container& container)
{
    container.BindAll<AppController>().FromNew();
    // Only sends, by its interface: the game's analytics controller starts the bridge.
    container.Bind<IAppAnalyticsEvents, PulpBlitz::Game::AppAnalyticsController>().FromNew();
}

} // namespace Quillmont::Project::Game
