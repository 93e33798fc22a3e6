/*
 * Binds `SettingsController` in the container, which creates the instance itself rather than being
 * handed one.
 */
#include "services/settings/SettingsInstaller.h"

#include "engine/di/Container.h"
#include "services/settings/SettingsController.h"

namespace Quillmont::PulpBlitz::Game {

void SettingsInstaller::InstallBindings(Engine::Di::Container& container)
{
    container.BindAll<SettingsController>().FromNew();
}

} // namespace Quillmont::PulpBlitz::Game
