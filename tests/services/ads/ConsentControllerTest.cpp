/*
 * Checks the gate that holds services back until the ads start-up has reported. Callbacks are
 * handed to WhenOpen, and a counter shows when they run: after the report if the gate is shut, at
 * once if it is open. The report's success flag is passed on to listeners but does not decide
 * whether the gate opens.
 */
#include "EngineFixture.h"
#include "FakeAdsControllerBase.h"

#include "services/ads/ConsentController.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// An ads controller whose start-up the test reports.
class StartingAds final : public FakeAdsControllerBase {
public:
    bool started = false;
    [[nodiscard]] bool IsInitialized() const override { return started; }
};

class ConsentControllerTest : public Engine::Testing::EngineFixture {
protected:
    StartingAds _ads;
    ConsentController _consent;
    Engine::Subscriptions _waiting;
};

TEST_F(ConsentControllerTest, AFailedAdsStartUpStillOpensTheGateAndWaitingServicesStartOnce)
{
    _consent.Initialize(&_ads);
    _consent.Initialize();
    int started = 0;
    ConsentController::WhenOpen(&_consent, &_consent, _waiting, [&] { ++started; });
    EXPECT_EQ(started, 0);
    // A report of false opens the gate just as true would, and the waiting callback runs inside
    // this call.
    _ads.onInitialized.Invoke(false);
    EXPECT_TRUE(_consent.IsInitialized());
    EXPECT_EQ(started, 1);
    // A second report does not start anything twice.
    _ads.onInitialized.Invoke(true);
    EXPECT_EQ(started, 1);
    // A service that comes later starts at once.
    ConsentController::WhenOpen(&_consent, &_consent, _waiting, [&] { ++started; });
    EXPECT_EQ(started, 2);
}

TEST_F(ConsentControllerTest, WithoutAdsOrWithAdsAlreadyStartedTheGateOpensAtStartUp)
{
    ConsentController alone;
    std::vector<bool> opened;
    alone.onInitialized.Add(&alone, [&](bool success) { opened.push_back(success); });
    alone.Initialize(nullptr);
    alone.Initialize();
    _ads.started = true;
    _consent.onInitialized.Add(&_consent, [&](bool success) { opened.push_back(success); });
    _consent.Initialize(&_ads);
    _consent.Initialize();
    // The first entry comes from the controller given no ads, the second from the one whose ads
    // had already started.
    EXPECT_EQ(opened, (std::vector<bool>{false, true}));
    int started = 0;
    // With a null gate there is nothing to wait for, so the callback runs immediately.
    ConsentController::WhenOpen(nullptr, &_consent, _waiting, [&] { ++started; });
    EXPECT_EQ(started, 1);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
