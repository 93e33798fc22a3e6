/*
 * Builds an analytics record: parameters collect in the order added, and the form the services
 * receive is worked out from them on demand and cached. The event name is fixed at construction.
 */
#include "services/analytics/AnalyticsEventData.h"

#include "engine/object/EnumNames.h"

namespace Quillmont::PulpBlitz::Game {

AnalyticsEventData::AnalyticsEventData(EAnalyticsEvent event)
    : _event(event)
    , _eventName(GetEventName(event))
{
}

void AnalyticsEventData::Add(EAnalyticsParameter parameter, std::optional<AnalyticsValue> value)
{
    // Adding a parameter twice keeps both entries. The reset ends the life of any list
    // `GetConvertedData` returned earlier.
    _data.emplace_back(parameter, std::move(value));
    _convertedData.reset();
}

const AnalyticsConvertedData& AnalyticsEventData::GetConvertedData() const
{
    // An empty optional means not worked out yet, so a record without parameters still caches its
    // empty list.
    if (!_convertedData) {
        _convertedData = GetValidateData(_data);
    }
    return *_convertedData;
}

std::string AnalyticsEventData::GetEventName(EAnalyticsEvent event)
{
    return std::string(Engine::EnumName(event));
}

std::string AnalyticsEventData::GetParameterName(EAnalyticsParameter parameter)
{
    return std::string(Engine::EnumName(parameter));
}

AnalyticsConvertedData AnalyticsEventData::GetValidateData(const Data& data)
{
    AnalyticsConvertedData converted;
    converted.reserve(data.size());
    for (const auto& [parameter, value] : data) {
        if (!value) {
            continue;
        }
        AnalyticsValue sent = *value;
        if (const double* number = std::get_if<double>(&sent)) {
            // Assigning a float switches the variant's alternative, so no double reaches the
            // services.
            sent = static_cast<float>(*number);
        } else if (std::string* text = std::get_if<std::string>(&sent)) {
            // Only A to Z change, as in "Hard_2" to "hard_2"; parameter names keep their case.
            for (char& c : *text) {
                if (c >= 'A' && c <= 'Z') {
                    c = static_cast<char>(c - 'A' + 'a');
                }
            }
        }
        converted.emplace_back(GetParameterName(parameter), std::move(sent));
    }
    return converted;
}

} // namespace Quillmont::PulpBlitz::Game
