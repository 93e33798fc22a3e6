#pragma once

#include "services/analytics/IAppAnalyticsEvents.h"

namespace Quillmont::Project::Game {

/// The application analytics when none are installed: every event is dropped.
class NullAppAnalyticsEvents final : public IAppAnalyticsEvents {
public:
    /// One shared instance; it holds nothing.
    static NullAppAnalyticsEvents& Shared()
    {
        static NullAppAnalyticsEvents instance;
        return instance;
    }

    void app_launch() override {}
    void app_error(const std::string& /*condition*/) override {}
    void app_exception(const std::string& /*condition*/) override {}
};

} // namespace Quillmont::Project::Game
