#pragma once

#include "core/singletons/ContainerSingleton.h"
#include "engine/di/Lifecycle.h"
#include "engine/object/Event.h"
#include "engine/object/Subscriptions.h"
#include "services/remote_config/ERemoteConfigKey.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Quillmont::Engine::Di {
class Resolver;
}
namespace Quillmont::Sdk {
class IRemoteConfigService;
struct ConfigResponse;
} // namespace Quillmont::Sdk

namespace Quillmont::PulpBlitz::Game {

class RemoteConfigConfigs;
class RemoteConfigDefault;

/// The game's remote settings: fetched once per application start, answered by typed reads.
/// Once fresh values came from the service in this run (`IsLoaded`), reads return them and are
/// cached for the rest of the run; until then, and for the whole run when the fetch failed,
/// each read asks the default source again (saved copy, designers' defaults, caller's default)
/// and caches nothing. There is no retry and no refresh. Main thread only.
class RemoteConfigController : public Tools::ContainerSingleton<RemoteConfigController>,
                               public Engine::Di::IDisposable {
public:
    /// Raised once when the fetch has finished: true only when fresh values arrived.
    Engine::Event<bool> onInitialized;

    RemoteConfigController();
    ~RemoteConfigController() override;

    /// Injection: the environments and the default source (both optional) and the service, if
    /// one is bound; otherwise the controller makes the stand-in from the run's settings.
    void Inject(Engine::Di::Resolver& resolver);
    void Initialize(RemoteConfigConfigs* configs, RemoteConfigDefault* defaults, Sdk::IRemoteConfigService* service);
    /// Registers the singleton and starts the fetch.
    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsInitialize() const { return _isInitialize; }
    [[nodiscard]] bool IsLoaded() const { return _isLoaded; }

    [[nodiscard]] std::optional<std::string> GetString(ERemoteConfigKey key,
        const std::optional<std::string>& defaultValue = std::nullopt);
    [[nodiscard]] int GetInt(ERemoteConfigKey key, int defaultValue = 0);
    [[nodiscard]] float GetFloat(ERemoteConfigKey key, float defaultValue = 0.0f);
    [[nodiscard]] bool GetBool(ERemoteConfigKey key, bool defaultValue = false);
    [[nodiscard]] std::int64_t GetLong(ERemoteConfigKey key, std::int64_t defaultValue = 0);
    /// Empties the five caches.
    void ClearCachedValues();

    void OnFetchCompleted(const Sdk::ConfigResponse& response);

private:
    RemoteConfigConfigs* _remoteConfigConfigs = nullptr;
    RemoteConfigDefault* _remoteConfigDefault = nullptr;
    Sdk::IRemoteConfigService* _service = nullptr;
    std::unique_ptr<Sdk::IRemoteConfigService> _ownService;
    bool _isInitialize = false;
    bool _isLoaded = false;
    std::map<ERemoteConfigKey, std::optional<std::string>> _stringValues;
    std::map<ERemoteConfigKey, int> _intValues;
    std::map<ERemoteConfigKey, float> _floatValues;
    std::map<ERemoteConfigKey, bool> _boolValues;
    std::map<ERemoteConfigKey, std::int64_t> _longValues;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
