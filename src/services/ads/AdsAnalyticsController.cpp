#include "services/ads/AdsAnalyticsController.h"

namespace Quillmont::PulpBlitz::Game {

void AdsAnalyticsController::video_ads_available(EAdType type, EAdPlacement placement, bool available, bool connection)
{
    Send(EAnalyticsEvent::video_ads_available, type, placement, available ? "success" : "not_available", connection);
}

void AdsAnalyticsController::video_ads_started(EAdType type, EAdPlacement placement, bool started, bool connection)
{
    Send(EAnalyticsEvent::video_ads_started, type, placement, started ? "start" : "cancel", connection);
}

void AdsAnalyticsController::video_ads_watch(EAdType type, EAdPlacement placement, EAdResult result, bool connection)
{
    std::string text = result == EAdResult::COMPLETED ? "watched"
        : result == EAdResult::CLOSED                 ? "canceled"
                                                      : std::string(Engine::EnumName(result));
    Send(EAnalyticsEvent::video_ads_watch, type, placement, std::move(text), connection);
}

void AdsAnalyticsController::Send(EAnalyticsEvent event, EAdType type, EAdPlacement placement, std::string result,
    bool connection)
{
    AnalyticsEventPtr eventData = CreateEventData(event);
    eventData->Add(EAnalyticsParameter::ad_type, std::string(Engine::EnumName(type)));
    eventData->Add(EAnalyticsParameter::placement, std::string(Engine::EnumName(placement)));
    eventData->Add(EAnalyticsParameter::result, std::move(result));
    eventData->Add(EAnalyticsParameter::connection, connection);
    SendEvent(eventData);
}

} // namespace Quillmont::PulpBlitz::Game
