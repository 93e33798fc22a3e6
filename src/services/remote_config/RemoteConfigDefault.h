#pragma once

#include "engine/asset/Asset.h"
#include "engine/object/Subscriptions.h"
#include "engine/di/Lifecycle.h"
#include "services/remote_config/ERemoteConfigKey.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Quillmont::Engine::Di {
class Resolver;
}

namespace Quillmont::PulpBlitz::Game {

class RemoteConfigController;

/// Where remote settings come from while no fresh ones arrived: the copy of the last
/// successful fetch (kept in the preference store under `app_remote_config`) first, then the
/// designers' defaults of this asset, then the caller's default. A configuration asset,
/// "type": "RemoteConfigDefault", with the defaults as strings by key name:
///
///     {"type": "RemoteConfigDefault", "values": {"ads_interstitial_cooldown": "30"}}
///
/// The same document is a valid remote-settings answer, so the bundled file can also be what a
/// run fetches by default.
///
/// After every fetch whose values came fresh from the service it replaces the saved copy with
/// them (every key, `NONE` included; null where the service had none) and writes the store at
/// once. A saved copy that does not read as a JSON object of strings and nulls is logged, kept
/// aside under `app_remote_config_corrupt` (replacing an earlier one) and dropped, so the
/// designers' defaults apply. Main thread only.
class RemoteConfigDefault : public Engine::Asset, public Engine::Di::IInitializable {
public:
    /// Key name to value, or null where the service had none.
    using SavedValues = std::map<std::string, std::optional<std::string>>;

    /// Injection: `Initialize(controller)`, then `Initialize()`, so the saved copy is in memory
    /// before any fetch starts.
    void Inject(Engine::Di::Resolver& resolver);
    /// Follows the controller's fetch; runs the loaded step at once when it has finished.
    void Initialize(RemoteConfigController& remoteConfigController);
    /// Loads the saved copy unless it is in memory already.
    void Initialize() override;

    /// Default reads (see the class comment). Int reads 0 for an empty or unparsable value;
    /// the others give `defaultValue` when empty and 0 or false when unparsable.
    [[nodiscard]] std::optional<std::string> GetString(ERemoteConfigKey key,
        const std::optional<std::string>& defaultValue = std::nullopt) const;
    [[nodiscard]] std::optional<std::string> GetString(const std::string& keyName,
        const std::optional<std::string>& defaultValue = std::nullopt) const;
    [[nodiscard]] int GetInt(ERemoteConfigKey key, int defaultValue = 0) const;
    [[nodiscard]] float GetFloat(ERemoteConfigKey key, float defaultValue = 0.0f) const;
    [[nodiscard]] bool GetBool(ERemoteConfigKey key, bool defaultValue = false) const;
    [[nodiscard]] std::int64_t GetLong(ERemoteConfigKey key, std::int64_t defaultValue = 0) const;

    void OnRemoteConfigLoaded(bool loaded);
    /// Stores `values` as the saved copy and writes the store; nothing for an empty map.
    void SaveValues(const SavedValues& values);
    /// Reads the saved copy from the store into `values`; leaves it absent when there is none
    /// or it is corrupt (see the class comment).
    void LoadValues(std::optional<SavedValues>& values);
    /// Fills `values` with the controller's fresh value of every key.
    void CacheLoadedValues(std::optional<SavedValues>& values);

    [[nodiscard]] const std::optional<SavedValues>& GetSavedValues() const { return _savedDictionary; }
    /// Adds or replaces a designers' default (code-built configurations and tests).
    void SetDefaultValue(ERemoteConfigKey key, std::string value);

    void Visit(Engine::Archive& archive) override;

private:
    std::map<ERemoteConfigKey, std::string> _valuesDictionary;
    std::optional<SavedValues> _savedDictionary;
    RemoteConfigController* _remoteConfigController = nullptr;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
