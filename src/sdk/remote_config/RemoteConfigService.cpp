#include "sdk/remote_config/RemoteConfigService.h"

#include "engine/log/PlatformLog.h"
#include "engine/runtime/Runtime.h"

#include <charconv>
#include <limits>
#include <strings.h>

namespace Quillmont::Sdk {

namespace {

template <class T>
std::optional<T> ParseNumber(const std::string& text)
{
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

template <class T>
T ReadNumber(const nlohmann::json* value, T defaultValue)
{
    if (value == nullptr) {
        return defaultValue;
    }
    if (value->is_number_integer() || value->is_number_unsigned()) {
        const auto whole = value->get<long double>();
        const bool fits = whole >= static_cast<long double>(std::numeric_limits<T>::lowest())
            && whole <= static_cast<long double>(std::numeric_limits<T>::max());
        return fits ? value->get<T>() : defaultValue;
    }
    if (value->is_number_float()) {
        const double number = value->get<double>();
        const bool fits = number >= static_cast<double>(std::numeric_limits<T>::lowest())
            && number <= static_cast<double>(std::numeric_limits<T>::max());
        return fits ? static_cast<T>(number) : defaultValue;
    }
    if (value->is_string()) {
        return ParseNumber<T>(value->get<std::string>()).value_or(defaultValue);
    }
    return defaultValue;
}

} // namespace

RemoteConfigService::RemoteConfigService(std::string url, HttpFetchOptions fetchOptions, MainThreadPost post)
    : _url(std::move(url))
    , _fetchOptions(std::move(fetchOptions))
    , _post(std::move(post))
{
    if (!_post) {
        Engine::MainThreadQueue* queue = Engine::Runtime::HasCurrent() ? &Engine::Runtime::Current().GetMainThreadQueue() : nullptr;
        _post = [queue](std::function<void()> action) {
            if (queue != nullptr) {
                queue->Post(std::move(action));
            }
        };
    }
}

RemoteConfigService::~RemoteConfigService()
{
    if (_worker.joinable()) {
        _worker.join();
    }
}

bool RemoteConfigService::Fetch(const nlohmann::json& /*userAttributes*/, const nlohmann::json& /*appAttributes*/)
{
    if (_isFetching) {
        return false;
    }
    if (_worker.joinable()) {
        _worker.join();
    }
    _isFetching = true;
    HttpFetchOptions options = _fetchOptions;
    if (!_environmentId.empty()) {
        options.headers.push_back("Environment-Id: " + _environmentId);
    }
    _worker = std::thread([this, url = _url, options = std::move(options), post = _post, life = LifeToken()] {
        std::optional<nlohmann::json> values;
        std::string error;
        if (url.empty()) {
            error = "no address to fetch from";
        } else {
            HttpFetchResult result = HttpFetch(url, options);
            if (result.ok) {
                values = ParseDocument(result.body, error);
            } else {
                error = result.error;
            }
        }
        if (!values) {
            Engine::PlatformLog::LogFormat(Engine::ELogType::WARNING, "RemoteConfigService -> Fetch -> {0}: {1}", url, error);
        }
        post([this, life, values = std::move(values)]() mutable {
            if (!life.expired()) {
                Complete(std::move(values));
            }
        });
    });
    return true;
}

std::optional<nlohmann::json> RemoteConfigService::ParseDocument(const std::string& body, std::string& error)
{
    nlohmann::json document = nlohmann::json::parse(body, nullptr, false);
    if (document.is_discarded()) {
        error = "the answer is not JSON";
        return std::nullopt;
    }
    if (!document.is_object() || !document.contains("values") || !document["values"].is_object()) {
        error = "the answer has no object \"values\"";
        return std::nullopt;
    }
    for (const auto& [key, value] : document["values"].items()) {
        if (value.is_object() || value.is_array()) {
            error = "/values/" + key + ": a value must be a string, a number, a boolean or null";
            return std::nullopt;
        }
    }
    return document["values"];
}

void RemoteConfigService::Complete(std::optional<nlohmann::json> values)
{
    _isFetching = false;
    ConfigResponse response;
    if (values) {
        _values = std::move(*values);
        response.requestStatus = ERequestStatus::Success;
        response.origin = EConfigOrigin::Remote;
    } else {
        response.requestStatus = ERequestStatus::Failed;
    }
    onFetchCompleted.Invoke(response);
}

const nlohmann::json* RemoteConfigService::Find(const std::string& key) const
{
    auto found = _values.find(key);
    if (found == _values.end() || found->is_null()) {
        return nullptr;
    }
    return &*found;
}

std::optional<std::string> RemoteConfigService::GetString(const std::string& key,
    const std::optional<std::string>& defaultValue) const
{
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    return value->is_string() ? value->get<std::string>() : value->dump();
}

int RemoteConfigService::GetInt(const std::string& key, int defaultValue) const
{
    return ReadNumber<int>(Find(key), defaultValue);
}

float RemoteConfigService::GetFloat(const std::string& key, float defaultValue) const
{
    return ReadNumber<float>(Find(key), defaultValue);
}

std::int64_t RemoteConfigService::GetLong(const std::string& key, std::int64_t defaultValue) const
{
    return ReadNumber<std::int64_t>(Find(key), defaultValue);
}

bool RemoteConfigService::GetBool(const std::string& key, bool defaultValue) const
{
    const nlohmann::json* value = Find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    if (value->is_boolean()) {
        return value->get<bool>();
    }
    if (value->is_string()) {
        const std::string text = value->get<std::string>();
        if (text.size() == 4 && strncasecmp(text.c_str(), "true", 4) == 0) {
            return true;
        }
        if (text.size() == 5 && strncasecmp(text.c_str(), "false", 5) == 0) {
            return false;
        }
    }
    return defaultValue;
}

} // namespace Quillmont::Sdk
