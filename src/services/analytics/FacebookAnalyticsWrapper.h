#pragma once

#include "engine/di/InterfaceList.h"
#include "services/analytics/BaseAnalyticsWrapper.h"

#include <string>
#include <string_view>

namespace Quillmont::PulpBlitz::Game {

class FacebookController;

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

} // namespace Quillmont::PulpBlitz::Game
