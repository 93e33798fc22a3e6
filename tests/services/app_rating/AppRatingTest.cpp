/*
 * Runs the rate-us flow from remote settings to the store page. The conditions controller compares
 * a completed level with a marker kept in the player's preferences, and moves the marker along a
 * configured list. When a prompt is due, the rating controller starts the review, which here ends
 * in a recorded URL. Remote() must be called first in a test, because it answers the settings
 * request and wires the controllers in order of dependence.
 */
#include "FakeRemoteConfigService.h"
#include "LogCapture.h"
#include "PrefsFixture.h"
#include "RecordingAnalyticsWrapper.h"

#include "core/prefs/PlayerPrefsController.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "services/analytics/AnalyticsBridge.h"
#include "services/app_rating/AppRatingAnalyticsController.h"
#include "services/app_rating/AppRatingConditionsController.h"
#include "services/app_rating/AppRatingConfig.h"
#include "services/app_rating/AppRatingController.h"
#include "services/app_rating/GooglePlayAppRatingWrapper.h"
#include "services/remote_config/RemoteConfigController.h"
#include "ui/screens/rating/UIAppRatingScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

using Tools::EPlayerPrefsKey;
using Tools::PlayerPrefsController;

/// The rate-us flow over remote settings the test gives, with the store page recorded instead
/// of opened and the rating events written down.
class AppRatingTest : public PrefsFixture {
protected:
    AppRatingTest()
    {
        // The launcher is shared by the whole process. This one keeps the last argument, which is
        // the address, and returns true as if the page had opened.
        Engine::UrlOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
        _events.Initialize(_bridge);
        _events.Initialize();
        _analytics.Initialize(_bridge, nullptr);
        _analytics.Initialize();
    }
    // The launcher captures this, so it has to be removed before the fixture goes.
    ~AppRatingTest() override
    {
        Engine::UrlOpener::SetLauncher({});
        _conditions.Dispose();
    }
    // Gives the settings as a fresh answer from the server and then wires up what reads them. The
    // cache is cleared because one test calls this several times, and a list read earlier would
    // otherwise hide the new one.
    void Remote(std::map<std::string, std::string> values)
    {
        _service.values = std::move(values);
        _remote.Initialize(nullptr, nullptr, &_service);
        _remote.Initialize();
        _service.Complete(Sdk::ERequestStatus::Success, Sdk::EConfigOrigin::Remote);
        _remote.ClearCachedValues();
        _config.Initialize(&_remote);
        _controller.Initialize(&_wrapper);
        _conditions.Initialize(&_controller, &_config, nullptr, &_analytics);
    }

    std::vector<std::string> opened;
    FakeRemoteConfigService _service;
    RemoteConfigController _remote;
    AppRatingConfig _config;
    GooglePlayAppRatingWrapper _wrapper;
    AppRatingController _controller;
    AnalyticsBridge _bridge;
    RecordingAnalyticsWrapper _events;
    AppRatingAnalyticsController _analytics;
    AppRatingConditionsController _conditions;
};

TEST_F(AppRatingTest, TheMarkerMovesThroughTheListAsCompletedLevelsReachIt)
{
    Remote({{"app_rate_us_levels", "[2, 5, 10]"}});
    EXPECT_EQ(_conditions.GetNextLevelIndex(), 2) << "no marker yet: the list's first entry";
    struct Step {
        int levelIndex;
        bool prompt;
        int marker;
    };
    // With the list [2, 5, 10], level 1 is below the first entry and stores nothing. Level 2
    // prompts and moves the marker to 5. Level 12 is past both 5 and 10 but moves it one entry
    // only, so level 13 prompts again and leaves -1, the end of the list.
    const Step steps[] = {{1, false, -7}, {2, true, 5}, {3, false, 5}, {12, true, 10}, {13, true, -1}};
    for (const Step& step : steps) {
        EXPECT_EQ(_conditions.NeedShowByLevelComplete(step.levelIndex, true), step.prompt) << "level " << step.levelIndex;
        // -7: nothing stored yet.
        EXPECT_EQ(PlayerPrefsController::GetInt(EPlayerPrefsKey::app_rate_us_level_next, -7), step.marker)
            << "level " << step.levelIndex;
    }
}

TEST_F(AppRatingTest, AUsedUpMarkerIsWorkedOutAgainFromTheCompletedLevel)
{
    Remote({{"app_rate_us_levels", "[2, 5]"}});
    // -1 marks a list that is used up. Completing level 1 then prompts for nothing but stores 5,
    // the second entry of the list.
    _conditions.SetNextLevelIndex(-1);
    EXPECT_FALSE(_conditions.NeedShowByLevelComplete(1, true));
    EXPECT_EQ(PlayerPrefsController::GetInt(EPlayerPrefsKey::app_rate_us_level_next, -7), 5);
}

TEST_F(AppRatingTest, NoListOrOneThatDoesNotReadMeansNoPromptAndNoMarker)
{
    // In turn: no text, an empty list, an entry that is not a number, a fraction, and an object in
    // place of a list. One bad entry spoils the whole list: [1, x] does not count as [1].
    for (const char* list : {"", "[]", "[1, x]", "[1.5]", "{\"a\": 1}"}) {
        SCOPED_TRACE(list);
        Engine::Testing::LogCapture log;
        Remote({{"app_rate_us_levels", list}});
        EXPECT_FALSE(_conditions.ShowIfNeeded(5));
        EXPECT_FALSE(PlayerPrefsController::HasKey(EPlayerPrefsKey::app_rate_us_level_next));
    }
}

TEST_F(AppRatingTest, OnADesktopTheReviewOpensTheStorePageAndCountsAsShownOnce)
{
    Remote({{"app_rate_us_levels", "[0]"}});
    std::vector<bool> results;
    ASSERT_TRUE(_controller.IsCanShow());
    // Without a rating screen the prompt goes straight to the review.
    EXPECT_TRUE(_conditions.ShowIfNeeded(0));
    // A direct call skips the level conditions, so the page opens a second time. That is why two
    // addresses and two events are expected but one result: the prompt above had no callback here.
    _controller.Show([&](bool success) { results.push_back(success); });
    EXPECT_EQ(opened, (std::vector<std::string>(2, "https://play.google.com/store/apps/details?id=com.quillmont.pulpblitz")));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(_conditions.IsShown());
    EXPECT_EQ(_events.Names(), (std::vector<std::string>{"app_rate_us_show_native", "app_rate_us_show_native"}));
    // Shown once: no more prompts, whatever the level.
    EXPECT_FALSE(_conditions.NeedShowByLevelComplete(100, true));
}

TEST_F(AppRatingTest, ARatingBelowTheGoodScoreIsSentButStartsNoReview)
{
    Remote({{"app_rate_us_levels", "[0]"}, {"app_rate_us_good_score", "4"}});
    Engine::SceneObject& object = GetWorld().CreateObject("Rating");
    auto& screen = object.AddComponent<UIAppRatingScreen>();
    screen.Initialize(&_controller, &_config, &_analytics);
    // 3 is below the good score of 4: the rating goes to analytics and the store page stays
    // closed.
    screen.OnRate(3);
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(_events.sent.size(), 1u);
    EXPECT_EQ(_events.sent[0].first, "rate_us");
    EXPECT_EQ(_events.sent[0].second, (AnalyticsConvertedData{{"rate_result", 3}}));
    // The good score itself is enough, so the limit is inclusive.
    screen.OnRate(4);
    EXPECT_EQ(opened.size(), 1u);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
