#include "services/ServicesTypes.h"

#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"
#include "sdk/ads/TestAdsOverlay.h"
#include "sdk/analytics/AppMetricaSdk.h"
#include "sdk/analytics/AppsFlyerSdk.h"
#include "services/ads/AdsInstaller.h"
#include "services/ads/AppLovinAdsConfigs.h"
#include "services/ads/AppLovinAdsInstaller.h"
#include "services/ads/UIAdsScreen.h"
#include "services/analytics/AnalyticsInstaller.h"
#include "services/app_rating/AppRatingInstaller.h"
#include "services/remote_config/RemoteConfigConfigs.h"
#include "services/remote_config/RemoteConfigDefault.h"
#include "services/remote_config/RemoteConfigInstaller.h"

namespace Quillmont::PulpBlitz::Game {

void RegisterServicesComponents(Engine::ComponentRegistry& registry)
{
    registry.Register<RemoteConfigInstaller>();
    registry.Register<AdsInstaller>();
    registry.Register<AppLovinAdsInstaller>();
    registry.Register<UIAdsScreen>();
    registry.Register<Sdk::TestAdsOverlay>();
    registry.Register<AnalyticsInstaller>();
    registry.Register<FacebookInstaller>();
    registry.Register<AppRatingInstaller>();
    registry.Register<Sdk::AppMetricaSdk>();
    registry.Register<Sdk::AppsFlyerSdk>();
}

void RegisterServicesAssetTypes(Engine::AssetTypeRegistry& registry)
{
    registry.Register<RemoteConfigConfigs>();
    registry.Register<RemoteConfigDefault>();
    registry.Register<AppLovinAdsConfigs>();
}

} // namespace Quillmont::PulpBlitz::Game
