/*
 * Drives an AdsBridge through a scripted ads wrapper and checks which events and request callbacks
 * come out, in what order and on which thread. Tests raise the wrapper's notifications, mostly
 * from another thread, and then run a frame so that the bridge can deliver them on the main
 * thread. Events and answers write into one shared journal, which makes their relative order
 * visible. A request has to be made with `ShowAd` before its result is raised, because a result
 * with no pending request reaches the events but no callback.
 */
#include "EngineFixture.h"
#include "LogCapture.h"
#include "ScriptedAdsWrapper.h"
#include "ThreadGroup.h"

#include "core/threading/MainThreadDispatcher.h"
#include "engine/object/EnumNames.h"
#include "services/ads/AdsBridge.h"
#include "services/ads/AdsErrorData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// A bridge over a scripted wrapper, with everything the bridge delivers written into one
/// journal in delivery order, and the thread each entry came on.
class AdsBridgeTest : public Engine::Testing::EngineFixture {
protected:
    // Runs in a fixed order: the dispatcher is fetched on the main thread, the bridge gets its
    // wrapper and is initialized, the journal subscribes, and only then does the wrapper start.
    // Subscribing before the start means that nothing raised from then on is missed.
    AdsBridgeTest()
    {
        Tools::MainThreadDispatcher::Instance();
        _bridge.Initialize(&_wrapper);
        _bridge.Initialize();
        Record(_bridge.onAdDisplayed, "displayed");
        Record(_bridge.onAdClosed, "closed");
        // The error data is left out of the journal, so these tests pin only the type and
        // placement of a failure.
        _bridge.onAdDisplayFailed.Add(&_bridge, [this](EAdType type, EAdPlacement placement, AdsErrorDataPtr) {
            Write("display failed " + Name(type, placement));
        });
        _bridge.onAdLoaded.Add(&_bridge, [this](EAdType type) { Write("loaded " + std::string(Engine::EnumName(type))); });
        _wrapper.Start();
    }
    // Members are destroyed in reverse order, so the journal goes before the bridge. Disposing
    // here happens while everything the handlers write to still exists.
    ~AdsBridgeTest() override { _bridge.Dispose(); }

    // Gives the form used in the expected entries, for example "REWARDED R_PLAYER_REBORN".
    static std::string Name(EAdType type, EAdPlacement placement)
    {
        return std::string(Engine::EnumName(type)) + " " + std::string(Engine::EnumName(placement));
    }
    void Record(Engine::Event<EAdType, EAdPlacement>& event, const std::string& what)
    {
        event.Add(&_bridge, [this, what](EAdType type, EAdPlacement placement) { Write(what + " " + Name(type, placement)); });
    }
    // Both lists grow together, so `threads[i]` is the thread that wrote `journal[i]`. There is no
    // lock, because entries are expected on the main thread only.
    void Write(const std::string& entry)
    {
        journal.push_back(entry);
        threads.push_back(std::this_thread::get_id());
    }
    // Builds a request callback that writes its own label, as in "request R_PLAYER_REBORN
    // COMPLETED". The label tells a request's answer from an event, and one request from another.
    IAdsBridge::ShowCallback Answer(const std::string& name)
    {
        return [this, name](EAdPlacement placement, EAdResult result) {
            Write(name + " " + std::string(Engine::EnumName(placement)) + " " + std::string(Engine::EnumName(result)));
        };
    }
    /// Runs `notify` on another thread, as the network does, then lets the main thread drain.
    void FromNetworkThread(const std::function<void()>& notify)
    {
        std::thread network(notify);
        // Joining before the frame means every notification has been raised by the time the frame
        // drains them, so one frame is enough.
        network.join();
        RunFrames(1);
    }

    const std::thread::id _mainThread = std::this_thread::get_id();
    ScriptedAdsWrapper _wrapper;
    AdsBridge _bridge;
    std::vector<std::string> journal;
    std::vector<std::thread::id> threads;
};

