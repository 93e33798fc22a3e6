/*
 * Binds the frame loop controller as a component that the container creates on a new object.
 */
#include "app/installers/GlobalInstaller.h"

#include "core/frame/FrameLoopController.h"
#include "engine/di/Container.h"

namespace Quillmont::Project::Game {

void GlobalInstaller::InstallBindings(Engine::Di::Container& container)
{
    container.BindAll<Tools::FrameLoopController>().FromNewComponentOnNewObject();
}

} // namespace Quillmont::Project::Game
