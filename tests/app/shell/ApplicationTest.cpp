// The application run in-process, as benchmarks and tests host it: stdout stays theirs.
#include "TempFolder.h"

#include "app/shell/Application.h"
#include "app/shell/RunSummary.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace Quillmont::Project::Game {
namespace {

// A short run without a window that keeps its data under the test's own folder, so it neither
// reads nor changes a player's saved data. Logging is off; tests that look at the console raise
// the level themselves.
LaunchOptions HeadlessOptions(const std::filesystem::path& dir)
{
    LaunchOptions options;
    options.headless = true;
    options.frames = 30;
    options.dataDirectory = (dir / "data").string();
    options.logLevel = "off";
    return options;
}

TEST(Application, AHeadlessRunInProcessPrintsNothingOnStdoutAndHandsItsSummaryBack)
{
    // Declared before the application, so it is destroyed after it and the data folder outlives
    // the run.
    const Engine::Testing::TempFolder dir("pb-application-stdout");
    Application application(HeadlessOptions(dir));
    ::testing::internal::CaptureStdout();
    const int exitCode = application.Run();
    // The capture is ended before the first assertion, because a failing ASSERT returns at once
    // and would leave stdout captured for the tests that follow.
    const std::string printed = ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(exitCode, 0);
    EXPECT_EQ(printed, "") << "a benchmark's JSON on stdout must stay parseable";
    ASSERT_TRUE(application.HasSummary());
    EXPECT_EQ(application.Summary().frames, 30);
}

TEST(Application, ARunThatCannotStartSaysWhyWithoutPromisingToGoOnAndHasNoSummary)
{
    const Engine::Testing::TempFolder dir("pb-application-no-start");
    std::filesystem::create_directories(dir / "empty-content");
    LaunchOptions options = HeadlessOptions(dir);
    // The folder exists but is empty, so the run fails on the first file it needs rather than on
    // the folder.
    options.contentDirectory = (dir / "empty-content").string();
    // Errors must be let through here, since the reason for the failure is read from stderr.
    options.logLevel = "error";
    Application application(options);
    ::testing::internal::CaptureStderr();
    const int exitCode = application.Run();
    const std::string console = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(exitCode, 1);
    EXPECT_NE(console.find("Layers.json: cannot be read"), std::string::npos) << console;
    EXPECT_EQ(console.find("using the default"), std::string::npos) << "the run stops, it does not go on: " << console;
    EXPECT_FALSE(application.HasSummary()) << "nothing was played, so nothing is printed";
}

TEST(Application, AProfiledRunWritesEveryFrameAndEverySystemItRan)
{
    const Engine::Testing::TempFolder dir("pb-application-profile");
    LaunchOptions options = HeadlessOptions(dir);
    options.profileFile = (dir / "profile.json").string();
    Application application(options);
    ASSERT_EQ(application.Run(), 0);
    // Opened only after Run has returned, as the profile is read back as one complete JSON
    // document.
    std::ifstream in(options.profileFile);
    ASSERT_TRUE(in) << "no profile written";
    const nlohmann::json profile = nlohmann::json::parse(in);
    EXPECT_EQ(profile["frames"], application.Summary().frames);
    EXPECT_EQ(profile["headless"], true);
    const double p50 = profile["frameMs"]["p50"].get<double>();
    EXPECT_GT(p50, 0.0);
    // Percentiles of the same frames can only rise, so p50 <= p99 <= max holds whatever the
    // machine's speed; no fixed times are expected.
    EXPECT_LE(p50, profile["frameMs"]["p99"].get<double>());
    EXPECT_LE(profile["frameMs"]["p99"].get<double>(), profile["frameMs"]["max"].get<double>());
    for (const char* system : {"physics", "ragdolls", "animation", "tweens", "ui", "render", "audio", "assetLoads", "scripts"}) {
        // Must be an ASSERT: the profile is const, and indexing a const JSON object by a key it
        // lacks is undefined, so the reads below rely on this check.
        ASSERT_TRUE(profile["systems"].contains(system)) << system;
    }
    // The loading scene and the game scene load content and step the world.
    EXPECT_GT(profile["systems"]["physics"]["totalMs"].get<double>(), 0.0);
    EXPECT_GT(profile["systems"]["scripts"]["totalMs"].get<double>(), 0.0);
}

TEST(Application, AProfileThatCannotBeWrittenFailsTheRun)
{
    const Engine::Testing::TempFolder dir("pb-application-profile-unwritable");
    LaunchOptions options = HeadlessOptions(dir);
    options.frames = 2;
    // The parent folder is never created, so the file cannot be opened. Two frames are enough, as
    // the outcome hangs on the write.
    options.profileFile = (dir / "no-such-folder" / "profile.json").string();
    options.logLevel = "error";
    Application application(options);
    ::testing::internal::CaptureStderr();
    const int exitCode = application.Run();
    const std::string console = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(exitCode, 1) << "a profile asked for and lost is not a success";
    EXPECT_NE(console.find("Cannot write the profile"), std::string::npos) << console;
}

TEST(RunSummary, IsOneLineOfJsonWithEveryCount)
{
    // Filled by position, so the order of the fields matters. The values all differ, which means
    // two swapped fields or keys would show.
    const RunSummary summary{10, 2, 3, 12660, 210.98334433697164, 0.5, 4, 5, 6};
    const std::string line = ToJson(summary);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const nlohmann::json json = nlohmann::json::parse(line);
    EXPECT_EQ(json["levelsWon"], 10);
    EXPECT_EQ(json["levelsLost"], 2);
    EXPECT_EQ(json["deaths"], 3);
    EXPECT_EQ(json["frames"], 12660);
    // Compared exactly: 17 significant digits are enough to bring any double back unchanged, and
    // fewer could lose the last bits.
    EXPECT_EQ(json["simulatedSeconds"].get<double>(), 210.98334433697164) << "printed to the last digit";
    EXPECT_EQ(json["wallSeconds"].get<double>(), 0.5);
    EXPECT_EQ(json["hostagesLost"], 4);
    EXPECT_EQ(json["interstitialsShown"], 5);
    EXPECT_EQ(json["rewardedShown"], 6);
    // Catches a key added to the JSON without a check here.
    EXPECT_EQ(json.size(), 9u);
}

} // namespace
} // namespace Quillmont::Project::Game
