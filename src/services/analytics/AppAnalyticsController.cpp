/*
 * Builds one event record for each application-level call and hands it to the base controller's
 * SendEvent.
 */
#include "services/analytics/AppAnalyticsController.h"

namespace Quillmont::PulpBlitz::Game {

void AppAnalyticsController::app_launch()
{
    SendEvent(CreateEventData(EAnalyticsEvent::app_launch));
}

void AppAnalyticsController::app_error(const std::string& condition)
{
    AnalyticsEventPtr eventData = CreateEventData(EAnalyticsEvent::app_error);
    // The text goes in before SendEvent, because a record converts its parameters once and a later
    // addition could be missed.
    eventData->Add(EAnalyticsParameter::value, condition);
    SendEvent(eventData);
}

void AppAnalyticsController::app_exception(const std::string& condition)
{
    AnalyticsEventPtr eventData = CreateEventData(EAnalyticsEvent::app_exception);
    eventData->Add(EAnalyticsParameter::value, condition);
    SendEvent(eventData);
}

} // namespace Quillmont::PulpBlitz::Game
