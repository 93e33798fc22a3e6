/*
 * Takes its readiness from FacebookController and not from the bridge's start, and sends events
 * through that controller's SDK. Without a controller it is not marked ready, so events stay in
 * the base class queue.
 */
#include "services/analytics/FacebookAnalyticsWrapper.h"

#include "engine/di/Container.h"
#include "services/analytics/FacebookController.h"

namespace Quillmont::PulpBlitz::Game {

void FacebookAnalyticsWrapper::Inject(Engine::Di::Resolver& resolver)
{
    BaseAnalyticsWrapper::Inject(resolver);
    Initialize(resolver.TryGet<FacebookController>());
}

void FacebookAnalyticsWrapper::Initialize(FacebookController* facebookController)
{
    _facebookController = facebookController;
    if (facebookController == nullptr) {
        return;
    }
    // The controller may have finished before this wrapper was injected, so its state is read
    // before listening for the signal.
    if (facebookController->IsInitialized()) {
        OnInitialized();
        return;
    }
    _subscriptions.Add(facebookController->onInitialize, this, [this] {
        if (!IsInitialized()) {
            OnInitialized();
        }
    });
}

bool FacebookAnalyticsWrapper::SendEvent(const AnalyticsEventPtr& eventData)
{
    if (_facebookController == nullptr) {
        return false;
    }
    _facebookController->GetSdk().LogAppEvent(eventData->EventName(), std::nullopt, ToJson(eventData->GetConvertedData()));
    return true;
}

} // namespace Quillmont::PulpBlitz::Game
