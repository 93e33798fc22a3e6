/*
 * Sets the frame rate and binds the application-wide services into the container. InstallBindings
 * runs the settings first, then the controller and tool bindings; each service is bound by
 * BindAll, either as a plain object or as a component on a new object.
 */
#include "app/installers/ProjectInstaller.h"

#include "core/log/LogHandleManager.h"
#include "core/network/NetworkingController.h"
#include "core/routines/RoutinesController.h"
#include "core/threading/MainThreadDispatcher.h"
#include "core/time/TimeScaleController.h"
#include "engine/di/Container.h"
#include "engine/time/Time.h"
#include "services/ads/ConsentController.h"

namespace Quillmont::Project::Game {

void ProjectInstaller::InstallBindings(Engine::Di::Container& container)
{
    SetConfigs();
    BindControllers(container);
    BindTools(container);
}

void ProjectInstaller::SetConfigs()
{
    // Needs a current engine Time, so the runtime must be up before this installer runs. Scenes
    // that set no rate of their own run at this one.
    Engine::Time::Current().SetTargetFrameRate(60);
    // Multi-touch is off by construction: the input layer only ever tracks the first finger.
}

void ProjectInstaller::BindControllers(Engine::Di::Container& container)
{
    container.BindAll<Tools::TimeScaleController>().FromNew();
}

void ProjectInstaller::BindTools(Engine::Di::Container& container)
{
    container.BindAll<Tools::LogHandleManager>().FromNew();
    // These three are components and need an object to live on, so each gets a new one instead of
    // plain construction.
    container.BindAll<Tools::RoutinesController>().FromNewComponentOnNewObject();
    container.BindAll<Tools::MainThreadDispatcher>().FromNewComponentOnNewObject();
    container.BindAll<Tools::NetworkingController>().FromNewComponentOnNewObject();
    container.BindAll<PulpBlitz::Game::ConsentController>().FromNew();
}

} // namespace Quillmont::Project::Game
