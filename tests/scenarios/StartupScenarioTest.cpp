// Boots the real game headless and checks what a person reading its log would see.
#include "ProcessRun.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace Quillmont::Testing {
namespace {

using Engine::Testing::TempFolder;

// Collects the number after each progress marker, in log order. The result is empty when the
// marker does not occur.
std::vector<float> ProgressValues(const std::string& log)
{
    std::vector<float> values;
    const std::string marker = "LoadingController -> OnProgress -> progress = ";
    for (std::size_t at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1)) {
        // Sixteen characters are enough to hold the number, and `std::stof` stops at the first
        // character that cannot belong to it: "0.5\nScene" gives 0.5. A marker with no number
        // after it makes `std::stof` throw, which fails the test.
        values.push_back(std::stof(log.substr(at + marker.size(), 16)));
    }
    return values;
}

TEST(StartupScenario, HeadlessRunPassesTheThreeScenesInOrderAndReportsProgressToOne)
{
    const TempFolder dir("pb-startup");
    const ProcessResult run = RunGame({"--headless", "--frames", "300", "--data-dir", (dir / "data").string(), "--log-level", "debug"}, dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    EXPECT_NE(run.err.find("AppInfoReader -> PrintData: \ngenuine = "), std::string::npos);
    EXPECT_NE(run.err.find("targetFrameRate = 60"), std::string::npos);
    // `find` returns the first match, so these are the positions of the first load of each scene,
    // and comparing positions compares the order of loading.
    const std::size_t scene0 = run.err.find("SceneManager -> Loaded -> buildIndex = 0");
    const std::size_t scene1 = run.err.find("SceneManager -> Loaded -> buildIndex = 1");
    const std::size_t scene2 = run.err.find("SceneManager -> Loaded -> buildIndex = 2");
    ASSERT_NE(scene0, std::string::npos);
    ASSERT_NE(scene1, std::string::npos);
    ASSERT_NE(scene2, std::string::npos);
    EXPECT_LT(scene0, scene1);
    EXPECT_LT(scene1, scene2);

    // Everything logged before the scene with index 1 loaded. Cutting here needs `scene1` to be a
    // real position, which the assertions above ensure.
    const std::string beforeLoading = run.err.substr(0, scene1);
    EXPECT_TRUE(ProgressValues(beforeLoading).empty()) << "the initialisation scene reports no progress";
    const std::vector<float> progress = ProgressValues(run.err);
    ASSERT_FALSE(progress.empty());
    // Each report is compared with the one before it, so the loop starts at 1. Equal neighbours
    // pass: 0, 0.5, 0.5, 1 is accepted, while 0.5 followed by 0.4 fails at report 1.
    for (std::size_t i = 1; i < progress.size(); ++i) {
        EXPECT_GE(progress[i], progress[i - 1]) << "progress went down at report " << i;
    }
    EXPECT_EQ(progress.back(), 1.0f);

    const nlohmann::json summary = nlohmann::json::parse(run.out);
    EXPECT_EQ(summary["frames"], 300);
    // 300 frames at 60 a second make 5 simulated seconds; the tolerance of 0.05 is three frames.
    EXPECT_NEAR(summary["simulatedSeconds"].get<double>(), 300.0 / 60.0, 0.05);
}

TEST(StartupScenario, ByDefaultTheConsoleShowsWarningsAndTheSummaryWhileTheLogFileKeepsEveryLine)
{
    const TempFolder dir("pb-quiet-console");
    const auto data = dir / "data";
    // No `--log-level` is passed here, unlike in the test above, so this run shows the default
    // split between console and file.
    const ProcessResult run = RunGame({"--headless", "--frames", "60", "--data-dir", data.string()}, dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "") << "a run without trouble prints nothing on the console";
    EXPECT_EQ(nlohmann::json::parse(run.out)["frames"], 60);

    const std::string log = ReadWhole(data / "logs" / "pulpblitz.log");
    EXPECT_NE(log.find("AppInfoReader -> PrintData: "), std::string::npos) << log.substr(0, 2000);
    EXPECT_NE(log.find("SceneManager -> Loaded -> buildIndex = 2"), std::string::npos);
    // "levelsWon" is a key of the JSON summary, which goes to standard output, so finding it in
    // the file would mean the summary had been logged as well.
    EXPECT_EQ(log.find("levelsWon"), std::string::npos) << "the summary is not a log line";
}

TEST(StartupScenario, ALogFileThatCannotBeWrittenIsNamedOnTheConsoleAndTheGamePlaysOn)
{
    const TempFolder dir("pb-log-file-blocked");
    const auto data = dir / "data";
    // The data folder must exist first, because opening an `std::ofstream` does not create parent
    // folders.
    std::filesystem::create_directories(data);
    // A regular file now holds the name "logs", so no folder of that name can be made and the log
    // file has no place to go. The temporary stream closes at the end of the statement, before the
    // game starts.
    std::ofstream(data / "logs") << "a file where the log folder would be";
    const ProcessResult run = RunGame({"--headless", "--frames", "30", "--data-dir", data.string()}, dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Cannot write the log file '" + (data / "logs" / "pulpblitz.log").string() + "'"), std::string::npos)
        << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["frames"], 30);
}

TEST(StartupScenario, ASigtermDuringStartUpStillEndsTheRunCleanlyWithItsSummary)
{
    // The log file is made first thing in a run, before any content is read: from then on a
    // quit request must be honoured at the end of start-up, not kill the process.
    struct Case {
        const char* name;
        std::chrono::milliseconds after; // from the moment the log file exists
    };
    const Case cases[] = {
        {"before-anything-loads", std::chrono::milliseconds(0)},
        {"while-the-scenes-load", std::chrono::milliseconds(20)},
    };
    // Far more frames than the run can play before the signal arrives, so a summary with fewer
    // frames shows that the signal ended it and not the limit.
    constexpr int FrameLimit = 1000000;
    for (const Case& c : cases) {
        const TempFolder dir(std::string("pb-sigterm-") + c.name);
        const auto data = dir / "data";
        const RunningGame game = StartGame(
            {"--headless", "--autoplay", "--frames", std::to_string(FrameLimit), "--data-dir", data.string()}, dir);
        // This must hold before `kill`: a pid of 0 or below addresses a whole group of processes,
        // which could include the test itself.
        ASSERT_GT(game.pid, 0);
        const auto logFile = data / "logs" / "pulpblitz.log";
        std::error_code error;
        // Polls in short steps so that the signal lands close to the moment the log file appears.
        // `HasEnded` gets the loop out if the game exits before making the file, and the
        // `error_code` overload keeps a failed lookup from throwing.
        while (!std::filesystem::exists(logFile, error) && !HasEnded(game)) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        std::this_thread::sleep_for(c.after);
        ::kill(game.pid, SIGTERM);
        // Exit code and output are read only after the signal has been sent; without it the game
        // would go on towards its million frames.
        const ProcessResult run = FinishGame(game);

        ASSERT_EQ(run.exitCode, 0) << c.name << "\n" << run.err;
        const nlohmann::json summary = nlohmann::json::parse(run.out);
        EXPECT_LT(summary["frames"].get<int>(), FrameLimit) << c.name;
        // Autoplay is on, so a level won would mean the game had played on well past start-up.
        EXPECT_EQ(summary["levelsWon"], 0) << c.name;
    }
}

TEST(StartupScenario, WrongFlagsPrintTheUsageAndExitTwo)
{
    const TempFolder dir("pb-flags");
    const std::vector<std::vector<std::string>> cases = {
        {"--no-such-flag"},
        {"--frames", "many"},
        {"--window", "450by975"},
        {"--window", "10x10"},
        {"--log-level", "loud"},
        {"--safe-area", "40"},
        {"--screenshot", "shot.png"},
    };
    // Each list is a complete command line. Exit code 2 and the usage text on standard error must
    // come together, and the first argument labels a failing case.
    for (const auto& arguments : cases) {
        const ProcessResult run = RunGame(arguments, dir);
        EXPECT_EQ(run.exitCode, 2) << arguments.front();
        EXPECT_NE(run.err.find("Usage:"), std::string::npos) << arguments.front();
    }
}

} // namespace
} // namespace Quillmont::Testing
