#pragma once

#include "core/singletons/ContainerSingleton.h"
#include "engine/di/Container.h"
#include "engine/di/Lifecycle.h"
#include "engine/object/Subscriptions.h"
#include "services/ads/ConsentController.h"
#include "services/analytics/AnalyticsEventData.h"
#include "services/analytics/IAnalyticsBridge.h"

#include <memory>

namespace Quillmont::PulpBlitz::Game {

/// The base of the analytics controllers: makes event records and sends them to the bridge.
/// One that the container initialises also starts the bridge, once the consent gate is open;
/// one bound without initialisation only sends, and its events wait in the bridge until some
/// other controller has started it. Main thread only.
template <class T>
class AnalyticsController : public Tools::ContainerSingleton<T>, public Engine::Di::IDisposable {
public:
    virtual void Inject(Engine::Di::Resolver& resolver)
    {
        Initialize(resolver.Get<IAnalyticsBridge>(), resolver.TryGet<ConsentController>());
    }
    /// The bridge to send to and the gate to wait for (none: start at once).
    void Initialize(IAnalyticsBridge& bridge, ConsentController* consentController)
    {
        _analyticsBridge = &bridge;
        _consentController = consentController;
    }
    void Initialize() override
    {
        Tools::ContainerSingleton<T>::Initialize();
        ConsentController::WhenOpen(_consentController, this, _consentSubscriptions, [this] { OnInitializeConsentController(true); });
    }
    void Dispose() override { _consentSubscriptions.Clear(); }

    virtual void OnInitializeConsentController(bool /*success*/) { InitializeController(); }
    virtual void InitializeController()
    {
        if (_analyticsBridge != nullptr && !_analyticsBridge->IsInitialized()) {
            _analyticsBridge->Initialize();
        }
    }

    [[nodiscard]] static AnalyticsEventPtr CreateEventData(EAnalyticsEvent event)
    {
        return std::make_shared<AnalyticsEventData>(event);
    }
    void SendEvent(AnalyticsEventPtr eventData)
    {
        if (_analyticsBridge != nullptr) {
            _analyticsBridge->SendEvent(std::move(eventData));
        }
    }

protected:
    [[nodiscard]] IAnalyticsBridge* GetBridge() const { return _analyticsBridge; }

private:
    IAnalyticsBridge* _analyticsBridge = nullptr;
    ConsentController* _consentController = nullptr;
    Engine::Subscriptions _consentSubscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
