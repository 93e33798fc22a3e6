#pragma once

#include "services/analytics/IAnalyticsEventData.h"

#include <memory>

namespace Quillmont::PulpBlitz::Game {

/// The analytics event record. Its converted parameters are worked out on first request and
/// kept; parameters added later make them be worked out again.
class AnalyticsEventData final : public IAnalyticsEventData {
public:
    explicit AnalyticsEventData(EAnalyticsEvent event);

    [[nodiscard]] EAnalyticsEvent Event() const override { return _event; }
    [[nodiscard]] const Data& GetData() const override { return _data; }
    void Add(EAnalyticsParameter parameter, std::optional<AnalyticsValue> value) override;
    [[nodiscard]] const std::string& EventName() const override { return _eventName; }
    [[nodiscard]] const AnalyticsConvertedData& GetConvertedData() const override;

    [[nodiscard]] static std::string GetEventName(EAnalyticsEvent event);
    [[nodiscard]] static std::string GetParameterName(EAnalyticsParameter parameter);
    /// Skips absent values, names each parameter, narrows doubles to floats and lower-cases
    /// strings (ASCII, whatever the locale).
    [[nodiscard]] static AnalyticsConvertedData GetValidateData(const Data& data);

private:
    EAnalyticsEvent _event;
    Data _data;
    std::string _eventName;
    mutable std::optional<AnalyticsConvertedData> _convertedData;
};

/// How analytics records are shared between the bridge's queue and the wrappers'.
using AnalyticsEventPtr = std::shared_ptr<IAnalyticsEventData>;

} // namespace Quillmont::PulpBlitz::Game
