// The bot playing the real game in-process, with a stand-in for the weapon: a throw kills the
// living enemy of the active stage under the tapped point, heard where a weapon hears it (the
// game's click controls). So the bot's whole loop shows: starting levels, aiming where the
// enemies are on screen, leaving the level-complete screen and restarting after a death.
#include "TempFolder.h"

#include "app/autoplay/AutoplayBot.h"
#include "app/autoplay/AutoplayTargetChooser.h"
#include "app/shell/Application.h"
#include "app/shell/LaunchOptions.h"
#include "core/cameras/CameraManager.h"
#include "engine/object/Lifetime.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "game/characters/enemies/IEnemyCharacterController.h"
#include "game/characters/enemies/LevelStageEnemiesController.h"
#include "game/characters/player/PlayerCharacterController.h"
#include "game/levels/controller/LevelsController.h"
#include "game/levels/items/ILevelItem.h"
#include "game/levels/stages/ILevelStageItem.h"
#include "ui/controls/UIGameClickControls.h"
#include "ui/screens/framework/EScreenState.h"
#include "ui/screens/rating/UIAppRatingScreen.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace Quillmont::Project::Game::Testing {

using namespace PulpBlitz::Game;

/// Kills what a tap lands on; optionally kills the player once, in the first stage of the
/// level with index `killPlayerInLevel`.
class AutoplayBotGameArm : public Engine::Lifetime {
public:
    /// Viewport units a tap may land from an enemy's body centre and still hit it.
    static constexpr float HitRadius = 0.03f;

    int hits = 0;
    int misses = 0;
    // -1 matches no level index, so by default the player is not killed.
    int killPlayerInLevel = -1;
    bool playerKilled = false;
    /// The lowest time scale seen at the end of a frame.
    float lowestTimeScale = 1.0f;

    // Runs as the application's frame observer. It finds the game's objects, records whether a
    // stage is being fought for the taps that follow, and deals the one planned death.
    bool OnFrame(Engine::Runtime& runtime)
    {
        Engine::World& world = runtime.GetWorld();
        lowestTimeScale = std::min(lowestTimeScale, runtime.GetTime().TimeScale());
        // Searched for on each frame until the controls exist. While the reference holds, the
        // listener is not added again; a second one would count every tap twice.
        if (!_controls) {
            _controls = world.FindFirst<UIGameClickControls>();
            if (UIGameClickControls* controls = _controls.Get()) {
                controls->onPointerDown.Add(this, [this](Engine::Vec2 viewport) { OnTap(viewport); });
            }
        }
        // The player is looked up only along with the levels controller, so both have to be in the
        // world by the frame in which the controller is first found.
        if (!_levels) {
            _levels = world.FindFirst<LevelsController>();
            _player = world.FindFirst<PlayerCharacterController>();
        }
        ILevelStageItem* stage = ActiveStage();
        // The tap that starts a level reaches the controls after the player has switched the
        // level on: it is no throw.
        _fighting = stage != nullptr;
        PlayerCharacterController* player = _player.Get();
        // `_levels` needs no null check here: ActiveStage returns a stage only by way of it. The
        // test for an active, living player puts the death off until the player can take it.
        if (stage != nullptr && player != nullptr && !playerKilled && _levels->GetCurrentLevelIndex() == killPlayerInLevel
            && player->IsActive() && player->IsAlive()) {
            // Set before the damage, so the restarted or continued level is played without a
            // second death.
            playerKilled = true;
            player->AddDamage(1.0e6f);
        }
        return true;
    }

private:
    // Follows controller, level and stage, and gives null as soon as one is absent. A completed
    // stage counts as none, so taps made while the player moves on are neither hits nor misses.
    [[nodiscard]] ILevelStageItem* ActiveStage() const
    {
        LevelsController* levels = _levels.Get();
        ILevelItem* level = levels != nullptr ? levels->GetCurrentLevelItem() : nullptr;
        ILevelStageItem* stage = level != nullptr ? level->GetCurrentStageItem() : nullptr;
        return stage != nullptr && stage->IsActive() && !stage->IsComplete() ? stage : nullptr;
    }

