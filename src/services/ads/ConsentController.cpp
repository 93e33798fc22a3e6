/*
 * Tells listeners once whether the ads side is ready, and relays the user's consent. Readiness can
 * come from the ads controller's event or from the check in Initialize, and a flag lets only the
 * first report through.
 */
#include "services/ads/ConsentController.h"

#include "engine/di/Container.h"
#include "services/ads/IAdsController.h"

namespace Quillmont::PulpBlitz::Game {

void ConsentController::Inject(Engine::Di::Resolver& resolver)
{
    Initialize(resolver.TryGet<IAdsController>());
}

void ConsentController::Initialize(IAdsController* adsController)
{
    _adsController = adsController;
    if (adsController != nullptr) {
        _subscriptions.Subscribe(adsController->onInitialized, this, &ConsentController::OnInitializeAdsController);
    }
}

void ConsentController::Initialize()
{
    ContainerSingleton::Initialize();
    // Without a controller no event can come, so failure is reported now. One that is already
    // initialised may have raised its event before the subscription, so success is reported here
    // instead.
    if (_adsController == nullptr) {
        OnInitialized(false);
    } else if (_adsController->IsInitialized()) {
        OnInitialized(true);
    }
}

void ConsentController::Dispose()
{
    _subscriptions.Clear();
}

void ConsentController::OnInitializeAdsController(bool /*success*/)
{
    OnInitialized(true);
}

void ConsentController::OnInitialized(bool success)
{
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    onInitialized.Invoke(success);
}

// Unlike readiness, this is raised on each call, even when the value has not changed.
void ConsentController::SeUserConsent(bool value)
{
    _hasConsent = value;
    onSetUserConsent.Invoke(value);
}

} // namespace Quillmont::PulpBlitz::Game
