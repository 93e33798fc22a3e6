/*
 * Registers the analytics services with the container, in two installers so that the social
 * network's controller is bound apart from the bridge and wrappers. `FacebookAnalyticsWrapper`
 * looks that controller up with `TryGet` and accepts null.
 */
#include "services/analytics/AnalyticsInstaller.h"

#include "engine/di/Container.h"
#include "services/analytics/AnalyticsBridge.h"
#include "services/analytics/AppMetricaAnalyticsWrapper.h"
#include "services/analytics/AppsFlyerAnalyticsWrapper.h"
#include "services/analytics/EngineAnalyticsWrapper.h"
#include "services/analytics/FacebookAnalyticsWrapper.h"
#include "services/analytics/FacebookController.h"

namespace Quillmont::PulpBlitz::Game {

void AnalyticsInstaller::InstallBindings(Engine::Di::Container& container)
{
    container.BindInterfaces<AnalyticsBridge>().FromNew();
    container.BindInterfaces<AppMetricaAnalyticsWrapper>().FromNew();
    container.BindInterfaces<AppsFlyerAnalyticsWrapper>().FromNew();
    container.BindInterfaces<FacebookAnalyticsWrapper>().FromNew();
    container.BindInterfaces<EngineAnalyticsWrapper>().FromNew();
}

void FacebookInstaller::InstallBindings(Engine::Di::Container& container)
{
    // `BindAll` rather than `BindInterfaces`, because the wrapper resolves the controller by its
    // concrete type.
    container.BindAll<FacebookController>().FromNew();
}

} // namespace Quillmont::PulpBlitz::Game
