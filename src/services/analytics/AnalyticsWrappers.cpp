/*
 * Connects analytics event records to four SDKs. Two wrappers create their SDK object from a
 * template, one borrows it from `FacebookController` and one holds it as a member. Each calls
 * `OnInitialized` when its own start condition is met, and its `SendEvent` turns the record's
 * converted parameters into JSON or, for `AppsFlyerAnalyticsWrapper`, a map of strings.
 * `SendEvent` returns false when there is no SDK or controller to send through.
 */
#include "services/analytics/AnalyticsWrappers.h"

#include "engine/asset/AssetStore.h"
#include "engine/asset/Instantiate.h"
#include "engine/asset/Template.h"
#include "engine/di/Container.h"
#include "engine/log/PlatformLog.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "services/analytics/FacebookController.h"

#include <map>

namespace Quillmont::PulpBlitz::Game {

namespace {

/// The component `T` on a new copy of the template at `path`, kept across scene loads; null
/// (logged) when there is no such template.
template <class T>
T* CreateSdkObject(std::string_view path)
{
    Engine::AssetStore* store = Engine::AssetStore::TryCurrent();
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    // Without a store or a runtime the result is null and nothing is logged; the error below
    // covers only a template that can't be loaded or instantiated.
    if (store == nullptr || runtime == nullptr) {
        return nullptr;
    }
    std::vector<Engine::ContentError> errors;
    auto source = std::dynamic_pointer_cast<Engine::Template>(store->LoadAsset(path, &errors));
    Engine::SceneObject* object = source != nullptr ? Engine::Instantiate(*source) : nullptr;
    if (object == nullptr) {
        Engine::PlatformLog::LogFormat(Engine::ELogType::ERROR, "Analytics -> CreateSdkObject -> no template {0}", path);
        return nullptr;
    }
    runtime->GetWorld().KeepAcrossLoads(*object);
    return object->GetComponent<T>();
}

std::string TextOf(const AnalyticsValue& value)
{
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // Strings and bools are handled before the JSON branch, which would put quotes round a
            // string and write true in lower case. So true gives "True", 3 gives "3" and 2.5 gives
            // "2.5".
            if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, bool>) {
                return v ? "True" : "False";
            } else {
                return nlohmann::json(v).dump();
            }
        },
        value);
}

} // namespace

// App metrics ------------------------------------------------------------------------------

void AppMetricaAnalyticsWrapper::InitializeWrapper()
{
    BaseAnalyticsWrapper::InitializeWrapper();
    if (!_sdk) {
        _sdk = CreateSdkObject<Sdk::AppMetricaSdk>(SdkTemplatePath);
    }
    if (Sdk::AppMetricaSdk* sdk = _sdk.Get()) {
        _subscriptions.Subscribe(sdk->onActivation, this, &AppMetricaAnalyticsWrapper::OnActivation);
        // An activation that came before the subscription would otherwise be missed.
        // `OnActivation` checks `IsInitialized`, so hearing of it both ways still starts the
        // wrapper once.
        if (sdk->HasActivationConfig()) {
            OnActivation();
        }
    }
    // Removing the old token first keeps a repeated call from leaving two log listeners, which
    // would report each error twice.
    Engine::PlatformLog::onMessage.Remove(_logToken);
    _logToken = Engine::PlatformLog::onMessage.Add(this,
        [this](const std::string& condition, const std::string& stackTrace, Engine::ELogType type) {
            OnLogMessage(condition, stackTrace, type);
        });
}

void AppMetricaAnalyticsWrapper::Dispose()
{
    Engine::PlatformLog::onMessage.Remove(_logToken);
    _logToken = 0;
    _subscriptions.Clear();
}

void AppMetricaAnalyticsWrapper::OnActivation()
{
    if (!IsInitialized()) {
        OnInitialized();
    }
}

void AppMetricaAnalyticsWrapper::OnLogMessage(const std::string& condition, const std::string& stackTrace,
    Engine::ELogType type)
{
    Sdk::AppMetricaSdk* sdk = _sdk.Get();
    // Errors logged before activation are dropped, not queued.
    if (!IsInitialized() || sdk == nullptr) {
        return;
    }
    // Plain log lines stay out, among them the one `AnalyticsBridge` writes for each event it
    // pushes.
    if (type == Engine::ELogType::ERROR || type == Engine::ELogType::ASSERT || type == Engine::ELogType::EXCEPTION) {
        sdk->ReportError(condition, condition, stackTrace);
    }
}

bool AppMetricaAnalyticsWrapper::SendEvent(const AnalyticsEventPtr& eventData)
{
    Sdk::AppMetricaSdk* sdk = _sdk.Get();
    if (sdk == nullptr) {
        return false;
    }
    sdk->ReportEvent(eventData->EventName(), ToJson(eventData->GetConvertedData()));
    return true;
}

// Install attribution ----------------------------------------------------------------------

void AppsFlyerAnalyticsWrapper::InitializeWrapper()
{
    BaseAnalyticsWrapper::InitializeWrapper();
    if (!_sdk) {
        _sdk = CreateSdkObject<Sdk::AppsFlyerSdk>(SdkTemplatePath);
    }
    // Called whether or not the SDK object could be created; `SendEvent` makes its own check for
    // null.
    OnInitialized();
}

// Deliberately empty: an event handed to this method goes no further, so this service receives
// only what is passed to `SendEvent` directly.
void AppsFlyerAnalyticsWrapper::OnEvent(const AnalyticsEventPtr& /*eventData*/) {}

bool AppsFlyerAnalyticsWrapper::SendEvent(const AnalyticsEventPtr& eventData)
{
    Sdk::AppsFlyerSdk* sdk = _sdk.Get();
    if (sdk == nullptr) {
        return false;
    }
    std::map<std::string, std::string> parameters;
    for (const auto& [name, value] : eventData->GetConvertedData()) {
        // A map keeps one value per name, so a parameter added as 1 and then as 2 is sent as "2".
        parameters[name] = TextOf(value);
    }
    sdk->SendEvent(eventData->EventName(), parameters);
    return true;
}

// Social network ---------------------------------------------------------------------------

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
    // The controller may have started before this wrapper was injected, in which case the wrapper
    // starts at once; otherwise it waits for `onInitialize`. With no controller, neither happens
    // here.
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

// Engine analytics -------------------------------------------------------------------------

void EngineAnalyticsWrapper::Initialize()
{
    BaseAnalyticsWrapper::Initialize();
    // Both switches go off here so that the SDK waits for `InitializeWrapper`, which enables it
    // and then resumes its start-up.
    _sdk.SetEnabled(false);
    _sdk.SetInitializeOnStartup(false);
}

void EngineAnalyticsWrapper::InitializeWrapper()
{
    BaseAnalyticsWrapper::InitializeWrapper();
    _sdk.SetEnabled(true);
    _sdk.ResumeInitialization();
    OnInitialized();
}

bool EngineAnalyticsWrapper::SendEvent(const AnalyticsEventPtr& eventData)
{
    _sdk.CustomEvent(eventData->EventName(), ToJson(eventData->GetConvertedData()));
    // The SDK is a member, not a created object, so there is no null case and the result is always
    // true.
    return true;
}

} // namespace Quillmont::PulpBlitz::Game
