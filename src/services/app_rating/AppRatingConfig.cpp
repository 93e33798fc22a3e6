/*
 * Reads the rating settings from the remote configuration and turns the level list from JSON text
 * into integers. GetLevels fetches the text and ParseLevels checks it; a malformed list is logged
 * and comes back as no list, which the conditions controller treats as the prompt being switched
 * off. No parsed copy is kept, so each call parses again.
 */
#include "services/app_rating/AppRatingConfig.h"

#include "engine/di/Container.h"
#include "engine/log/PlatformLog.h"
#include "services/remote_config/RemoteConfigController.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace Quillmont::PulpBlitz::Game {

void AppRatingConfig::Inject(Engine::Di::Resolver& resolver)
{
    Initialize(resolver.TryGet<RemoteConfigController>());
}

std::optional<std::vector<int>> AppRatingConfig::ParseLevels(const std::string& json, std::string& error)
{
    // With exceptions switched off, bad JSON gives a discarded value instead of a throw, so that
    // state is tested first.
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_array()) {
        error = "not a JSON array";
        return std::nullopt;
    }
    std::vector<int> levels;
    for (const nlohmann::json& entry : document) {
        // The range is checked as long long before narrowing to int, so 3000000000 is refused
        // rather than wrapped. 3.0 is refused too, since the library holds it as a float. One bad
        // entry drops the whole list.
        if (!entry.is_number_integer() || entry.get<long long>() < std::numeric_limits<int>::min()
            || entry.get<long long>() > std::numeric_limits<int>::max()) {
            error = "an entry is not a whole number: " + entry.dump();
            return std::nullopt;
        }
        levels.push_back(entry.get<int>());
    }
    return levels;
}

std::optional<std::vector<int>> AppRatingConfig::GetLevels() const
{
    if (_remoteConfigController == nullptr) {
        return std::nullopt;
    }
    const std::optional<std::string> text = _remoteConfigController->GetString(ERemoteConfigKey::app_rate_us_levels);
    // Unset or empty text is a normal state, so it returns before the parse that would log it as
    // an error.
    if (!text || text->empty()) {
        return std::nullopt;
    }
    std::string error;
    std::optional<std::vector<int>> levels = ParseLevels(*text, error);
    if (!levels) {
        Engine::PlatformLog::LogFormat(Engine::ELogType::EXCEPTION,
            "AppRatingConfig -> app_rate_us_levels -> appRateUsLevelsJson = {0}: {1}", *text, error);
    }
    return levels;
}

int AppRatingConfig::GetGoodScore() const
{
    return _remoteConfigController != nullptr ? _remoteConfigController->GetInt(ERemoteConfigKey::app_rate_us_good_score, 0)
                                              : 0;
}

} // namespace Quillmont::PulpBlitz::Game
