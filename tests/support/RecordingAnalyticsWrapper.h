#pragma once

#include "services/analytics/BaseAnalyticsWrapper.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {

/// An analytics service that writes down what it is sent (name and parameters as the services
/// receive them), ready at the bridge's start unless told otherwise, and that can be made to
/// throw.
class RecordingAnalyticsWrapper final : public BaseAnalyticsWrapper {
public:
    bool readyAtStart = true;
    bool throws = false;
    std::vector<std::pair<std::string, AnalyticsConvertedData>> sent;

    void InitializeWrapper() override
    {
        BaseAnalyticsWrapper::InitializeWrapper();
        if (readyAtStart) {
            OnInitialized();
        }
    }
    void BecomeReady() { OnInitialized(); }
    [[nodiscard]] std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& [name, data] : sent) {
            names.push_back(name);
        }
        return names;
    }

protected:
    [[nodiscard]] std::string GetWrapperName() const override { return "RecordingWrapper"; }
    bool SendEvent(const AnalyticsEventPtr& eventData) override
    {
        if (throws) {
            throw std::runtime_error("service down");
        }
        sent.emplace_back(eventData->EventName(), eventData->GetConvertedData());
        return true;
    }
};

} // namespace Quillmont::PulpBlitz::Game::Testing
