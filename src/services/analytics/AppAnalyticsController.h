#pragma once

#include "engine/di/InterfaceList.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/IAppAnalyticsEvents.h"

#include <string>

namespace Quillmont::PulpBlitz::Game {

/// The application's events. Bound without initialisation: it only sends.
class AppAnalyticsController : public AnalyticsController<AppAnalyticsController>, public Project::Game::IAppAnalyticsEvents {
public:
    void app_launch() override;
    void app_error(const std::string& condition) override;
    void app_exception(const std::string& condition) override;
};

} // namespace Quillmont::PulpBlitz::Game
