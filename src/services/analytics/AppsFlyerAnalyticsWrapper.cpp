/*
 * Makes the attribution SDK's object when the bridge starts and counts as ready straight away,
 * with no callback to wait for. The empty OnEvent replaces the base class version, so game events
 * are neither queued nor sent.
 */
#include "services/analytics/AppsFlyerAnalyticsWrapper.h"

#include "services/analytics/SdkObject.h"

#include <map>
#include <string>
#include <type_traits>
#include <variant>

namespace Quillmont::PulpBlitz::Game {

namespace {

/// A value in the text form the attribution service takes.
std::string TextOf(const AnalyticsValue& value)
{
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // Strings skip the JSON step, because dump() would add quotation marks around the
            // text.
            if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, bool>) {
                // Tested before the general branch, where true would come out as "true" and not
                // "True".
                return v ? "True" : "False";
            } else {
                // Numbers take their JSON text: the integer 12 becomes "12".
                return nlohmann::json(v).dump();
            }
        },
        value);
}

} // namespace

void AppsFlyerAnalyticsWrapper::InitializeWrapper()
{
    BaseAnalyticsWrapper::InitializeWrapper();
    if (!_sdk) {
        _sdk = CreateSdkObject<Sdk::AppsFlyerSdk>(SdkTemplatePath);
    }
    OnInitialized();
}

void AppsFlyerAnalyticsWrapper::OnEvent(const AnalyticsEventPtr& /*eventData*/) {}

bool AppsFlyerAnalyticsWrapper::SendEvent(const AnalyticsEventPtr& eventData)
{
    Sdk::AppsFlyerSdk* sdk = _sdk.Get();
    if (sdk == nullptr) {
        return false;
    }
    std::map<std::string, std::string> parameters;
    for (const auto& [name, value] : eventData->GetConvertedData()) {
        parameters[name] = TextOf(value);
    }
    sdk->SendEvent(eventData->EventName(), parameters);
    return true;
}

} // namespace Quillmont::PulpBlitz::Game
