/*
 * Serves configuration reads from a string map the test fills, and splits a fetch in two: `Fetch`
 * only counts the call and accepts it, and the completion event is raised when the test calls
 * `Complete`. The getters look in the map at the time of the call, so values put there before a
 * fetch completes can already be read.
 */
#pragma once

#include "sdk/remote_config/IRemoteConfigService.h"

#include <map>

namespace Quillmont::PulpBlitz::Game::Testing {

/// A remote-configuration service whose answer the test gives: the values it will hold and
/// when the fetch completes.
class FakeRemoteConfigService final : public Sdk::IRemoteConfigService {
public:
    std::map<std::string, std::string> values;
    int fetches = 0;
    std::string environmentId;

    void Complete(Sdk::ERequestStatus status, Sdk::EConfigOrigin origin)
    {
        onFetchCompleted.Invoke(Sdk::ConfigResponse{status, origin});
    }

    void SetCustomUserId(std::optional<std::string> /*userId*/) override {}
    void SetEnvironmentId(std::string id) override { environmentId = std::move(id); }
    bool Fetch(const nlohmann::json& /*user*/, const nlohmann::json& /*app*/) override
    {
        ++fetches;
        return true;
    }
    std::optional<std::string> GetString(const std::string& key, const std::optional<std::string>& defaultValue) const override
    {
        auto found = values.find(key);
        return found != values.end() ? std::optional<std::string>(found->second) : defaultValue;
    }
    int GetInt(const std::string& key, int defaultValue) const override
    {
        auto found = values.find(key);
        // The default stands in for a missing key only; a stored text that does not start with a
        // number makes `std::stoi` throw.
        return found != values.end() ? std::stoi(found->second) : defaultValue;
    }
    float GetFloat(const std::string& key, float defaultValue) const override
    {
        auto found = values.find(key);
        return found != values.end() ? std::stof(found->second) : defaultValue;
    }
    bool GetBool(const std::string& key, bool defaultValue) const override
    {
        auto found = values.find(key);
        // Just the exact text "true" reads as true: a stored "1" or "True" gives false, even when
        // the default is true.
        return found != values.end() ? found->second == "true" : defaultValue;
    }
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) const override
    {
        auto found = values.find(key);
        return found != values.end() ? std::stoll(found->second) : defaultValue;
    }
};

} // namespace Quillmont::PulpBlitz::Game::Testing