    // Judges a tap with the bot's own means, BodyCentre and the chooser's See, so a miss says that
    // the tap was off its target and not that the two measure differently. At most one enemy is
    // hit per tap: the first in index order within the radius.
    void OnTap(Engine::Vec2 viewport)
    {
        ILevelStageItem* stage = ActiveStage();
        PlayerCharacterController* player = _player.Get();
        Tools::ICameraItem* item = Tools::CameraManager::Instance().GetCamera(Tools::ECameraType::GAME);
        // Both the state at the last frame and the state now must be a fight. A tap outside one
        // returns here and is not counted.
        if (!_fighting || stage == nullptr || player == nullptr || item == nullptr || item->Camera() == nullptr) {
            return;
        }
        LevelStageEnemiesController* enemies = stage->GetEnemiesController();
        // If the stage has no enemies controller, the loop does not run and the tap counts as a
        // miss.
        for (int i = 0; enemies != nullptr && i < enemies->GetCharactersCount(false); ++i) {
            IEnemyCharacterController* enemy = enemies->GetCharacterItem(i);
            if (enemy == nullptr || !enemy->IsAlive()) {
                continue;
            }
            const AutoplaySighting seen = AutoplayTargetChooser::See(*item->Camera(), AutoplayBot::BodyCentre(*enemy),
                player->GetMoveTransform().Position());
            // For a tap at (0.50, 0.50), an enemy seen at (0.52, 0.51) is about 0.022 away and is
            // hit; one at (0.53, 0.52) is about 0.036 away and is not.
            if (glm::length(seen.viewport - viewport) <= HitRadius) {
                ++hits;
                enemy->AddDamage(1.0e6f);
                return;
            }
        }
        ++misses;
    }

    Engine::Ref<UIGameClickControls> _controls;
    Engine::Ref<LevelsController> _levels;
    Engine::Ref<PlayerCharacterController> _player;
    // Whether a stage was being fought at the last OnFrame. OnTap compares it with the present
    // state to leave out the tap that starts a level.
    bool _fighting = false;
};

