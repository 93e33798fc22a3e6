/*
 * Registers the classes of the rating flow with the container, grouped by role, so that they can
 * resolve one another when injected.
 */
#include "services/app_rating/AppRatingInstaller.h"

#include "engine/di/Container.h"
#include "services/app_rating/AppRatingAnalyticsController.h"
#include "services/app_rating/AppRatingConditionsController.h"
#include "services/app_rating/AppRatingConfig.h"
#include "services/app_rating/AppRatingController.h"
#include "services/app_rating/GooglePlayAppRatingWrapper.h"

namespace Quillmont::PulpBlitz::Game {

void AppRatingInstaller::InstallBindings(Engine::Di::Container& container)
{
    BindConfigs(container);
    BindControllers(container);
    BindWrappers(container);
    BindAnalytics(container);
}

void AppRatingInstaller::BindConfigs(Engine::Di::Container& container)
{
    container.BindAll<AppRatingConfig>().FromNew();
}

void AppRatingInstaller::BindControllers(Engine::Di::Container& container)
{
    // The conditions controller subscribes to the rating controller's onShow during injection, so
    // both bindings are needed for a shown review to be recorded.
    container.BindAll<AppRatingConditionsController>().FromNew();
    container.BindAll<AppRatingController>().FromNew();
}

void AppRatingInstaller::BindWrappers(Engine::Di::Container& container)
{
    // Bound through its Interfaces list, which names IAppRatingWrapper, the type
    // AppRatingController resolves. Without a wrapper under that type IsCanShow stays false.
    container.BindInterfaces<GooglePlayAppRatingWrapper>().FromNew();
}

void AppRatingInstaller::BindAnalytics(Engine::Di::Container& container)
{
    container.BindAll<AppRatingAnalyticsController>().FromNew();
}

} // namespace Quillmont::PulpBlitz::Game
