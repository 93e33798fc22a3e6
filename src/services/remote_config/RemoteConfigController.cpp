/*
 * Serves remote settings by key, from the service once a fetch has brought remote values and from
 * RemoteConfigDefault until then. The injected pointers have to be in place before the
 * parameterless Initialize runs, since it chooses the service, subscribes to it and starts the
 * fetch. OnFetchCompleted then sets _isLoaded, empties the value caches and tells the listeners of
 * onInitialized. The typed getters share the Read helper, which decides by the cache and _isLoaded
 * where a value comes from.
 */
#include "services/remote_config/RemoteConfigController.h"

#include "engine/di/Container.h"
#include "engine/log/PlatformLog.h"
#include "engine/platform/ApplicationInfo.h"
#include "sdk/SdkSettings.h"
#include "sdk/remote_config/RemoteConfigService.h"
#include "services/remote_config/RemoteConfigConfigs.h"
#include "services/remote_config/RemoteConfigDefault.h"

#include <chrono>

namespace Quillmont::PulpBlitz::Game {

namespace {

constexpr std::string_view ApplyFormat = "RemoteConfigController -> ApplyRemoteSettings -> {0}";

std::string KeyName(ERemoteConfigKey key)
{
    return std::string(Engine::EnumName(key));
}

// Tries the cache, then the service, then the defaults. The sources are passed as callables so
// that only the chosen one runs, and the service is not touched before a load. Defaults are not
// cached, so they cannot hide a remote value later. A remote result is cached as the first caller
// received it, so a later call with a different default value gets that same result until the
// cache is cleared.
template <class T, class ReadRemote, class ReadDefault>
T Read(std::map<ERemoteConfigKey, T>& cache, ERemoteConfigKey key, bool isLoaded, ReadRemote readRemote,
    ReadDefault readDefault)
{
    auto cached = cache.find(key);
    if (cached != cache.end()) {
        return cached->second;
    }
    if (isLoaded) {
        T value = readRemote();
        cache.emplace(key, value);
        return value;
    }
    return readDefault();
}

} // namespace

// Defined here, where RemoteConfigService.h is included, because the unique_ptr in _ownService can
// only delete a complete type.
RemoteConfigController::RemoteConfigController() = default;
RemoteConfigController::~RemoteConfigController() = default;

void RemoteConfigController::Inject(Engine::Di::Resolver& resolver)
{
    Initialize(resolver.TryGet<RemoteConfigConfigs>(), resolver.TryGet<RemoteConfigDefault>(),
        resolver.TryGet<Sdk::IRemoteConfigService>());
}

void RemoteConfigController::Initialize(RemoteConfigConfigs* configs, RemoteConfigDefault* defaults,
    Sdk::IRemoteConfigService* service)
{
    _remoteConfigConfigs = configs;
    _remoteConfigDefault = defaults;
    _service = service;
}

void RemoteConfigController::Initialize()
{
    ContainerSingleton::Initialize();
    // An injected service wins; otherwise one is built from the SDK settings and owned here, with
    // _service pointing to it.
    if (_service == nullptr) {
        const Sdk::SdkSettings& settings = Sdk::SdkSettings::Current();
        Sdk::HttpFetchOptions options;
        // Seconds become whole milliseconds, with any remainder cut off: 2.5 gives 2500.
        options.timeout = std::chrono::milliseconds(static_cast<long long>(settings.remoteConfigTimeoutSeconds * 1000.0));
        _ownService = std::make_unique<Sdk::RemoteConfigService>(settings.remoteConfigUrl, options);
        _service = _ownService.get();
    }
    const std::string environmentId = _remoteConfigConfigs != nullptr
        ? _remoteConfigConfigs->GetEnvironmentId(Engine::ApplicationInfo::Current().isEditor)
        : std::string();
    // Subscribed before Fetch, so that an answer arriving during the call is not missed. The user
    // and environment ids are likewise set before the request goes out.
    _subscriptions.Subscribe(_service->onFetchCompleted, this, &RemoteConfigController::OnFetchCompleted);
    _service->SetCustomUserId(std::nullopt);
    _service->SetEnvironmentId(environmentId);
    // The inner pair starts with a string, so nlohmann::json builds an object with the key
    // app_version and a null value, not an array.
    _service->Fetch(nlohmann::json::object(), nlohmann::json{{"app_version", nullptr}});
}

void RemoteConfigController::Dispose()
{
    // After this a late answer from the service no longer reaches OnFetchCompleted.
    _subscriptions.Clear();
}

void RemoteConfigController::OnFetchCompleted(const Sdk::ConfigResponse& response)
{
    if (response.requestStatus != Sdk::ERequestStatus::Success) {
        Engine::PlatformLog::LogFormat(Engine::ELogType::WARNING, ApplyFormat, "New settings couldn't loaded.");
        // A failed fetch leaves _isLoaded and the caches alone, so values loaded earlier stay in
        // use even though listeners receive false.
        onInitialized.Invoke(false);
    } else {
        switch (response.origin) {
        case Sdk::EConfigOrigin::Remote:
            Engine::PlatformLog::LogFormat(Engine::ELogType::LOG, ApplyFormat,
                "New settings loaded this session; update values accordingly.");
            // Only a remote origin switches the getters to the service. After a cached or default
            // origin they stay on RemoteConfigDefault, unless an earlier fetch had already set the
            // flag.
            _isLoaded = true;
            break;
        case Sdk::EConfigOrigin::Cached:
            Engine::PlatformLog::LogFormat(Engine::ELogType::WARNING, ApplyFormat,
                "No settings loaded this session; using cached values from a previous session.");
            break;
        case Sdk::EConfigOrigin::Default:
            Engine::PlatformLog::LogFormat(Engine::ELogType::WARNING, ApplyFormat,
                "No settings loaded this session; using default values.");
            break;
        }
        // Emptied before the listeners run, so that values they read come from the new settings.
        ClearCachedValues();
        onInitialized.Invoke(_isLoaded);
    }
    // Set on failure too, and after the listeners have run: it means that a fetch has finished,
    // not that remote values are present.
    _isInitialize = true;
}

std::optional<std::string> RemoteConfigController::GetString(ERemoteConfigKey key,
    const std::optional<std::string>& defaultValue)
{
    // An absent string is cached as an empty optional and counts as a hit, so the service is not
    // asked for it again.
    return Read(_stringValues, key, _isLoaded,
        [&] { return _service->GetString(KeyName(key), defaultValue); },
        [&] { return _remoteConfigDefault != nullptr ? _remoteConfigDefault->GetString(key, defaultValue) : defaultValue; });
}

int RemoteConfigController::GetInt(ERemoteConfigKey key, int defaultValue)
{
    // _service needs no null check here: this callable runs only when _isLoaded is true, which
    // takes a completed fetch from that service.
    return Read(_intValues, key, _isLoaded, [&] { return _service->GetInt(KeyName(key), defaultValue); },
        [&] { return _remoteConfigDefault != nullptr ? _remoteConfigDefault->GetInt(key, defaultValue) : defaultValue; });
}

float RemoteConfigController::GetFloat(ERemoteConfigKey key, float defaultValue)
{
    return Read(_floatValues, key, _isLoaded, [&] { return _service->GetFloat(KeyName(key), defaultValue); },
        [&] { return _remoteConfigDefault != nullptr ? _remoteConfigDefault->GetFloat(key, defaultValue) : defaultValue; });
}

bool RemoteConfigController::GetBool(ERemoteConfigKey key, bool defaultValue)
{
    return Read(_boolValues, key, _isLoaded, [&] { return _service->GetBool(KeyName(key), defaultValue); },
        [&] { return _remoteConfigDefault != nullptr ? _remoteConfigDefault->GetBool(key, defaultValue) : defaultValue; });
}

std::int64_t RemoteConfigController::GetLong(ERemoteConfigKey key, std::int64_t defaultValue)
{
    return Read(_longValues, key, _isLoaded, [&] { return _service->GetLong(KeyName(key), defaultValue); },
        [&] { return _remoteConfigDefault != nullptr ? _remoteConfigDefault->GetLong(key, defaultValue) : defaultValue; });
}

// Each value type has its own map, so a key read both as int and as float is cached twice; a map
// added for a new type has to be cleared here as well.
void RemoteConfigController::ClearCachedValues()
{
    _stringValues.clear();
    _intValues.clear();
    _floatValues.clear();
    _boolValues.clear();
    _longValues.clear();
}

} // namespace Quillmont::PulpBlitz::Game
