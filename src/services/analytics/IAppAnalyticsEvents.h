#pragma once

#include <string>

namespace Quillmont::Project::Game {

/// The application-level analytics events the app controller sends; served by the
/// application analytics controller when analytics are installed, absent otherwise.
class IAppAnalyticsEvents {
public:
    virtual ~IAppAnalyticsEvents() = default;
    virtual void app_launch() = 0;
    virtual void app_error(const std::string& condition) = 0;
    virtual void app_exception(const std::string& condition) = 0;
};

} // namespace Quillmont::Project::Game
