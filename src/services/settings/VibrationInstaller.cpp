/*
 * Has the container create the `VibrationController`, which then fetches the settings through its
 * own injection.
 */
#include "services/settings/VibrationInstaller.h"

#include "engine/di/Container.h"
#include "services/settings/VibrationController.h"

namespace Quillmont::PulpBlitz::Game {

void VibrationInstaller::InstallBindings(Engine::Di::Container& container)
{
    container.BindAll<VibrationController>().FromNew();
}

} // namespace Quillmont::PulpBlitz::Game
