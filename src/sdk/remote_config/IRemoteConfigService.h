#pragma once

#include "engine/object/Event.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Quillmont::Sdk {

enum class ERequestStatus { None = 0, Pending = 1, Success = 2, Failed = 3 };
/// Where the values of a completed fetch come from.
enum class EConfigOrigin { Default = 0, Cached = 1, Remote = 2 };

struct ConfigResponse {
    /// `Success`: a response arrived.
    ERequestStatus requestStatus = ERequestStatus::None;
    EConfigOrigin origin = EConfigOrigin::Default;
};

/// A remote-configuration service: one fetch of the application's values, then reads by key
/// name. The completion is raised on the main thread. Main thread only.
class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;

    Engine::Event<const ConfigResponse&> onFetchCompleted;

    virtual void SetCustomUserId(std::optional<std::string> userId) = 0;
    virtual void SetEnvironmentId(std::string environmentId) = 0;
    /// Starts the fetch; false (and no completion) while one is under way.
    virtual bool Fetch(const nlohmann::json& userAttributes, const nlohmann::json& appAttributes) = 0;

    /// Reads of the fetched values by key name; the default when the key is absent (or null).
    [[nodiscard]] virtual std::optional<std::string> GetString(const std::string& key,
        const std::optional<std::string>& defaultValue) const = 0;
    [[nodiscard]] virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    [[nodiscard]] virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    [[nodiscard]] virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;
    [[nodiscard]] virtual std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) const = 0;
};

} // namespace Quillmont::Sdk
