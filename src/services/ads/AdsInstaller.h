#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/di/Installer.h"
#include "services/ads/BaseAdsConfigs.h"

namespace Quillmont::PulpBlitz::Game {

/// Advertising: the network configuration (content field androidAdsConfigs, optional), the
/// ads controller and its conditions, and the bridge. A network installer derives from it and
/// binds its wrapper in `BindWrappers`; without one the bridge has no network and ads never
/// start. Needs the remote settings and the time-scale controller in this context or its
/// parent.
class AdsInstaller : public Engine::Di::MonoInstaller {
public:
    void InstallBindings(Engine::Di::Container& container) override;
    void Visit(Engine::Archive& archive) override;

protected:
    virtual void BindConfigs(Engine::Di::Container& container);
    virtual void BindControllers(Engine::Di::Container& container);
    virtual void BindWrappers(Engine::Di::Container& container);
    /// The developer panel is not built.
    virtual void BindCheats(Engine::Di::Container& container);
    virtual void BindAnalytics(Engine::Di::Container& container);

    Engine::AssetRef<BaseAdsConfigs> _androidAdsConfigs;
};

} // namespace Quillmont::PulpBlitz::Game
