#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/di/Installer.h"
#include "services/remote_config/RemoteConfigConfigs.h"
#include "services/remote_config/RemoteConfigDefault.h"

namespace Quillmont::PulpBlitz::Game {

/// Remote settings: the controller, then its two configuration assets. Content fields:
/// remoteConfigConfigs (a `RemoteConfigConfigs`) and remoteConfigDefault (a
/// `RemoteConfigDefault`); a missing one fails the composition.
class RemoteConfigInstaller : public Engine::Di::MonoInstaller {
public:
    void InstallBindings(Engine::Di::Container& container) override;
    void Visit(Engine::Archive& archive) override;

private:
    void InstallControllers(Engine::Di::Container& container);
    void InstallConfigs(Engine::Di::Container& container);
    /// The developer panel is not built.
    void InstallCheats(Engine::Di::Container& container);

    Engine::AssetRef<RemoteConfigConfigs> _remoteConfigConfigs;
    Engine::AssetRef<RemoteConfigDefault> _remoteConfigDefault;
};

} // namespace Quillmont::PulpBlitz::Game
