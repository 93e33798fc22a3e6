#pragma once

#include "services/ads/EAdPlacement.h"
#include "services/ads/EAdResult.h"
#include "services/ads/EAdType.h"
#include "services/analytics/AnalyticsController.h"

namespace Quillmont::PulpBlitz::Game {

/// The three video-ad events (availability, start, watch), each with the ad type, the
/// placement, the result and whether a connection existed. Bound without initialisation.
class AdsAnalyticsController : public AnalyticsController<AdsAnalyticsController> {
public:
    void video_ads_available(EAdType type, EAdPlacement placement, bool available, bool connection);
    void video_ads_started(EAdType type, EAdPlacement placement, bool started, bool connection);
    /// "watched" for `COMPLETED`, "canceled" for `CLOSED`, otherwise the result's name.
    void video_ads_watch(EAdType type, EAdPlacement placement, EAdResult result, bool connection);

private:
    void Send(EAnalyticsEvent event, EAdType type, EAdPlacement placement, std::string result, bool connection);
};

} // namespace Quillmont::PulpBlitz::Game
