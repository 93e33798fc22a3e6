/*
 * Checks the exact events that level and ad calls produce, by reading the last one a recording
 * service received. The fixture connects the service and both controllers to one bridge; each test
 * then makes a call and compares the event's name or its fields. The expected lists are sequences,
 * so the order of the fields counts as well as their values. Level fields are kept in one shared
 * list, and the tests append to it or append it to others.
 */
#include "PrefsFixture.h"
#include "RecordingAnalyticsWrapper.h"

#include "game/levels/analytics/GameAnalyticsController.h"
#include "game/levels/config/ILevelData.h"
#include "game/levels/progress/GameProgressController.h"
#include "services/ads/AdsAnalyticsController.h"
#include "services/analytics/AnalyticsBridge.h"

#include <gtest/gtest.h>

#include <string>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// The third level of the list, named with a space, on its first pass.
class ThirdLevel final : public ILevelData {
public:
    [[nodiscard]] int GetId() const override { return 2; }
    [[nodiscard]] const std::string& GetName() const override { return _name; }
    // Zero-based, so the events are expected to report this level as number 3.
    [[nodiscard]] int GetLevelIndex() const override { return 2; }
    [[nodiscard]] int GetLocationIndex() const override { return 0; }
    [[nodiscard]] int GetLocationLevelIndex() const override { return 2; }
    [[nodiscard]] EGameType GetGameType() const override { return EGameType::SIMPLE; }
    [[nodiscard]] ELevelType GetLevelType() const override { return ELevelType::SIMPLE; }
    [[nodiscard]] bool IsAvailable() const override { return true; }
    [[nodiscard]] int GetLevelCompletedCount() const override { return 0; }
    [[nodiscard]] int GetIterationIndex() const override { return 0; }
    [[nodiscard]] bool IsRandomized() const override { return false; }
    [[nodiscard]] ECharacterId GetBossCharacterId() const override { return ECharacterId::NONE; }

private:
    std::string _name = "Garden Three";
};

/// The game's analytics over a started bridge and one recording service, with five level starts
/// on record.
class GameAnalyticsControllerTest : public PrefsFixture {
protected:
    GameAnalyticsControllerTest()
    {
        _service.Initialize(_bridge);
        _service.Initialize();
        // These five starts are what the events must report as `level_count`. No level start is
        // sent in this constructor.
        _progress.SetStartedLevels(nullptr, 5, false);
        _analytics.Initialize(_bridge, nullptr);
        _analytics.Initialize(&_progress);
        _analytics.Initialize();
        _ads.Initialize(_bridge, nullptr);
    }
    // Runs while the bridge, the service and the progress object still exist, since members are
    // destroyed only after this body.
    ~GameAnalyticsControllerTest() override { _analytics.Dispose(); }

    // Needs at least one event on record, because `back()` on an empty list is undefined.
    [[nodiscard]] const AnalyticsConvertedData& Last() const { return _service.sent.back().second; }

    AnalyticsBridge _bridge;
    RecordingAnalyticsWrapper _service;
    GameProgressController _progress;
    GameAnalyticsController _analytics;
    AdsAnalyticsController _ads;
    ThirdLevel _level;
};

// What `ThirdLevel` must turn into: index 2 becomes number 3, "Garden Three" becomes
// "garden_three", and iteration 0 becomes loop 1. The count comes from the fixture's progress
// object, not from the level.
const AnalyticsConvertedData LevelData{{"level_number", 3}, {"level_name", std::string("garden_three")},
    {"level_count", 5}, {"level_loop", 1}, {"level_random", false}, {"level_type", std::string("simple")},
    {"game_mode", std::string("simple")}};

// `first` is a copy, so the shared constants stay unchanged when fields are appended.
AnalyticsConvertedData Then(AnalyticsConvertedData first, const AnalyticsConvertedData& more)
{
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

TEST_F(GameAnalyticsControllerTest, LevelStartAndEveryEndOfALevelCarryTheLevelsData)
{
    struct Case {
        const char* name;
        std::function<void(GameAnalyticsController&, const ILevelData&)> send;
        AnalyticsConvertedData finish;
    };
    // The last argument of each call reappears as `continue`. Progress is a whole percentage: a
    // share of 1/3 is expected as 34, so 33.3 is rounded up, while 0.5 gives exactly 50 and 0
    // stays 0. A win passes no share and reports 100.
    const Case cases[] = {
        {"won, whatever its stages", [](auto& a, const auto& l) { a.game_level_complete(&l, 65, 1); },
            {{"time", 65}, {"progress", 100}, {"continue", 1}, {"result", std::string("win")}}},
        {"lost after one of four stages", [](auto& a, const auto& l) { a.game_level_failed(&l, 42, 1.0f / 3.0f, EGameFailedReason::PLAYER_DIED, 0); },
            {{"time", 42}, {"progress", 34}, {"continue", 0}, {"result", std::string("lose")}}},
        {"lost in its first stage", [](auto& a, const auto& l) { a.game_level_failed(&l, 3, 0.0f, EGameFailedReason::HOSTAGE_DIED, 0); },
            {{"time", 3}, {"progress", 0}, {"continue", 0}, {"result", std::string("lose")}}},
        {"restarted half way", [](auto& a, const auto& l) { a.game_level_restart(&l, 10, 0.5f, 0); },
            {{"time", 10}, {"progress", 50}, {"continue", 0}, {"result", std::string("restart")}}},
    };
    // The start event must hold the level fields and nothing more, which gives the base that the
    // finish events extend.
    _analytics.game_level_start(&_level);
    EXPECT_EQ(_service.sent.back().first, "level_start");
    EXPECT_EQ(Last(), LevelData);
    // All the cases run on one controller after a single start, so each finish must carry its own
    // values and none left from the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.send(_analytics, _level);
        EXPECT_EQ(_service.sent.back().first, "level_finish");
        EXPECT_EQ(Last(), Then(LevelData, c.finish));
    }
}

TEST_F(GameAnalyticsControllerTest, AVideoAdWatchCarriesTheLevelSetLastAndNoneBeforeAnyWasSet)
{
    const AnalyticsConvertedData watch{{"ad_type", std::string("rewarded")}, {"placement", std::string("r_player_reborn")},
        {"result", std::string("watched")}, {"connection", true}};
    // No level has been set yet, so the event must end after `connection`, with no empty or
    // default level fields.
    _ads.video_ads_watch(EAdType::REWARDED, EAdPlacement::R_PLAYER_REBORN, EAdResult::COMPLETED, true);
    EXPECT_EQ(Last(), watch);
    // The level is given to `_analytics`, yet it must show up in an event sent by `_ads`; the
    // bridge is the only object the fixture hands to both.
    _analytics.game_level_set(&_level);
    _ads.video_ads_watch(EAdType::REWARDED, EAdPlacement::R_PLAYER_REBORN, EAdResult::COMPLETED, true);
    EXPECT_EQ(Last(), Then(watch, LevelData));
    // Other video-ad events carry no level.
    _ads.video_ads_available(EAdType::INTERSTITIAL, EAdPlacement::I_LEVEL_COMPLETE, false, false);
    // The level set above is still in place here, so its absence shows that the kind of event
    // decides.
    EXPECT_EQ(Last(), (AnalyticsConvertedData{{"ad_type", std::string("interstitial")},
                          {"placement", std::string("i_level_complete")}, {"result", std::string("not_available")},
                          {"connection", false}}));
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
