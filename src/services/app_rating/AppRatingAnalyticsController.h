/*
 * Turns the steps of the rating prompt into analytics events, each built by CreateEventData and
 * handed straight to SendEvent.
 */
#pragma once

#include "services/analytics/AnalyticsController.h"

namespace Quillmont::PulpBlitz::Game {

/// The rating events; the game's analytics append the current level to each.
class AppRatingAnalyticsController : public AnalyticsController<AppRatingAnalyticsController> {
public:
    void app_rate_us_show() { SendEvent(CreateEventData(EAnalyticsEvent::app_rate_us_show)); }
    void app_rate_us_show_native() { SendEvent(CreateEventData(EAnalyticsEvent::app_rate_us_show_native)); }
    // A skip goes out as a rate_us event with rate_result 0, so it shares the event with real
    // ratings.
    void app_rate_us_skip() { rate_us(0); }
    void app_rate_us_rate(int stars) { rate_us(stars); }
    void rate_us(int stars)
    {
        AnalyticsEventPtr eventData = CreateEventData(EAnalyticsEvent::rate_us);
        eventData->Add(EAnalyticsParameter::rate_result, stars);
        SendEvent(eventData);
    }
};

} // namespace Quillmont::PulpBlitz::Game
