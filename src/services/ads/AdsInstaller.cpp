/*
 * Registers the ad services with the container: the optional network configuration, the three
 * controllers and the video-ad analytics. No network wrapper is bound here; AdsBridge looks one up
 * as optional and reports a failed start when it finds none.
 */
#include "services/ads/AdsInstaller.h"

#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "services/ads/AdsAnalyticsController.h"
#include "services/ads/AdsBridge.h"
#include "services/ads/AdsConditionsController.h"
#include "services/ads/AdsController.h"

namespace Quillmont::PulpBlitz::Game {

void AdsInstaller::InstallBindings(Engine::Di::Container& container)
{
    BindConfigs(container);
    BindControllers(container);
    // Keep this after BindControllers: AdsBridge relies on its wrapper being bound later than
    // itself, and so disposed earlier.
    BindWrappers(container);
    BindCheats(container);
    BindAnalytics(container);
}

void AdsInstaller::Visit(Engine::Archive& archive)
{
    MonoInstaller::Visit(archive);
    archive.Field("androidAdsConfigs", _androidAdsConfigs);
}

void AdsInstaller::BindConfigs(Engine::Di::Container& container)
{
    // With no asset assigned nothing is bound, and AdsController then finds no configuration and
    // treats ads as disabled.
    if (_androidAdsConfigs) {
        container.Bind<IAdsConfigs, BaseAdsConfigs>().FromInstance(_androidAdsConfigs.Get());
    }
}

void AdsInstaller::BindControllers(Engine::Di::Container& container)
{
    container.BindAll<AdsController>().FromNew();
    container.BindAll<AdsConditionsController>().FromNew();
    container.BindAll<AdsBridge>().FromNew();
}

void AdsInstaller::BindWrappers(Engine::Di::Container& /*container*/) {}

void AdsInstaller::BindCheats(Engine::Di::Container& /*container*/) {}

void AdsInstaller::BindAnalytics(Engine::Di::Container& container)
{
    // Only sends: the game's analytics controller is the one that starts the bridge.
    container.BindSelf<AdsAnalyticsController>().FromNew();
}

} // namespace Quillmont::PulpBlitz::Game
