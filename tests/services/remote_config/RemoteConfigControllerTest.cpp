/*
 * Checks where a remote setting's value comes from. A fresh answer from the server wins and is
 * saved to the preferences; without one, reads use the copy saved by an earlier run, and if there
 * is none, the designers' defaults and then the caller's. Start() leaves the fetch unanswered, and
 * a test finishes it with Complete(), choosing both the status and the origin. Values read after a
 * fresh fetch are cached until they are cleared. NextRun() replaces both the controller and the
 * store, so only what reached the disk carries over.
 */
#include "FakeRemoteConfigService.h"
#include "LogCapture.h"
#include "PrefsFixture.h"

#include "core/prefs/PlayerPrefsController.h"
#include "services/remote_config/RemoteConfigConfigs.h"
#include "services/remote_config/RemoteConfigController.h"
#include "services/remote_config/RemoteConfigDefault.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

using Tools::EPlayerPrefsKey;
using Tools::PlayerPrefsController;
using K = ERemoteConfigKey;

/// One application start: the default source and the controller wired as the installer wires
/// them, over a service the test answers. `NextRun()` starts the application again on what the
/// last one saved to disk.
class RemoteConfigControllerTest : public PrefsFixture {
protected:
    // The controller is given raw pointers to the three members above it; being declared after
    // them, it is destroyed before them.
    struct Run {
        std::shared_ptr<RemoteConfigConfigs> configs = std::make_shared<RemoteConfigConfigs>();
        std::shared_ptr<RemoteConfigDefault> defaults = std::make_shared<RemoteConfigDefault>();
        FakeRemoteConfigService service;
        RemoteConfigController controller;
        std::vector<bool> initialized;
    };

    RemoteConfigControllerTest() { Start(); }
    // The current store may be _reopened, which is about to be freed, so the fixture's own store
    // is made current again first. The run goes before that, while its store still exists.
    ~RemoteConfigControllerTest() override
    {
        _run.reset();
        Engine::KeyValueStore::SetCurrent(&Store());
    }

    // The defaults are filled in and started before the controller that reads them, and the
    // listener is added before the controller starts. The listener holds a reference to the Run,
    // which stays valid because the Run lives on the heap.
    void Start()
    {
        _run = std::make_unique<Run>();
        Run& run = *_run;
        run.defaults->SetDefaultValue(K::ads_interstitial_cooldown, "30");
        run.defaults->SetDefaultValue(K::ads_banner_min_level, "not a number");
        run.defaults->SetDefaultValue(K::ads_banner_disable, "TRUE");
        run.defaults->SetDefaultValue(K::ads_rewarded_disable, "1");
        run.defaults->SetDefaultValue(K::social_insta_page, "https://example.org/page");
        run.configs->SetEnvironmentIds("production", "development");
        run.controller.onInitialized.Add(&run.controller, [&run](bool loaded) { run.initialized.push_back(loaded); });
        run.defaults->Initialize(run.controller);
        run.defaults->Initialize();
        run.controller.Initialize(run.configs.get(), run.defaults.get(), &run.service);
        run.controller.Initialize();
    }
    void NextRun()
    {
        // The old run is dropped before its store is replaced. The new store must be made current
        // before Start(), since the controller reads the saved copy as it starts.
        _run.reset();
        _reopened = Reopen();
        Engine::KeyValueStore::SetCurrent(_reopened.get());
        Start();
    }
    Run& R() { return *_run; }
    RemoteConfigController& Controller() { return _run->controller; }

private:
    std::unique_ptr<Engine::KeyValueStore> _reopened;
    std::unique_ptr<Run> _run;
};

TEST_F(RemoteConfigControllerTest, WithoutNetworkOnAFirstRunReadsFallFromTheDesignersDefaultsToTheCallersDefault)
{
    R().service.Complete(Sdk::ERequestStatus::Failed, Sdk::EConfigOrigin::Default);
    // The flag is false, yet the controller counts as initialised: a failed fetch ends the
    // start-up too, without marking the settings as loaded.
    EXPECT_EQ(R().initialized, std::vector<bool>{false});
    EXPECT_TRUE(Controller().IsInitialize());
    EXPECT_FALSE(Controller().IsLoaded());
    EXPECT_EQ(Controller().GetInt(K::ads_interstitial_cooldown), 30);
    EXPECT_EQ(Controller().GetString(K::social_insta_page), "https://example.org/page");
    // Designers' values that do not read as their type.
    EXPECT_EQ(Controller().GetInt(K::ads_banner_min_level), 0);
    // "TRUE" is read without regard to case, but the "1" given to the next key is not a boolean
    // and falls to false.
    EXPECT_TRUE(Controller().GetBool(K::ads_banner_disable));
    EXPECT_FALSE(Controller().GetBool(K::ads_rewarded_disable));
    // No designers' value at all.
    EXPECT_EQ(Controller().GetInt(K::ads_interstitial_min_level), 0);
    EXPECT_FALSE(Controller().GetBool(K::ads_interstitial_disable));
    EXPECT_EQ(Controller().GetString(K::app_rate_us_levels), std::nullopt);
    // Of the two environment ids given in Start(), the request carried the first.
    EXPECT_EQ(R().service.environmentId, "production");
    // A failed fetch saves nothing, so a later run cannot mistake defaults for server values.
    EXPECT_FALSE(PlayerPrefsController::HasKey(EPlayerPrefsKey::app_remote_config));
}

