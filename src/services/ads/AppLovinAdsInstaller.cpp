#include "services/ads/AppLovinAdsInstaller.h"

#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "services/ads/AppLovinAdsWrapper.h"
#include "services/ads/UIAdsScreen.h"

namespace Quillmont::PulpBlitz::Game {

void AppLovinAdsInstaller::Visit(Engine::Archive& archive)
{
    AdsInstaller::Visit(archive);
    archive.Field("adsScreen", _adsScreen);
}

void AppLovinAdsInstaller::BindWrappers(Engine::Di::Container& container)
{
    if (_adsScreen) {
        container.BindAll<UIAdsScreen>().FromComponentInNewTemplate(_adsScreen.Shared());
    }
    // After the bridge: disposed before it, so the network's thread has stopped when it goes.
    container.BindInterfaces<AppLovinAdsWrapper>().FromNew();
}

} // namespace Quillmont::PulpBlitz::Game
