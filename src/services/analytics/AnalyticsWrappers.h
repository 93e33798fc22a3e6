#pragma once

#include "engine/di/InterfaceList.h"
#include "engine/di/Lifecycle.h"
#include "engine/object/Ref.h"
#include "sdk/analytics/AnalyticsServicesSdk.h"
#include "services/analytics/BaseAnalyticsWrapper.h"

#include <string_view>

namespace Quillmont::PulpBlitz::Game {

class FacebookController;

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

/// The social network's app events: ready when its SDK is initialised (by the Facebook
/// controller, after the consent gate).
class FacebookAnalyticsWrapper final : public BaseAnalyticsWrapper {
public:
    using Interfaces = Engine::Di::InterfaceList<IAnalyticsWrapper>;

    void Inject(Engine::Di::Resolver& resolver) override;
    void Initialize(FacebookController* facebookController);

protected:
    [[nodiscard]] std::string GetWrapperName() const override { return "FacebookAnalyticsWrapper"; }
    bool SendEvent(const AnalyticsEventPtr& eventData) override;

private:
    FacebookController* _facebookController = nullptr;
};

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
