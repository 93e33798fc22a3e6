// The game binary around the level loop: progress kept over process restarts, the developer
// level flag, and a broken level in a fixture content folder.
#include "../game/gameloop/GameLoopFixture.h"
#include "ProcessRun.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Quillmont::Testing {
namespace {

using Engine::Testing::TempFolder;

namespace fs = std::filesystem;
using PulpBlitz::Game::UILevelCompleteScreen;
using PulpBlitz::Game::UILevelInfoScreen;
using PulpBlitz::Game::Testing::GameProbe;
using PulpBlitz::Game::Testing::GameScript;

// The start of a log line, with the index left off. Tests append a number to look for one level,
// or use it bare to count selections of any level.
constexpr const char* LevelSelected = "LevelsController -> SetLevelConfig -> levelIndex = ";

/// Enough frames to boot, show the level screen and wait out the level change delay.
const std::vector<std::string> BootArguments = {"--headless", "--frames", "300", "--log-level", "debug"};

// The first list is taken by value, so the shared boot arguments stay as they are for the next
// caller.
std::vector<std::string> With(std::vector<std::string> arguments, const std::vector<std::string>& more)
{
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

int Count(const std::string& text, const std::string& needle)
{
    int count = 0;
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
        ++count;
    }
    return count;
}

TEST(GameLoopScenario, ProgressWonInOneRunIsWhereTheNextTwoProcessesStart)
{
    const TempFolder dir("pb-progress-restart");
    const fs::path data = dir / "data";
    {
        // The first half plays inside the test process, in its own block, so that the script and
        // the run are gone before the game binary opens the same data folder.
        GameScript script;
        // Clears every active stage without aiming or throwing, so the level loop moves forward on
        // its own. The scripted steps below only handle the screens around it.
        script.Always([](GameProbe& game) {
            if (game.StageActive() && game.AliveEnemies() > 0) {
                game.KillStageEnemies();
            }
        });
        script.Always([](GameProbe& game) { game.SkipSkinUnlockScreen(); });
        for (int level = 0; level < 2; ++level) {
            // The tap waits until the level is ready, has the expected index and is no longer
            // covered by the info screen. Checking the index keeps a step for level 1 from acting
            // while level 0 is still in place.
            script.Then("level ready", [level](GameProbe& game) {
                return game.LevelReady() && game.LevelIndex() == level && game.IsClosed<UILevelInfoScreen>();
            }, [](GameProbe& game) { game.Tap(); });
            script.Then("complete", [](GameProbe& game) { return game.LevelCompleteContinueShown(); },
                [](GameProbe& game) { game.TapButton("LevelCompleteScreen", PulpBlitz::Game::LevelScreenButtons::CompleteContinue); });
        }
        // This step has no action. It holds the run open until index 2 is selected, so the game
        // isn't stopped on the second level's complete screen.
        script.Then("third level selected", [](GameProbe& game) { return game.LevelIndex() == 2; });
        // The limit is 60 * 120 = 7200 frames, two simulated minutes. A script that hangs ends
        // there, and the assertion below names the step it was waiting for.
        const auto run = PulpBlitz::Game::Testing::PlayGame(PulpBlitz::Game::Testing::HeadlessOptions(data, 60 * 120), script);
        ASSERT_TRUE(run.finished) << "stuck waiting for: " << run.waitingFor;
    }
    // Two processes in a row: the first plays nothing to its end, so the second starts at the
    // same level.
    for (int runIndex = 0; runIndex < 2; ++runIndex) {
        // Both processes use the data folder of the scripted run, while each has its own working
        // folder for the run itself.
        const ProcessResult run = RunGame(With(BootArguments, {"--data-dir", data.string()}), dir / std::to_string(runIndex));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The two counts work together: one selection of index 2, and one selection in total. A
        // start at level 0 followed by a jump to 2 would pass the first check and fail the second.
        EXPECT_EQ(Count(run.err, std::string(LevelSelected) + "2"), 1) << "run " << runIndex;
        EXPECT_EQ(Count(run.err, LevelSelected), 1) << "run " << runIndex;
        EXPECT_NE(run.err.find("LevelsController -> SetLevelItem -> levelIndex = 2"), std::string::npos) << "run " << runIndex;
    }
}

TEST(GameLoopScenario, TheDeveloperLevelFlagPlaysThatLevelInTheDeveloperScene)
{
    const TempFolder dir("pb-dev-level");
    // The path is accepted with and without its extension, and both forms must lead to the same
    // result.
    for (const std::string path : {"Levels/Kitchen/Level_03", "Levels/Kitchen/Level_03.json"}) {
        const ProcessResult run = RunGame(With(BootArguments, {"--data-dir", (dir / "data").string(), "--dev-level", path}), dir);
        ASSERT_EQ(run.exitCode, 0) << path << "\n" << run.err;
        EXPECT_NE(run.err.find("SceneManager -> Loaded -> buildIndex = 3 path = Scenes/DevGame"), std::string::npos) << path;
        // This can't match the developer scene by accident, because "path = Scenes/DevGame"
        // doesn't contain "path = Scenes/Game".
        EXPECT_EQ(run.err.find("path = Scenes/Game"), std::string::npos) << path;
        EXPECT_EQ(Count(run.err, "DevLevelsController -> LoadNextLevelItem"), 1) << path;
        // The index is 0 although the file is Level_03: the flag picks a level by path, not by its
        // place in the shipped order.
        EXPECT_NE(run.err.find("LevelsController -> SetLevelItem -> levelIndex = 0"), std::string::npos) << path;
    }
}

TEST(GameLoopScenario, TheDeveloperLevelFlagRefusesPathsOutsideTheContentOrWithoutAFile)
{
    const TempFolder dir("pb-dev-level-refused");
    // The second path begins inside the content folder, but its two steps up lead out again: one
    // returns from Levels to the content root, the next goes above it. A check of the first path
    // segment alone would miss it.
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {"../CMakeLists.txt", "leaves the content folder"},
        {"Levels/../../README.md", "leaves the content folder"},
        {"/etc/hostname", "relative to it"},
        {"Levels/Garden/NoSuchLevel", "no such file"},
        {"", "the path is empty"},
    };
    for (const auto& c : cases) {
        const ProcessResult run = RunGame({"--headless", "--frames", "10", "--dev-level", c.path}, dir);
        // A refused flag exits with 2, like a wrong level count, while broken content exits with
        // 1.
        EXPECT_EQ(run.exitCode, 2) << c.path;
        // The path is quoted in the message, so the empty one can still be seen, as --dev-level
        // '': followed by the reason.
        EXPECT_NE(run.err.find("--dev-level '" + c.path + "': "), std::string::npos) << c.path << "\n" << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.path << "\n" << run.err;
        EXPECT_EQ(run.out.find("simulatedSeconds"), std::string::npos) << "the game never started: " << c.path;
    }
}

TEST(GameLoopScenario, ABrokenLevelInAFixtureContentFolderIsNamedAndStopsTheStart)
{
    // The game's own handling of a level that breaks once it runs is in BrokenLevelsTest.
    const TempFolder dir("pb-content-broken-level");
    const fs::path content = dir / "content";
    fs::copy(PB_CONTENT_DIR, content, fs::copy_options::recursive);
    std::ofstream(content / "Levels" / "Garden" / "Level_01.json", std::ios::trunc) << "{ not json";

    const ProcessResult run = RunGame(
        {"--headless", "--frames", "600", "--content-dir", content.string(), "--data-dir", (dir / "data").string()}, dir);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(Count(run.err, "content/Levels/Garden/Level_01.json: broken JSON: parse error at line 1"), 1) << run.err;
    EXPECT_EQ(run.out.find("simulatedSeconds"), std::string::npos) << "no level was played";
}

} // namespace
} // namespace Quillmont::Testing
