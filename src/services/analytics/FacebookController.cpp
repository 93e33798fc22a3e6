/*
 * Holds the SDK back until the consent gate opens, then activates the app and signals listeners
 * such as FacebookAnalyticsWrapper.
 */
#include "services/analytics/FacebookController.h"

#include "engine/di/Container.h"
#include "services/ads/ConsentController.h"

namespace Quillmont::PulpBlitz::Game {

void FacebookController::Inject(Engine::Di::Resolver& resolver)
{
    Initialize(resolver.TryGet<ConsentController>());
}

void FacebookController::Initialize(ConsentController* consentController)
{
    _consentController = consentController;
}

void FacebookController::Initialize()
{
    ContainerSingleton::Initialize();
    ConsentController::WhenOpen(_consentController, this, _subscriptions, [this] { StartSdk(); });
}

void FacebookController::Dispose()
{
    _subscriptions.Clear();
}

void FacebookController::StartSdk()
{
    // An SDK that is already running needs no second Init, but activation and the signal to
    // listeners still have to happen.
    if (_sdk.IsInitialized()) {
        OnInitComplete();
        return;
    }
    _sdk.Init([this] { OnInitComplete(); }, [this](bool shown) { OnVisibilityChanged(shown); });
}

void FacebookController::OnInitComplete()
{
    // The callback alone doesn't prove success, so listeners are told only when the SDK itself
    // reports being initialised.
    if (_sdk.IsInitialized()) {
        _sdk.ActivateApp();
        onInitialize.Invoke();
    }
}

void FacebookController::OnVisibilityChanged(bool shown)
{
    if (shown) {
        _sdk.ActivateApp();
    }
}

} // namespace Quillmont::PulpBlitz::Game