namespace {

/// A headless autoplay run of `levels` levels that keeps its preferences in `data`, with an ad
/// network that has nothing to show unless `ads` says otherwise, played at `skill`.
LaunchOptions BotRunOptions(const Engine::Testing::TempFolder& data, int levels, const char* ads = "nofill",
    EAutoplaySkill skill = EAutoplaySkill::EXPERT)
{
    LaunchOptions options;
    options.adsMode = ads;
    options.autoplaySkill = skill;
    options.headless = true;
    options.autoplay = true;
    options.levels = levels;
    // Fixed, so that each test plays the same run every time; the comparison of skills relies on
    // it too.
    options.seed = 3;
    // Each test passes a new folder, so a run begins without the saved level or settings of
    // another.
    options.dataDirectory = data.Path().string();
    options.logLevel = "error";
    // An upper bound of 36000 frames, ten minutes at 60 frames a second. It ends a run that gets
    // stuck; a healthy one stops earlier, at its level count.
    options.frames = 60 * 60 * 10;
    return options;
}

TEST(AutoplayBotGame, TheBotStartsLevelsHitsWhatItAimsAtAndLeavesTheCompleteScreen)
{
    // Declared before the application and therefore destroyed after it, as the frame observer
    // keeps a reference to the arm. The other tests follow the same order.
    AutoplayBotGameArm arm;
    const Engine::Testing::TempFolder data("pb-autoplay");
    Application application(BotRunOptions(data, 3));
    application.SetFrameObserver([&arm](Engine::Runtime& runtime) { return arm.OnFrame(runtime); });
    ASSERT_EQ(application.Run(), 0);
    EXPECT_EQ(application.Summary().levelsWon, 3);
    EXPECT_EQ(application.Summary().levelsLost, 0);
    EXPECT_GT(arm.hits, 0);
    EXPECT_EQ(arm.misses, 0) << "every throw was at an enemy on screen";
    EXPECT_LT(application.Summary().frames, 60 * 60 * 10) << "--levels ended the run";
    // The player's jumps into stages with enemies left run through the scene's slow motion.
    EXPECT_LT(arm.lowestTimeScale, 1.0f);
    // Slow motion may lower the time scale but not stop it: a single frame that ended at 0 would
    // fail here.
    EXPECT_GT(arm.lowestTimeScale, 0.0f);
}

TEST(AutoplayBotGame, AfterADeathWithoutAContinuationOnOfferTheBotRestartsTheLevel)
{
    AutoplayBotGameArm arm;
    // Index 1 is the second level, so one win is already in when the player dies. The run goes
    // win, loss, win, which gives the two wins and one loss expected below.
    arm.killPlayerInLevel = 1;
    const Engine::Testing::TempFolder data("pb-autoplay");
    Application application(BotRunOptions(data, 2));
    application.SetFrameObserver([&arm](Engine::Runtime& runtime) { return arm.OnFrame(runtime); });
    ASSERT_EQ(application.Run(), 0);
    EXPECT_TRUE(arm.playerKilled);
    EXPECT_EQ(application.Summary().deaths, 1);
    EXPECT_EQ(application.Summary().levelsLost, 1) << "no ads, so no continuation: the level fails";
    EXPECT_EQ(application.Summary().levelsWon, 2) << "the restarted level was won";
}

TEST(AutoplayBotGame, AfterADeathTheBotWatchesTheRewardedAdThroughAndTheLevelGoesOn)
{
    AutoplayBotGameArm arm;
    arm.killPlayerInLevel = 1;
    const Engine::Testing::TempFolder data("pb-autoplay");
    // The same death as in the test above, but with ads that can be shown. The only differences
    // expected are one rewarded ad and no lost level.
    Application application(BotRunOptions(data, 2, "ok"));
    application.SetFrameObserver([&arm](Engine::Runtime& runtime) { return arm.OnFrame(runtime); });
    ASSERT_EQ(application.Run(), 0);
    EXPECT_TRUE(arm.playerKilled);
    EXPECT_EQ(application.Summary().deaths, 1);
    EXPECT_EQ(application.Summary().rewardedShown, 1);
    EXPECT_EQ(application.Summary().levelsLost, 0) << "the watched ad continued the level";
    EXPECT_EQ(application.Summary().levelsWon, 2);
}

/// Remote settings served from a file in `folder`, as a run fetches them.
std::string RemoteSettingsFile(const Engine::Testing::TempFolder& folder, const std::string& values)
{
    const std::filesystem::path file = folder / "remote.json";
    // `values` is the inside of a JSON object: `"a": "0"` becomes `{"values": {"a": "0"}}`. The
    // unnamed stream is destroyed at the end of this statement, so the file is complete before its
    // address is handed out.
    std::ofstream(file) << R"({"values": {)" << values << "}}";
    return "file://" + file.string();
}

TEST(AutoplayBotGame, InterstitialsBetweenLevelsFollowTheRemoteLowestLevelAndCoolDown)
{
    // The check after a completed level looks at the next level's index; the run ends at the
    // fourth completion, before its interstitial.
    struct Case {
        const char* name;
        const char* remote;
        int killPlayerInLevel;
        int interstitials;
    };
    // Four levels give three checks, at next-level indices 1, 2 and 3. A lowest level of 0 lets
    // all three through, and 3 only the last. A cool-down of 9999 leaves just the first. In the
    // fourth case the player dies in level 0, and the rewarded ad watched there holds back all
    // three.
    const Case cases[] = {
        {"after every level", R"("ads_interstitial_min_level": "0", "ads_interstitial_cooldown": "0")", -1, 3},
        {"not below the lowest level", R"("ads_interstitial_min_level": "3", "ads_interstitial_cooldown": "0")", -1, 1},
        {"one per cool-down", R"("ads_interstitial_min_level": "0", "ads_interstitial_cooldown": "9999")", -1, 1},
        {"none for a while after a rewarded ad",
            R"("ads_interstitial_min_level": "0", "ads_interstitial_cooldown": "0", "ads_rewarded_cooldown": "9999")", 0, 0},
        {"switched off", R"("ads_interstitial_disable": "TRUE")", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AutoplayBotGameArm arm;
        arm.killPlayerInLevel = c.killPlayerInLevel;
        // Made anew for each case, so that nothing saved by one, such as the level reached,
        // carries over to the next.
        const Engine::Testing::TempFolder data("pb-autoplay");
        LaunchOptions options = BotRunOptions(data, 4, "ok");
        options.remoteConfigUrl = RemoteSettingsFile(data, c.remote);
        Application application(options);
        application.SetFrameObserver([&arm](Engine::Runtime& runtime) { return arm.OnFrame(runtime); });
        ASSERT_EQ(application.Run(), 0);
        EXPECT_EQ(application.Summary().levelsWon, 4);
        EXPECT_EQ(application.Summary().interstitialsShown, c.interstitials);
    }
}

TEST(AutoplayBotGame, AnAdNetworkThatFailsOrIsSlowNeverLeavesTheGameWaiting)
{
    // All three modes must end alike. The death in the first level makes the game want a rewarded
    // ad that does not come; if it waited for good, the frame limit would end the run short of its
    // two wins.
    for (const char* mode : {"fail", "slow", "nofill"}) {
        SCOPED_TRACE(mode);
        AutoplayBotGameArm arm;
        arm.killPlayerInLevel = 0;
        const Engine::Testing::TempFolder data("pb-autoplay");
        Application application(BotRunOptions(data, 2, mode));
        application.SetFrameObserver([&arm](Engine::Runtime& runtime) { return arm.OnFrame(runtime); });
        ASSERT_EQ(application.Run(), 0);
        EXPECT_EQ(application.Summary().levelsWon, 2) << "the run went on to its end";
        EXPECT_EQ(application.Summary().rewardedShown, 0);
        EXPECT_EQ(application.Summary().levelsLost, 1) << "no ad ready in time, so the death failed the level";
    }
}

TEST(AutoplayBotGame, EveryServiceGetsTheLevelEventsOfARunWithTheirParameters)
{
    AutoplayBotGameArm arm;
    // One death in the only level played gives two starts and two finishes, a loss and then a win,
    // so both kinds of result are checked in a single run.
    arm.killPlayerInLevel = 0;
    const Engine::Testing::TempFolder data("pb-autoplay");
    Application application(BotRunOptions(data, 1));
    application.SetFrameObserver([&arm](Engine::Runtime& runtime) { return arm.OnFrame(runtime); });
    ASSERT_EQ(application.Run(), 0);
    for (const char* service : {"appmetrica", "engine", "facebook"}) {
        SCOPED_TRACE(service);
        std::ifstream file(data / "analytics" / (std::string(service) + ".jsonl"));
        std::vector<std::string> events;
        std::vector<std::string> results;
        // A file that cannot be opened yields no lines, so both lists stay empty and the
        // comparisons after the loop fail.
        for (std::string line; std::getline(file, line);) {
            const nlohmann::json entry = nlohmann::json::parse(line);
            // Must come before the lookups: `entry` is const, and operator[] on a const nlohmann
            // json requires the key to exist.
            if (!entry.contains("event")) {
                continue;
            }
            events.push_back(entry["event"]);
            if (entry["event"] == "level_finish") {
                // Joins result and progress into one string, such as "lose 0" for the death in the
                // first stage, so that a single list comparison checks values and order.
                results.push_back(entry["parameters"]["result"].get<std::string>() + " "
                    + std::to_string(entry["parameters"]["progress"].get<int>()));
                // Counted from 1 in the events, while the level index starts at 0.
                EXPECT_EQ(entry["parameters"]["level_number"], 1);
                EXPECT_EQ(entry["parameters"]["level_type"], "simple");
            }
        }
        EXPECT_EQ(events, (std::vector<std::string>{"app_launch", "level_start", "level_finish", "level_start", "level_finish"}));
        EXPECT_EQ(results, (std::vector<std::string>{"lose 0", "win 100"}));
    }
}

TEST(AutoplayBotGame, TheRatingPromptOpensAfterTheRemoteLevelInPlaceOfAnInterstitial)
{
    AutoplayBotGameArm arm;
    const Engine::Testing::TempFolder data("pb-autoplay");
    LaunchOptions options = BotRunOptions(data, 3, "ok");
    options.remoteConfigUrl = RemoteSettingsFile(data,
        R"("app_rate_us_levels": "[1]", "ads_interstitial_min_level": "0", "ads_interstitial_cooldown": "0")");
    Application application(options);
    bool promptSeen = false;
    application.SetFrameObserver([&](Engine::Runtime& runtime) {
        if (const auto* rating = runtime.GetWorld().FindFirst<UIAppRatingScreen>()) {
            // Latched, because the bot closes the prompt and later frames no longer find it open.
            promptSeen = promptSeen || rating->ScreenState() == EScreenState::OPEN;
        }
        // This observer replaces the usual one, so it must still call the arm; otherwise no throw
        // would kill anything.
        return arm.OnFrame(runtime);
    });
    ASSERT_EQ(application.Run(), 0);
    EXPECT_TRUE(promptSeen);
    EXPECT_EQ(application.Summary().levelsWon, 3) << "the bot closed the prompt and played on";
    // Two completions before the run's end: the prompt took the place of the first one's ad.
    EXPECT_EQ(application.Summary().interstitialsShown, 1);
    std::ifstream file(data / "analytics" / "engine.jsonl");
    int skips = 0;
    for (std::string line; std::getline(file, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line);
        // The event name is tested first, and && keeps entries of other kinds from having their
        // parameters read. Closing the prompt without a rating is logged with a result of 0, and
        // exactly one such entry is expected.
        skips += entry.value("event", "") == "rate_us" && entry["parameters"]["rate_result"] == 0 ? 1 : 0;
    }
    EXPECT_EQ(skips, 1);
}

// Runs twice in one process, so state that outlives an Application, such as a static, would show
// up as a difference. The death in the first level brings the restart into the comparison as well.
TEST(AutoplayBotGame, TheSameSeedPlaysTheSameRunAgainInTheSameProcess)
{
    RunSummary summaries[2];
    int hits[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        AutoplayBotGameArm arm;
        arm.killPlayerInLevel = 0;
        const Engine::Testing::TempFolder data("pb-autoplay");
        Application application(BotRunOptions(data, 2));
        application.SetFrameObserver([&arm](Engine::Runtime& runtime) { return arm.OnFrame(runtime); });
        ASSERT_EQ(application.Run(), 0);
        summaries[i] = application.Summary();
        hits[i] = arm.hits;
    }
    EXPECT_EQ(summaries[0].frames, summaries[1].frames);
    // Compared without a tolerance: a repeated run has to add up the very same time steps.
    EXPECT_EQ(summaries[0].simulatedSeconds, summaries[1].simulatedSeconds);
    EXPECT_EQ(summaries[0].levelsWon, summaries[1].levelsWon);
    EXPECT_EQ(summaries[0].levelsLost, summaries[1].levelsLost);
    EXPECT_EQ(summaries[0].deaths, summaries[1].deaths);
    EXPECT_EQ(hits[0], hits[1]);
}

TEST(AutoplayBotGame, LowerSkillsTapOffTheirTargetsAndTakeLongerToWin)
{
    struct Played {
        int misses = 0;
        int hits = 0;
        std::int64_t frames = 0;
    };
    // Plays two levels without ads at one skill. It uses EXPECT because gtest's ASSERT macros
    // return void, which does not compile in a lambda that returns a value.
    const auto play = [](EAutoplaySkill skill) {
        AutoplayBotGameArm arm;
        const Engine::Testing::TempFolder data("pb-autoplay");
        Application application(BotRunOptions(data, 2, "nofill", skill));
        application.SetFrameObserver([&arm](Engine::Runtime& runtime) { return arm.OnFrame(runtime); });
        EXPECT_EQ(application.Run(), 0);
        EXPECT_EQ(application.Summary().levelsWon, 2) << static_cast<int>(skill);
        return Played{arm.misses, arm.hits, application.Summary().frames};
    };
    const Played novice = play(EAutoplaySkill::NOVICE);
    const Played casual = play(EAutoplaySkill::CASUAL);
    const Played expert = play(EAutoplaySkill::EXPERT);
    // The seed is the same for all three, so these are comparisons of fixed runs and not of
    // averages. Misses are bounded only for the two ends of the scale; the casual run is placed
    // between them by its frame count.
    EXPECT_EQ(expert.misses, 0);
    EXPECT_GT(novice.misses, 0) << "a newcomer's taps land off the enemy now and then";
    EXPECT_GT(novice.hits, 0);
    EXPECT_GT(novice.frames, casual.frames);
    EXPECT_GT(casual.frames, expert.frames);
}

} // namespace
} // namespace Quillmont::Project::Game::Testing
