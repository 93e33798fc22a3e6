/*
 * Passes a review request to the platform wrapper and raises onShow when the wrapper reports
 * success.
 */
#include "services/app_rating/AppRatingController.h"

#include "engine/di/Container.h"
#include "services/app_rating/IAppRatingWrapper.h"

namespace Quillmont::PulpBlitz::Game {

void AppRatingController::Inject(Engine::Di::Resolver& resolver)
{
    Initialize(resolver.TryGet<IAppRatingWrapper>());
}

bool AppRatingController::IsCanShow() const
{
    return _appRatingWrapper != nullptr && _appRatingWrapper->IsCanShow();
}

void AppRatingController::Show(std::function<void(bool success)> callback)
{
    if (!IsCanShow()) {
        return;
    }
    _appRatingWrapper->Show([this, life = LifeToken(), callback = std::move(callback)](bool success) {
        // The answer may arrive after this controller is gone, so the life token is tested before
        // onShow is touched. The caller's callback is held by the lambda itself and runs either
        // way, after the onShow listeners.
        if (!life.expired() && success) {
            onShow.Invoke();
        }
        if (callback) {
            callback(success);
        }
    });
}

} // namespace Quillmont::PulpBlitz::Game
