/*
 * Drives the ads wrapper through a fake ad network that fills, fails or times out according to a
 * mode, and checks what listeners hear and when. Start() builds the overlay, the configs and the
 * wrapper, and subscribes recorders before the wrapper is initialised. Time then moves only as a
 * test runs frames, so waits are measured in game time. The recorders share one mutex with the
 * accessors, and a test compares the copies those return. Two plain tests need no engine: the
 * retry delay formula and the error descriptions.
 */
#include "EngineFixture.h"

#include "core/threading/MainThreadDispatcher.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "sdk/SdkSettings.h"
#include "sdk/ads/MaxSdk.h"
#include "sdk/ads/TestAdsOverlay.h"
#include "services/ads/AppLovinAdsConfigs.h"
#include "services/ads/AppLovinAdsErrorData.h"
#include "services/ads/AppLovinAdsWrapper.h"
#include "services/ads/ConsentController.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// The wrapper over the network stand-in in a given mode, with the overlay ads are drawn on,
/// and every notification it raises written down (from the network's thread, so under a lock).
class AppLovinAdsWrapperTest : public Engine::Testing::EngineFixture {
protected:
    // Members die in reverse order of declaration, so _mutex, _notes and _failures would go before
    // _wrapper. Resetting the wrapper here means its callbacks, which capture this, cannot reach
    // destroyed members. The ads mode is shared by the whole process, so it is put back for the
    // next test.
    ~AppLovinAdsWrapperTest() override
    {
        _wrapper.reset();
        Sdk::SdkSettings::Current().adsMode = Sdk::EAdsMode::OK;
    }

    // The order matters: the mode is set before the wrapper exists, and the listeners are added
    // before either Initialize call, so that no early notification is missed. The consent
    // controller is handed over first, the ad configs second.
    void Start(Sdk::EAdsMode mode)
    {
        Tools::MainThreadDispatcher::Instance();
        Engine::SceneObject& overlay = GetWorld().CreateObject("Overlay");
        overlay.AddComponent<Sdk::TestAdsOverlay>();
        _configs->SetEnables(true, true, true);
        _configs->SetUnits("key", "inter", "reward", "banner");
        Sdk::SdkSettings::Current().adsMode = mode;
        _wrapper = std::make_unique<AppLovinAdsWrapper>();
        _wrapper->onRewardedDisplayed.Add(_wrapper.get(), [this](EAdPlacement p) { Note("displayed", p); });
        _wrapper->onRewardedCompleted.Add(_wrapper.get(), [this](EAdPlacement p, int) { Note("reward", p); });
        _wrapper->onRewardedClosed.Add(_wrapper.get(), [this](EAdPlacement p) { Note("closed", p); });
        _wrapper->onBannerAdShowing.Add(_wrapper.get(), [this](EAdPlacement p, bool shown) { Note(shown ? "banner up" : "banner down", p); });
        _wrapper->onInterstitialLoadFailed.Add(_wrapper.get(), [this](AdsErrorDataPtr) {
            std::lock_guard lock(_mutex);
            // Stamped with the clock of the network's own worker, so the gaps between failures do
            // not depend on when a test looks at them.
            _failures.push_back(_wrapper->GetSdk()->GetWorker().Now());
        });
        _wrapper->Initialize(&_consent);
        _wrapper->Initialize(_configs.get());
    }
    void Note(const char* what, EAdPlacement placement)
    {
        // Builds entries such as "closed R_WEAPON_PICK", the form the expected lists are written
        // in.
        std::lock_guard lock(_mutex);
        _notes.push_back(std::string(what) + " " + std::string(Engine::EnumName(placement)));
    }
    std::vector<std::string> Notes()
    {
        // Returns a copy made under the lock, so the caller can compare it while notifications may
        // still be arriving.
        std::lock_guard lock(_mutex);
        return _notes;
    }
    std::vector<double> Failures()
    {
        std::lock_guard lock(_mutex);
        return _failures;
    }
    // Counts 60 frames to a second, drops the fraction and adds one frame so that the span is
    // passed, not just reached: 300 seconds become 18001 frames.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 60.0) + 1); }

    std::shared_ptr<AppLovinAdsConfigs> _configs = std::make_shared<AppLovinAdsConfigs>();
    ConsentController _consent;
    std::unique_ptr<AppLovinAdsWrapper> _wrapper;
    std::mutex _mutex;
    std::vector<std::string> _notes;
    std::vector<double> _failures;
};

TEST(AppLovinAdsWrapperRetry, TheWaitDoublesFromTwoSecondsAndStopsGrowingAtSixtyFour)
{
    // Attempts count from 1 and the delay is two to that power: attempt 3 gives 8 and attempt 6
    // gives 64, where it stays.
    const double expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (int attempt = 1; attempt <= 8; ++attempt) {
        EXPECT_EQ(AppLovinAdsWrapper::RetryDelaySeconds(attempt), expected[attempt - 1]) << "attempt " << attempt;
    }
}

TEST_F(AppLovinAdsWrapperTest, FailedLoadsAreRetriedForeverWithGrowingWaitsOfGameTime)
{
    Start(Sdk::EAdsMode::FAIL);
    RunSeconds(0.2);
    EXPECT_TRUE(_wrapper->IsInitialized());
    EXPECT_TRUE(_consent.HasConsent());
    // Eight failures need about 194 seconds: the seven waits add up to 190, and eight loads take
    // half a second each. 300 leaves room to spare.
    RunSeconds(300.0);
    const std::vector<double> failures = Failures();
    ASSERT_GE(failures.size(), 8u);
    // Each load takes the mode's half second before it fails; the wait comes on top.
    const double waits[] = {2, 4, 8, 16, 32, 64, 64};
    // Seven gaps lie between the first eight failures. The allowed error of 0.05 seconds is about
    // three frames.
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_NEAR(failures[i + 1] - failures[i], waits[i] + Sdk::MaxSdk::FailSeconds, 0.05) << "after failure " << i + 1;
    }
    EXPECT_FALSE(_wrapper->IsInterstitialReady(EAdPlacement::I_LEVEL_COMPLETE));
    EXPECT_FALSE(_wrapper->ShowInterstitial(EAdPlacement::I_LEVEL_COMPLETE));
}

