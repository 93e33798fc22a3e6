#pragma once

#include "engine/di/InterfaceList.h"
#include "sdk/analytics/EngineAnalyticsSdk.h"
#include "services/analytics/BaseAnalyticsWrapper.h"

#include <string>
#include <string_view>

namespace Quillmont::PulpBlitz::Game {

/// The engine's own analytics: switched off at injection, switched on when the bridge starts.
class EngineAnalyticsWrapper final : public BaseAnalyticsWrapper {
public:
    using Interfaces = Engine::Di::InterfaceList<IAnalyticsWrapper>;

    void Initialize() override;
    void InitializeWrapper() override;
    [[nodiscard]] const Sdk::EngineAnalyticsSdk& GetSdk() const { return _sdk; }

protected:
    [[nodiscard]] std::string GetWrapperName() const override { return "EngineAnalyticsWrapper"; }
    bool SendEvent(const AnalyticsEventPtr& eventData) override;

private:
    Sdk::EngineAnalyticsSdk _sdk;
};

} // namespace Quillmont::PulpBlitz::Game
