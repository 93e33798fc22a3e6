#pragma once

#include "services/analytics/AnalyticsValue.h"
#include "services/analytics/EAnalyticsEvent.h"
#include "services/analytics/EAnalyticsParameter.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quillmont::PulpBlitz::Game {

/// An analytics event record: the event, its parameters in insertion order, and the form the
/// services receive. Main thread only.
class IAnalyticsEventData {
public:
    using Data = std::vector<std::pair<EAnalyticsParameter, std::optional<AnalyticsValue>>>;

    virtual ~IAnalyticsEventData() = default;
    [[nodiscard]] virtual EAnalyticsEvent Event() const = 0;
    [[nodiscard]] virtual const Data& GetData() const = 0;
    /// Adds a parameter (an absent value is skipped in the converted form).
    virtual void Add(EAnalyticsParameter parameter, std::optional<AnalyticsValue> value) = 0;
    [[nodiscard]] virtual const std::string& EventName() const = 0;
    /// The parameters as the services receive them, converted once.
    [[nodiscard]] virtual const AnalyticsConvertedData& GetConvertedData() const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
