#pragma once

#include "core/singletons/ContainerSingleton.h"
#include "engine/di/Lifecycle.h"
#include "engine/object/Event.h"
#include "engine/object/Subscriptions.h"
#include "sdk/analytics/FacebookSdk.h"

namespace Quillmont::Engine::Di {
class Resolver;
}

namespace Quillmont::PulpBlitz::Game {

class ConsentController;

/// Starts the social network's SDK once the consent gate is open, activates the app then and
/// whenever the game is shown again. Main thread only.
class FacebookController : public Tools::ContainerSingleton<FacebookController>, public Engine::Di::IDisposable {
public:
    Engine::Event<> onInitialize;

    void Inject(Engine::Di::Resolver& resolver);
    void Initialize(ConsentController* consentController);
    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsInitialized() const { return _sdk.IsInitialized(); }
    [[nodiscard]] Sdk::FacebookSdk& GetSdk() { return _sdk; }

private:
    void StartSdk();
    void OnInitComplete();
    void OnVisibilityChanged(bool shown);

    ConsentController* _consentController = nullptr;
    Sdk::FacebookSdk _sdk;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
