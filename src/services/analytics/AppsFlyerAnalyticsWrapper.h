#pragma once

#include "engine/di/InterfaceList.h"
#include "engine/object/Ref.h"
#include "sdk/analytics/AppsFlyerSdk.h"
#include "services/analytics/BaseAnalyticsWrapper.h"

#include <string>
#include <string_view>

namespace Quillmont::PulpBlitz::Game {

/// The install-attribution service: started for attribution only, it takes no game events.
class AppsFlyerAnalyticsWrapper final : public BaseAnalyticsWrapper {
public:
    using Interfaces = Engine::Di::InterfaceList<IAnalyticsWrapper>;
    static constexpr std::string_view SdkTemplatePath = "AppsFlyer_Android";

    void InitializeWrapper() override;
    /// Game events never reach this service.
    void OnEvent(const AnalyticsEventPtr& eventData) override;

protected:
    [[nodiscard]] std::string GetWrapperName() const override { return "AppsFlyerAnalyticsWrapper"; }
    /// Every value in its text form.
    bool SendEvent(const AnalyticsEventPtr& eventData) override;

private:
    Engine::Ref<Sdk::AppsFlyerSdk> _sdk;
};

} // namespace Quillmont::PulpBlitz::Game
