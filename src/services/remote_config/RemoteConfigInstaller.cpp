/*
 * Binds the remote-settings controller and its two configuration assets into the container. The
 * controller is created by the container, while the assets are instances that Visit has read from
 * content beforehand.
 */
#include "services/remote_config/RemoteConfigInstaller.h"

#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "services/remote_config/RemoteConfigController.h"

namespace Quillmont::PulpBlitz::Game {

void RemoteConfigInstaller::InstallBindings(Engine::Di::Container& container)
{
    InstallControllers(container);
    InstallConfigs(container);
    InstallCheats(container);
}

void RemoteConfigInstaller::Visit(Engine::Archive& archive)
{
    MonoInstaller::Visit(archive);
    // These references must be filled before InstallBindings runs, because InstallConfigs passes
    // on whatever Get returns at that moment.
    archive.Field("remoteConfigConfigs", _remoteConfigConfigs);
    archive.Field("remoteConfigDefault", _remoteConfigDefault);
}

void RemoteConfigInstaller::InstallControllers(Engine::Di::Container& container)
{
    container.BindAll<RemoteConfigController>().FromNew();
}

void RemoteConfigInstaller::InstallConfigs(Engine::Di::Container& container)
{
    container.BindSelf<RemoteConfigConfigs>().FromInstance(_remoteConfigConfigs.Get());
    // Injected and initialised: it follows the controller and loads the saved copy.
    container.BindAll<RemoteConfigDefault>().FromInstance(_remoteConfigDefault.Get()).Queued();
}

// Binds nothing, so the last step of InstallBindings has no effect.
void RemoteConfigInstaller::InstallCheats(Engine::Di::Container& /*container*/) {}

} // namespace Quillmont::PulpBlitz::Game
