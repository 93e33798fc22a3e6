/*
 * Binds what sound playback needs: a new controller, a sound player built from a template, and a
 * ready configuration asset. The controller asks the resolver for the other two when it is
 * injected, so the three bindings belong together.
 */
#include "services/settings/SoundsInstaller.h"

#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "services/settings/SoundsController.h"
#include "services/settings/SoundsControllerSceneObject.h"

namespace Quillmont::PulpBlitz::Game {

void SoundsInstaller::InstallBindings(Engine::Di::Container& container)
{
    BindControllers(container);
    BindSceneObject(container);
    BindConfigs(container);
}

void SoundsInstaller::Visit(Engine::Archive& archive)
{
    MonoInstaller::Visit(archive);
    archive.Field("soundsControllerSceneObject", _soundsControllerSceneObject);
    archive.Field("soundsConfigs", _soundsConfigs);
}

void SoundsInstaller::BindControllers(Engine::Di::Container& container)
{
    container.BindAll<SoundsController>().FromNew();
}

void SoundsInstaller::BindSceneObject(Engine::Di::Container& container)
{
    // Binds the component of a fresh copy, not the template itself.
    container.BindAll<SoundsControllerSceneObject>().FromComponentInNewTemplate(_soundsControllerSceneObject.Shared());
}

// The controller keeps this instance's address, so the asset must outlive it.
void SoundsInstaller::BindConfigs(Engine::Di::Container& container)
{
    // A plain instance: the container neither owns it nor calls its lifecycle.
    container.BindSelf<SoundsConfigs>().FromInstance(_soundsConfigs.Get());
}

} // namespace Quillmont::PulpBlitz::Game
