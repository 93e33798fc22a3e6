#pragma once

#include "engine/asset/Template.h"
#include "services/ads/AdsInstaller.h"

namespace Quillmont::PulpBlitz::Game {

/// Advertising through the ad-mediation network: everything `AdsInstaller` binds, plus the
/// network's wrapper and the canvas it draws on (content field adsScreen, a template with a
/// `UIAdsScreen` on its root; optional, but without it full-screen ads cannot render).
class AppLovinAdsInstaller : public AdsInstaller {
public:
    void Visit(Engine::Archive& archive) override;

protected:
    void BindWrappers(Engine::Di::Container& container) override;

private:
    Engine::AssetRef<Engine::Template> _adsScreen;
};

} // namespace Quillmont::PulpBlitz::Game
