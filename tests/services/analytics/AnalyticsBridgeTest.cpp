/*
 * Follows analytics events from the bridge to two recording services. The bridge keeps events
 * until it is started, then hands them to both services, and a service that is not ready keeps a
 * queue of its own. Neither queue empties by itself: the next event sent pushes the earlier ones
 * out ahead of it. The tests also cover refused records, a service that throws, and how event
 * parameters are converted for the services.
 */
#include "EngineFixture.h"
#include "LogCapture.h"
#include "RecordingAnalyticsWrapper.h"

#include "services/ads/ConsentController.h"
#include "services/analytics/AnalyticsBridge.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/BaseAnalyticsWrapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

using RecordingWrapper = RecordingAnalyticsWrapper;

/// An analytics controller the container would initialise: it starts the bridge after the gate.
class StartingAnalytics final : public AnalyticsController<StartingAnalytics> {};

class AnalyticsBridgeTest : public Engine::Testing::EngineFixture {
protected:
    // Both services join the bridge before it is started, so a test decides when that happens,
    // either directly or through the consent gate.
    AnalyticsBridgeTest()
    {
        for (RecordingWrapper* wrapper : {&_first, &_second}) {
            wrapper->Initialize(_bridge);
            wrapper->Initialize();
        }
    }
    void Send(EAnalyticsEvent event) { _bridge.SendEvent(std::make_shared<AnalyticsEventData>(event)); }

    // Declared before the services that are given a reference to it, so it is destroyed after
    // them.
    AnalyticsBridge _bridge;
    RecordingWrapper _first;
    RecordingWrapper _second;
};

TEST_F(AnalyticsBridgeTest, NothingLeavesBeforeTheConsentGateOpensAndEarlierEventsLeaveInOrderAfterIt)
{
    ConsentController consent;
    StartingAnalytics analytics;
    analytics.Initialize(_bridge, &consent);
    analytics.Initialize();
    // The gate is still shut: the controller waits, and so does every event.
    Send(EAnalyticsEvent::app_launch);
    Send(EAnalyticsEvent::level_start);
    EXPECT_FALSE(_bridge.IsInitialized());
    EXPECT_TRUE(_first.sent.empty());
    // The ads start-up, failed or not, opens the gate; the controller starts the bridge.
    consent.OnInitializeAdsController(false);
    EXPECT_TRUE(_bridge.IsInitialized());
    EXPECT_TRUE(_first.sent.empty()) << "starting does not flush: the next event does";
    // This one send delivers three events: the two held since before the start, then itself.
    Send(EAnalyticsEvent::level_finish);
    const std::vector<std::string> expected{"app_launch", "level_start", "level_finish"};
    EXPECT_EQ(_first.Names(), expected);
    EXPECT_EQ(_second.Names(), expected);
}

TEST_F(AnalyticsBridgeTest, ARecordWithoutAnEventIsRefusedWithAnError)
{
    _bridge.Initialize();
    Engine::Testing::LogCapture log;
    Send(EAnalyticsEvent::NONE);
    _bridge.SendEvent(nullptr);
    // An event of NONE and a null pointer are refused with the same message, hence two. Neither is
    // queued for later.
    EXPECT_EQ(log.Count("AnalyticsBridge -> SendEvent -> EAnalyticsEvent.NONE"), 2);
    EXPECT_EQ(_bridge.CachedCount(), 0u);
    EXPECT_TRUE(_first.sent.empty());
}

TEST_F(AnalyticsBridgeTest, AServiceThatThrowsLosesThatEventAloneAndTheOthersStillGetIt)
{
    _bridge.Initialize();
    _first.throws = true;
    Engine::Testing::LogCapture log;
    Send(EAnalyticsEvent::level_start);
    // The exception is caught and logged on the way to the first service, so the loop still
    // reaches the second.
    EXPECT_TRUE(log.Contains("RecordingWrapper -> SendEvent -> service down"));
    EXPECT_EQ(_second.Names(), std::vector<std::string>{"level_start"});
    _first.throws = false;
    Send(EAnalyticsEvent::level_finish);
    // level_start is missing here: an event lost to an exception is not queued or sent again.
    EXPECT_EQ(_first.Names(), std::vector<std::string>{"level_finish"});
}

TEST_F(AnalyticsBridgeTest, AServiceNotReadyYetKeepsItsEventsUntilTheFirstEventAfterItIs)
{
    // Has to be set before the bridge starts, as the service's readiness is settled then.
    _second.readyAtStart = false;
    _bridge.Initialize();
    Send(EAnalyticsEvent::level_start);
    Send(EAnalyticsEvent::level_finish);
    EXPECT_TRUE(_second.sent.empty());
    EXPECT_EQ(_second.CachedCount(), 2u);
    // Becoming ready sends nothing; the two queued events leave with the next one.
    _second.BecomeReady();
    Send(EAnalyticsEvent::game_location_complete);
    EXPECT_EQ(_second.Names(), (std::vector<std::string>{"level_start", "level_finish", "game_location_complete"}));
}

TEST(AnalyticsEventData, ServicesGetNamesLowerCaseStringsAndFloatsInTheOrderAdded)
{
    AnalyticsEventData eventData(EAnalyticsEvent::level_finish);
    eventData.Add(EAnalyticsParameter::level_type, std::string("BOSS_FIGHT"));
    eventData.Add(EAnalyticsParameter::progress, 0.5);
    eventData.Add(EAnalyticsParameter::time, 42);
    eventData.Add(EAnalyticsParameter::level_random, false);
    eventData.Add(EAnalyticsParameter::reason, std::nullopt);
    eventData.Add(EAnalyticsParameter::continue_, 1);
    // Six parameters go in and five come out, since the one without a value is dropped. The string
    // is lower-cased, the double 0.5 becomes a float, and continue_ loses the underscore that C++
    // forces on its name.
    const AnalyticsConvertedData expected{{"level_type", std::string("boss_fight")}, {"progress", 0.5f}, {"time", 42},
        {"level_random", false}, {"continue", 1}};
    EXPECT_EQ(eventData.EventName(), "level_finish");
    EXPECT_EQ(eventData.GetConvertedData(), expected);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
