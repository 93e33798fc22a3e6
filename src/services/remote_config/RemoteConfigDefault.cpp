/*
 * Answers remote-setting reads from text held in two maps: the copy saved from an earlier fetch,
 * looked up first, and the values of the asset. The typed reads fetch their text through GetString
 * and hand it to RemoteConfigValueParse. When the controller reports fresh values,
 * OnRemoteConfigLoaded refills the saved map from the controller and writes it to the preference
 * store as one JSON object, which LoadValues reads back on a later start. In the saved map a
 * missing name falls through to the asset's value, while a null one does not.
 */
#include "services/remote_config/RemoteConfigDefault.h"

#include "core/prefs/PlayerPrefsController.h"
#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "engine/log/PlatformLog.h"
#include "services/remote_config/RemoteConfigController.h"
#include "services/remote_config/RemoteConfigValueParse.h"

#include <nlohmann/json.hpp>

namespace Quillmont::PulpBlitz::Game {

namespace {

constexpr std::string_view CorruptPostfix = "corrupt";

bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

void RemoteConfigDefault::Inject(Engine::Di::Resolver& resolver)
{
    Initialize(resolver.Get<RemoteConfigController>());
    Initialize();
}

void RemoteConfigDefault::Initialize(RemoteConfigController& remoteConfigController)
{
    _remoteConfigController = &remoteConfigController;
    // Subscribing alone is not enough: the event is raised once, so a fetch that finished earlier
    // has to be replayed by hand below.
    _subscriptions.Subscribe(remoteConfigController.onInitialized, this, &RemoteConfigDefault::OnRemoteConfigLoaded);
    if (remoteConfigController.IsInitialize()) {
        OnRemoteConfigLoaded(remoteConfigController.IsLoaded());
    }
}

void RemoteConfigDefault::Initialize()
{
    // A copy already filled from a finished fetch is kept; only an absent or empty one is read
    // from the store.
    if (!_savedDictionary || _savedDictionary->empty()) {
        LoadValues(_savedDictionary);
    }
}

std::optional<std::string> RemoteConfigDefault::GetString(ERemoteConfigKey key,
    const std::optional<std::string>& defaultValue) const
{
    if (_savedDictionary) {
        auto saved = _savedDictionary->find(std::string(Engine::EnumName(key)));
        if (saved != _savedDictionary->end()) {
            // A saved null is returned as it is and hides both defaults. With "30" in the asset
            // and null in the saved copy, GetString gives no value, and GetFloat(key, 5) then
            // gives 5.
            return saved->second;
        }
    }
    auto designed = _valuesDictionary.find(key);
    if (designed != _valuesDictionary.end()) {
        return designed->second;
    }
    return defaultValue;
}

std::optional<std::string> RemoteConfigDefault::GetString(const std::string& keyName,
    const std::optional<std::string>& defaultValue) const
{
    // A name that belongs to the enumeration goes through the key overload, so the asset's values
    // apply to it too; any other name can only be found in the saved copy.
    for (const auto& [key, name] : Engine::EnumTraits<ERemoteConfigKey>::entries) {
        if (name == keyName) {
            return GetString(key, defaultValue);
        }
    }
    if (_savedDictionary) {
        auto saved = _savedDictionary->find(keyName);
        if (saved != _savedDictionary->end()) {
            return saved->second;
        }
    }
    return defaultValue;
}

int RemoteConfigDefault::GetInt(ERemoteConfigKey key, int /*defaultValue*/) const
{
    // An empty value reads 0 here, not the caller's default: every caller passes 0 anyway.
    const std::optional<std::string> text = GetString(key);
    if (!text || text->empty()) {
        return 0;
    }
    // The whole text must read as an integer, so "12.5" gives 0 rather than 12.
    return RemoteConfigValueParse::Int(*text).value_or(0);
}

float RemoteConfigDefault::GetFloat(ERemoteConfigKey key, float defaultValue) const
{
    // Read without a default, so that a missing value can be told from a present one. With
    // defaultValue 2.5, a missing or empty text gives 2.5, "1.5" gives 1.5 and "abc" gives 0.
    const std::optional<std::string> text = GetString(key);
    if (!text || text->empty()) {
        return defaultValue;
    }
    return RemoteConfigValueParse::Float(*text).value_or(0.0f);
}

bool RemoteConfigDefault::GetBool(ERemoteConfigKey key, bool defaultValue) const
{
    const std::optional<std::string> text = GetString(key);
    if (!text || text->empty()) {
        return defaultValue;
    }
    return RemoteConfigValueParse::Bool(*text).value_or(false);
}

std::int64_t RemoteConfigDefault::GetLong(ERemoteConfigKey key, std::int64_t defaultValue) const
{
    const std::optional<std::string> text = GetString(key);
    if (!text || text->empty()) {
        return defaultValue;
    }
    return RemoteConfigValueParse::Long(*text).value_or(0);
}

void RemoteConfigDefault::OnRemoteConfigLoaded(bool loaded)
{
    if (!loaded) {
        return;
    }
    // Leaves the optional engaged in every case, which the dereference in the next call depends
    // on.
    CacheLoadedValues(_savedDictionary);
    SaveValues(*_savedDictionary);
}

// Call this only once the controller holds fresh values. Before that its reads come back to this
// object's GetString, and when `values` is the saved map it has just been emptied, so defaults
// would be recorded as fetched values.
void RemoteConfigDefault::CacheLoadedValues(std::optional<SavedValues>& values)
{
    if (!values) {
        values.emplace();
    }
    values->clear();
    for (const auto& [key, name] : Engine::EnumTraits<ERemoteConfigKey>::entries) {
        values->emplace(std::string(name),
            _remoteConfigController != nullptr ? _remoteConfigController->GetString(key, std::nullopt) : std::nullopt);
    }
}

void RemoteConfigDefault::SaveValues(const SavedValues& values)
{
    if (values.empty()) {
        return;
    }
    // Known keys in enumeration order, then any others.
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    auto put = [&document](const std::string& name, const std::optional<std::string>& value) {
        // An absent value is written as an explicit JSON null, so that LoadValues restores it as
        // "known, without a value" instead of losing the name.
        document[name] = value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
    };
    for (const auto& [key, name] : Engine::EnumTraits<ERemoteConfigKey>::entries) {
        auto found = values.find(std::string(name));
        if (found != values.end()) {
            put(found->first, found->second);
        }
    }
    for (const auto& [name, value] : values) {
        if (!document.contains(name)) {
            put(name, value);
        }
    }
    std::string text;
    // dump throws when a string is not valid UTF-8; the copy already in the store then stays as it
    // was.
    try {
        text = document.dump();
    } catch (const std::exception& error) {
        Engine::PlatformLog::LogFormat(Engine::ELogType::EXCEPTION, "RemoteConfigDefault -> SaveValues -> {0}", error.what());
        return;
    }
    if (IsBlank(text)) {
        return;
    }
    Tools::PlayerPrefsController::SetString(Tools::EPlayerPrefsKey::app_remote_config, text, true);
}

void RemoteConfigDefault::LoadValues(std::optional<SavedValues>& values)
{
    const std::string text = Tools::PlayerPrefsController::GetString(Tools::EPlayerPrefsKey::app_remote_config, "");
    if (IsBlank(text)) {
        return;
    }
    std::string problem;
    // With exceptions turned off, malformed text comes back as a discarded value, handled together
    // with a document that is not an object.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        problem = "not a JSON object";
    } else {
        // Entries are gathered in a local map, so a bad one further on leaves nothing half loaded:
        // {"a": "1", "b": 2} fails at "/b" and "a" is not taken either.
        SavedValues read;
        for (const auto& [name, value] : document.items()) {
            if (value.is_string()) {
                read.emplace(name, value.get<std::string>());
            } else if (value.is_null()) {
                read.emplace(name, std::nullopt);
            } else {
                problem = "/" + name + ": expected a string or null";
                break;
            }
        }
        if (problem.empty()) {
            values = std::move(read);
            return;
        }
    }
    Engine::PlatformLog::LogFormat(Engine::ELogType::EXCEPTION,
        "RemoteConfigDefault -> LoadValues -> the saved remote settings ({0}) are unreadable: {1}; kept aside as {0}_{2}",
        Engine::EnumName(Tools::EPlayerPrefsKey::app_remote_config), problem, CorruptPostfix);
    // The unreadable text is put aside before the main entry is deleted, so it is still at hand
    // for diagnosis while the next start finds no saved copy to trip over.
    Tools::PlayerPrefsController::SetString(Tools::EPlayerPrefsKey::app_remote_config, CorruptPostfix, text);
    Tools::PlayerPrefsController::DeleteKey(Tools::EPlayerPrefsKey::app_remote_config, true);
    values.reset();
}

void RemoteConfigDefault::SetDefaultValue(ERemoteConfigKey key, std::string value)
{
    _valuesDictionary[key] = std::move(value);
}

void RemoteConfigDefault::Visit(Engine::Archive& archive)
{
    Asset::Visit(archive);
    archive.Field("values", _valuesDictionary);
}

} // namespace Quillmont::PulpBlitz::Game