TEST_F(RemoteConfigControllerTest, AFreshFetchIsSavedWholeAndAKeyTheServerLackedReadsEmptyInALaterRunWithoutNetwork)
{
    R().service.values = {{"ads_interstitial_cooldown", "45"}, {"ads_banner_disable", "false"}};
    R().service.Complete(Sdk::ERequestStatus::Success, Sdk::EConfigOrigin::Remote);
    EXPECT_EQ(R().initialized, std::vector<bool>{true});
    EXPECT_EQ(Controller().GetInt(K::ads_interstitial_cooldown), 45);
    const std::string saved = PlayerPrefsController::GetString(EPlayerPrefsKey::app_remote_config, "");
    // rfind from position 0 is a test for a prefix. Keys the server did not send are written as
    // null, and numbers are kept as strings.
    EXPECT_EQ(saved.rfind(R"({"NONE":null,"ads_interstitial_disable":null,"ads_interstitial_cooldown":"45",)", 0), 0u) << saved;

    NextRun();
    R().service.Complete(Sdk::ERequestStatus::Failed, Sdk::EConfigOrigin::Default);
    EXPECT_EQ(Controller().GetInt(K::ads_interstitial_cooldown), 45);
    // The saved "false" wins over the designers' "TRUE".
    EXPECT_FALSE(Controller().GetBool(K::ads_banner_disable));
    // The designers' page is not used: the last fetch said the key had no value.
    EXPECT_EQ(Controller().GetString(K::social_insta_page), std::nullopt);
}

TEST_F(RemoteConfigControllerTest, AnAnswerFromTheServicesOwnCacheCountsAsNotLoadedAndTheSavedCopyStays)
{
    // Written before NextRun() because the saved copy is picked up at start-up.
    PlayerPrefsController::SetString(EPlayerPrefsKey::app_remote_config, R"({"ads_interstitial_cooldown":"12"})", true);
    NextRun();
    R().service.values = {{"ads_interstitial_cooldown", "99"}};
    // Success alone is not enough: the origin must be Remote. The read below therefore gives the
    // saved 12, not the service's 99.
    R().service.Complete(Sdk::ERequestStatus::Success, Sdk::EConfigOrigin::Cached);
    EXPECT_EQ(R().initialized, std::vector<bool>{false});
    EXPECT_FALSE(Controller().IsLoaded());
    EXPECT_EQ(Controller().GetInt(K::ads_interstitial_cooldown), 12);
}

TEST_F(RemoteConfigControllerTest, ReadsWhileFetchingAreNotCachedAndFreshValuesAreCachedForTheRun)
{
    // Falls to the designers' 30 while the fetch is still open. Had this read been cached, the one
    // after the fetch would give 30 instead of 45.
    EXPECT_EQ(Controller().GetInt(K::ads_interstitial_cooldown), 30);
    R().service.values = {{"ads_interstitial_cooldown", "45"}};
    R().service.Complete(Sdk::ERequestStatus::Success, Sdk::EConfigOrigin::Remote);
    EXPECT_EQ(Controller().GetInt(K::ads_interstitial_cooldown), 45);
    // Changing the service now shows the cache at work: reads stay at 45 until it is cleared, then
    // give 60.
    R().service.values = {{"ads_interstitial_cooldown", "60"}};
    EXPECT_EQ(Controller().GetInt(K::ads_interstitial_cooldown), 45);
    Controller().ClearCachedValues();
    EXPECT_EQ(Controller().GetInt(K::ads_interstitial_cooldown), 60);
}

TEST_F(RemoteConfigControllerTest, ACorruptSavedCopyIsKeptAsideAndTheDesignersDefaultsApply)
{
    struct Case {
        const char* name;
        const char* saved;
    };
    // One value of the wrong type, as in the third case, makes the whole copy corrupt, not just
    // its own key.
    const Case cases[] = {
        {"not JSON", R"({"ads_interstitial_cooldown": "12")"},
        {"not an object", R"(["ads_interstitial_cooldown", "12"])"},
        {"a value that is not a string", R"({"ads_interstitial_cooldown": 12})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefsController::SetString(EPlayerPrefsKey::app_remote_config, c.saved, true);
        // Capturing has to begin before the restart, because the bad copy is found and logged
        // during it.
        Engine::Testing::LogCapture log;
        NextRun();
        EXPECT_TRUE(log.Contains("app_remote_config"));
        R().service.Complete(Sdk::ERequestStatus::Failed, Sdk::EConfigOrigin::Default);
        EXPECT_EQ(Controller().GetInt(K::ads_interstitial_cooldown), 30);
        // The bad text is moved, unchanged, to the same key with a "corrupt" suffix, and the plain
        // key is removed, so the next start finds no saved copy.
        EXPECT_EQ(PlayerPrefsController::GetString(EPlayerPrefsKey::app_remote_config, "corrupt", ""), c.saved);
        EXPECT_FALSE(PlayerPrefsController::HasKey(EPlayerPrefsKey::app_remote_config));
        // Kept aside on disk too, not only in memory.
        NextRun();
        EXPECT_EQ(PlayerPrefsController::GetString(EPlayerPrefsKey::app_remote_config, "corrupt", ""), c.saved);
    }
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