TEST_F(AdsBridgeTest, NotificationsReachTheGameOnlyOnTheMainThreadInTheOrderTheNetworkSentThem)
{
    struct Case {
        const char* name;
        EAdType type;
        std::function<void(ScriptedAdsWrapper&)> network;
        std::vector<std::string> expected;
    };
    const EAdPlacement reborn = EAdPlacement::R_PLAYER_REBORN;
    const EAdPlacement complete = EAdPlacement::I_LEVEL_COMPLETE;
    const Case cases[] = {
        {"interstitial shown and closed", EAdType::INTERSTITIAL,
            [&](ScriptedAdsWrapper& w) {
                // An interstitial has no reward, so its close is what completes the request, and
                // that answer comes before the closed event.
                w.OnInterstitialDisplayed(complete);
                w.OnInterstitialClosed(complete);
            },
            {"displayed INTERSTITIAL I_LEVEL_COMPLETE", "request I_LEVEL_COMPLETE COMPLETED",
                "closed INTERSTITIAL I_LEVEL_COMPLETE"}},
        {"rewarded with its reward before the close", EAdType::REWARDED,
            [&](ScriptedAdsWrapper& w) {
                w.OnRewardedDisplayed(reborn);
                // The reward answers the request at once; the close that follows raises its event
                // but finds no request left to answer.
                w.OnRewardedCompleted(reborn, 1);
                w.OnRewardedClosed(reborn);
            },
            {"displayed REWARDED R_PLAYER_REBORN", "request R_PLAYER_REBORN COMPLETED", "closed REWARDED R_PLAYER_REBORN"}},
        {"rewarded closed early", EAdType::REWARDED,
            [&](ScriptedAdsWrapper& w) {
                // Without a reward the close answers CLOSED, and here the closed event comes
                // before the answer, the reverse of the interstitial.
                w.OnRewardedDisplayed(reborn);
                w.OnRewardedClosed(reborn);
            },
            {"displayed REWARDED R_PLAYER_REBORN", "closed REWARDED R_PLAYER_REBORN", "request R_PLAYER_REBORN CLOSED"}},
        {"rewarded whose reward follows the close still counts once, as closed", EAdType::REWARDED,
            [&](ScriptedAdsWrapper& w) {
                w.OnRewardedDisplayed(reborn);
                w.OnRewardedClosed(reborn);
                // The close has already used up the request's callback, so this reward adds
                // nothing to the journal.
                w.OnRewardedCompleted(reborn, 1);
            },
            {"displayed REWARDED R_PLAYER_REBORN", "closed REWARDED R_PLAYER_REBORN", "request R_PLAYER_REBORN CLOSED"}},
        {"display failure", EAdType::REWARDED,
            [&](ScriptedAdsWrapper& w) { w.OnRewardedDisplayFailed(reborn, std::make_shared<AdsErrorData>(-6, "render")); },
            {"display failed REWARDED R_PLAYER_REBORN", "request R_PLAYER_REBORN DISPLAY_FAILED"}},
    };
    // All cases share one bridge, so a callback left pending by one case could turn up in the next
    // one's journal. The lists are cleared to keep each comparison to its own case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        threads.clear();
        const EAdPlacement placement = c.type == EAdType::INTERSTITIAL ? complete : reborn;
        // The request has to be pending before the network reports, or there would be no callback
        // to answer.
        ASSERT_TRUE(_bridge.ShowAd(c.type, placement, Answer("request")));
        FromNetworkThread([&] { c.network(_wrapper); });
        EXPECT_EQ(journal, c.expected);
        for (const std::thread::id& thread : threads) {
            EXPECT_EQ(thread, std::this_thread::get_id());
        }
    }
}

TEST_F(AdsBridgeTest, ARefusedRequestReturnsFalseAndLeavesNothingPendingForLaterResults)
{
    _wrapper.accept = false;
    EXPECT_FALSE(_bridge.ShowAd(EAdType::INTERSTITIAL, EAdPlacement::I_LEVEL_FAILED, Answer("refused")));
    FromNetworkThread([&] { _wrapper.OnInterstitialClosed(EAdPlacement::I_LEVEL_FAILED); });
    // The closed event still goes out for a refused request; only the "refused" callback stays
    // silent.
    EXPECT_EQ(journal, std::vector<std::string>{"closed INTERSTITIAL I_LEVEL_FAILED"});
}

TEST_F(AdsBridgeTest, ASecondRequestOfOneTypeReplacesTheFirstWhoseCallbackNeverRuns)
{
    ASSERT_TRUE(_bridge.ShowAd(EAdType::REWARDED, EAdPlacement::R_WEAPON_PICK, Answer("first")));
    ASSERT_TRUE(_bridge.ShowAd(EAdType::REWARDED, EAdPlacement::R_PLAYER_REBORN, Answer("second")));
    // Capturing starts after both requests, so the count below covers only the two results.
    Engine::Testing::LogCapture log;
    FromNetworkThread([&] {
        _wrapper.OnRewardedCompleted(EAdPlacement::R_PLAYER_REBORN, 1);
        _wrapper.OnRewardedCompleted(EAdPlacement::R_PLAYER_REBORN, 1);
    });
    // The first callback is dropped without any result, so a caller that is replaced must not wait
    // for an answer.
    EXPECT_EQ(journal, std::vector<std::string>{"second R_PLAYER_REBORN COMPLETED"});
    // The second reward finds nothing to answer and is only logged.
    EXPECT_EQ(log.Count("AdsBridge -> CheckCallback -> adType = REWARDED placement = 'R_PLAYER_REBORN' adResult = 'COMPLETED'"), 2);
}