TEST_F(AppLovinAdsWrapperTest, AnAnswerAfterFailuresStartsTheCountAgain)
{
    // Slow: the first load of every two times out, the next fills.
    Start(Sdk::EAdsMode::SLOW);
    // Long enough for the first load to time out but not for its retry to begin, so exactly one
    // failure has been counted.
    RunSeconds(0.2 + Sdk::MaxSdk::SlowLoadSeconds);
    EXPECT_EQ(_wrapper->GetInterstitialRetryAttempt(), 1);
    EXPECT_FALSE(_wrapper->IsInterstitialReady(EAdPlacement::I_LEVEL_COMPLETE));
    // Two seconds is the wait after a first failure; the second load then fills and sets the count
    // back to 0.
    RunSeconds(2.0 + Sdk::MaxSdk::SlowLoadSeconds);
    EXPECT_EQ(_wrapper->GetInterstitialRetryAttempt(), 0);
    EXPECT_TRUE(_wrapper->IsInterstitialReady(EAdPlacement::I_LEVEL_COMPLETE));
}

TEST_F(AppLovinAdsWrapperTest, EveryNotificationOfAShownAdCarriesThePlacementThatAskedForIt)
{
    Start(Sdk::EAdsMode::OK);
    RunSeconds(0.2 + Sdk::MaxSdk::LoadSeconds);
    ASSERT_TRUE(_wrapper->ShowRewardedAd(EAdPlacement::R_WEAPON_PICK));
    // Asked again while the first is up: refused, and the ad on screen keeps its placement.
    EXPECT_FALSE(_wrapper->ShowRewardedAd(EAdPlacement::R_PLAYER_REBORN));
    RunSeconds(Sdk::MaxSdk::RewardedSeconds);
    ASSERT_TRUE(Sdk::TestAdsOverlay::Current()->IsWatched());
    // The close click is given to the network directly, and a frame is run before the notes are
    // read.
    _wrapper->GetSdk()->OnAdCloseClicked();
    RunFrames(1);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"displayed R_WEAPON_PICK", "reward R_WEAPON_PICK", "closed R_WEAPON_PICK"}));
}

TEST_F(AppLovinAdsWrapperTest, ARewardedAdClosedBeforeItsCountdownEndsGrantsNothing)
{
    Start(Sdk::EAdsMode::OK);
    RunSeconds(0.2 + Sdk::MaxSdk::LoadSeconds);
    ASSERT_TRUE(_wrapper->ShowRewardedAd(EAdPlacement::R_PLAYER_REBORN));
    // Stopping halfway leaves the reward unearned, so the expected list has "displayed" and
    // "closed" with no "reward" between them.
    RunSeconds(Sdk::MaxSdk::RewardedSeconds / 2);
    _wrapper->GetSdk()->OnAdCloseClicked();
    RunFrames(1);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"displayed R_PLAYER_REBORN", "closed R_PLAYER_REBORN"}));
    // Closed, the ad is loaded again for the next request.
    RunSeconds(Sdk::MaxSdk::LoadSeconds);
    EXPECT_TRUE(_wrapper->IsRewardedAdReady(EAdPlacement::R_PLAYER_REBORN));
}

TEST_F(AppLovinAdsWrapperTest, TheBannerShowsOnceAndHidesOnlyForItsOwnPlacementOrAny)
{
    Start(Sdk::EAdsMode::OK);
    RunSeconds(0.2);
    ASSERT_TRUE(_wrapper->ShowBannerAd(EAdPlacement::B_DEFAULT));
    EXPECT_FALSE(_wrapper->ShowBannerAd(EAdPlacement::B_DEFAULT));
    // A placement other than the one on screen is refused and the banner stays up, whereas NONE
    // stands for whichever banner is showing.
    EXPECT_FALSE(_wrapper->HideBannerAd(EAdPlacement::R_DEFAULT));
    EXPECT_TRUE(_wrapper->IsBannerAdShowing(EAdPlacement::NONE));
    EXPECT_TRUE(Sdk::TestAdsOverlay::Current()->IsBannerShowing());
    EXPECT_TRUE(_wrapper->HideBannerAd(EAdPlacement::NONE));
    EXPECT_FALSE(Sdk::TestAdsOverlay::Current()->IsBannerShowing());
    // The refused calls left no notes. The hide was asked for with NONE, yet the note names
    // B_DEFAULT, the banner that was really up.
    EXPECT_EQ(Notes(), (std::vector<std::string>{"banner up B_DEFAULT", "banner down B_DEFAULT"}));
    EXPECT_EQ(_wrapper->GetBannerHeight(), 50);
}

TEST(AppLovinAdsErrorData, KnownCodesAreDescribedAndOthersAreUnknown)
{
    EXPECT_EQ(AppLovinAdsErrorData(204).GetDescription(), "No ads are currently eligible for your device.");
    EXPECT_EQ(AppLovinAdsErrorData(-5001).GetCode(), -5001);
    EXPECT_EQ(AppLovinAdsErrorData(12345).GetDescription(), "UNKNOWN");
    // A description passed in is used as given, without looking up the code.
    EXPECT_EQ(AppLovinAdsErrorData(7, "given").GetDescription(), "given");
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
