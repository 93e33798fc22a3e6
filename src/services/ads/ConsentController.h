#pragma once

#include "core/singletons/ContainerSingleton.h"
#include "engine/di/Lifecycle.h"
#include "engine/object/Event.h"
#include "engine/object/Subscriptions.h"

namespace Quillmont::Engine::Di {
class Resolver;
}

namespace Quillmont::PulpBlitz::Game {

class IAdsController;

/// The start gate of the services that must not begin before the user's data-processing
/// consent is settled: it opens once, when the ads controller reports its start-up (whether it
/// succeeded or not), or at once without an ads controller, and stays open. The consent value
/// itself is set by the ad network's wrapper before the network reports its start-up.
///
/// The gate opens on whatever thread the ads start-up is reported on; the stand-in network
/// reports it on the main thread.
class ConsentController : public Tools::ContainerSingleton<ConsentController>, public Engine::Di::IDisposable {
public:
    /// The gate opened (true unless there was no ads controller).
    Engine::Event<bool> onInitialized;
    Engine::Event<bool> onSetUserConsent;

    void Inject(Engine::Di::Resolver& resolver);
    /// Follows the ads controller's start-up.
    void Initialize(IAdsController* adsController);
    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    [[nodiscard]] bool HasConsent() const { return _hasConsent; }

    void OnInitialized(bool success);
    void OnInitializeAdsController(bool success);
    /// Sets the consent value (the name is the network wrapper's call).
    void SeUserConsent(bool value);

    /// Starts `start` once the gate of `consent` is open: at once without a gate or when it is
    /// open already, otherwise when it opens, whatever its success. `owner` keeps the waiting
    /// subscription in `subscriptions`.
    template <class Owner>
    static void WhenOpen(ConsentController* consent, Owner* owner, Engine::Subscriptions& subscriptions,
        std::function<void()> start)
    {
        if (consent == nullptr || consent->IsInitialized()) {
            start();
            return;
        }
        subscriptions.Add(consent->onInitialized, owner, [start = std::move(start)](bool /*success*/) { start(); });
    }

private:
    IAdsController* _adsController = nullptr;
    bool _isInitialized = false;
    bool _hasConsent = false;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