TEST_F(AdsBridgeTest, BannerHideIsReportedAsAClosedBannerWithNothingToAnswer)
{
    ASSERT_TRUE(_bridge.ShowBannerAd(EAdPlacement::B_DEFAULT));
    EXPECT_EQ(_bridge.GetBannerPlacement(), EAdPlacement::B_DEFAULT);
    // A banner that is already showing is not shown again, and the refusal adds no second
    // "displayed" entry.
    EXPECT_FALSE(_bridge.ShowBannerAd(EAdPlacement::B_DEFAULT));
    Engine::Testing::LogCapture log;
    // Hidden with NONE, yet the closed event below carries B_DEFAULT, the placement that was
    // showing.
    ASSERT_TRUE(_bridge.HideBannerAd(EAdPlacement::NONE));
    RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"displayed BANNER B_DEFAULT", "closed BANNER B_DEFAULT"}));
    // The close goes through the same result check as the full-screen ads, although a banner
    // request has no callback.
    EXPECT_TRUE(log.Contains("adType = BANNER placement = 'B_DEFAULT' adResult = 'CLOSED'"));
}

TEST_F(AdsBridgeTest, StartUpIsReportedAtOnceForAStartedWrapperAndAsFalseWithoutOne)
{
    AdsBridge started;
    std::vector<bool> reports;
    started.onInitialized.Add(&started, [&](bool success) { reports.push_back(success); });
    // The fixture has already started this wrapper, so the new bridge has no later start to wait
    // for and must report by itself.
    started.Initialize(&_wrapper);
    started.Initialize();
    AdsBridge alone;
    alone.onInitialized.Add(&alone, [&](bool success) { reports.push_back(success); });
    // No wrapper was handed over first, so initializing reports false instead of staying silent.
    alone.Initialize();
    // No frame has run, so both reports were made inside the `Initialize` calls.
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
    EXPECT_FALSE(alone.IsAdReady(EAdType::REWARDED, EAdPlacement::R_PLAYER_REBORN));
    EXPECT_FALSE(alone.ShowAd(EAdType::REWARDED, EAdPlacement::R_PLAYER_REBORN, Answer("never")));
    EXPECT_EQ(alone.GetBannerHeight(), 0);
    // The wrapper belongs to the fixture and outlives this local bridge, so the bridge is disposed
    // before it goes out of scope.
    started.Dispose();
}

TEST_F(AdsBridgeTest, ResultsRacingFromSeveralThreadsAnswerEachRequestOnceOnTheMainThread)
{
    constexpr int Rounds = 200;
    // A plain int is enough because the callback is expected only on the main thread, which it
    // checks itself.
    int answered = 0;
    for (int round = 0; round < Rounds; ++round) {
        ASSERT_TRUE(_bridge.ShowAd(EAdType::REWARDED, EAdPlacement::R_PLAYER_REBORN,
            [&](EAdPlacement, EAdResult) {
                EXPECT_EQ(std::this_thread::get_id(), _mainThread);
                ++answered;
            }));
        {
            // The close and the reward race each other; exactly one of them answers.
            Quillmont::Testing::ThreadGroup network(2, [&](int index) {
                // Either order is allowed: close first answers CLOSED, reward first answers
                // COMPLETED. The test ignores which one it was and counts answers only.
                if (index == 0) {
                    _wrapper.OnRewardedClosed(EAdPlacement::R_PLAYER_REBORN);
                } else {
                    _wrapper.OnRewardedCompleted(EAdPlacement::R_PLAYER_REBORN, 1);
                }
            });
            // This frame may run while the two threads are still reporting, so delivery can
            // overlap with new notifications. The frame after the block picks up whatever came
            // later, before the next round makes its request.
            RunFrames(1);
        }
        RunFrames(1);
    }
    // A round answered twice, or not at all, moves the total away from 200.
    EXPECT_EQ(answered, Rounds);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
