#pragma once

#include "engine/di/InterfaceList.h"
#include "engine/di/Lifecycle.h"
#include "engine/object/Ref.h"
#include "sdk/analytics/AppMetricaSdk.h"
#include "services/analytics/BaseAnalyticsWrapper.h"

#include <string>
#include <string_view>

namespace Quillmont::PulpBlitz::Game {

/// The app-metrics service: its SDK object is made from the template "AppMetrica_Android" and
/// kept across scene loads; ready once the SDK reports its activation. Error, assert and
/// exception lines of the log are reported to it as errors once it is ready.
class AppMetricaAnalyticsWrapper final : public BaseAnalyticsWrapper, public Engine::Di::IDisposable {
public:
    using Interfaces = Engine::Di::InterfaceList<IAnalyticsWrapper>;
    static constexpr std::string_view SdkTemplatePath = "AppMetrica_Android";

    void InitializeWrapper() override;
    void Dispose() override;

protected:
    [[nodiscard]] std::string GetWrapperName() const override { return "AppMetricaAnalyticsWrapper"; }
    bool SendEvent(const AnalyticsEventPtr& eventData) override;

private:
    void OnActivation();
    void OnLogMessage(const std::string& condition, const std::string& stackTrace, Engine::ELogType type);

    Engine::Ref<Sdk::AppMetricaSdk> _sdk;
    Engine::EventToken _logToken = 0;
};

} // namespace Quillmont::PulpBlitz::Game
