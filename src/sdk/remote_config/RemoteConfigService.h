#pragma once

#include "engine/object/Lifetime.h"
#include "sdk/net/HttpFetch.h"
#include "sdk/remote_config/IRemoteConfigService.h"

#include <functional>
#include <thread>

namespace Quillmont::Sdk {

/// The remote-configuration stand-in: fetches a JSON document over HTTP(S) or from a file on
/// a thread of its own and raises the completion on the main thread. The document is an object
/// whose member "values" maps key names to strings, numbers, booleans or null; anything else
/// (an unreachable address, a timeout, an HTTP error, a body that is not such a document) ends
/// the fetch with status `Failed` and no values. The environment id travels as the request
/// header "Environment-Id".
///
/// Destruction waits for a fetch under way, at most its timeout. Main thread only.
class RemoteConfigService final : public IRemoteConfigService, public Engine::Lifetime {
public:
    /// Hands work to the main thread; the default posts to the engine runtime's queue.
    using MainThreadPost = std::function<void(std::function<void()>)>;

    RemoteConfigService(std::string url, HttpFetchOptions fetchOptions, MainThreadPost post = {});
    ~RemoteConfigService() override;
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;

    void SetCustomUserId(std::optional<std::string> userId) override { _userId = std::move(userId); }
    void SetEnvironmentId(std::string environmentId) override { _environmentId = std::move(environmentId); }
    bool Fetch(const nlohmann::json& userAttributes, const nlohmann::json& appAttributes) override;

    [[nodiscard]] std::optional<std::string> GetString(const std::string& key,
        const std::optional<std::string>& defaultValue) const override;
    [[nodiscard]] int GetInt(const std::string& key, int defaultValue) const override;
    [[nodiscard]] float GetFloat(const std::string& key, float defaultValue) const override;
    [[nodiscard]] bool GetBool(const std::string& key, bool defaultValue) const override;
    [[nodiscard]] std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) const override;

    /// The values of a fetched document, or none (with `error` set) when it is not one.
    [[nodiscard]] static std::optional<nlohmann::json> ParseDocument(const std::string& body, std::string& error);

private:
    void Complete(std::optional<nlohmann::json> values);
    [[nodiscard]] const nlohmann::json* Find(const std::string& key) const;

    std::string _url;
    HttpFetchOptions _fetchOptions;
    MainThreadPost _post;
    std::optional<std::string> _userId;
    std::string _environmentId;
    bool _isFetching = false;
    nlohmann::json _values = nlohmann::json::object();
    std::thread _worker;
};

} // namespace Quillmont::Sdk
