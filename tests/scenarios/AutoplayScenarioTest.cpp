// The autoplay bot playing the real game binary headless: ten levels won through its own taps,
// the same summary again from the same seed, and the flags that steer it.
#include "ProcessRun.h"
#include "ShippedLevels.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Quillmont::Testing {
namespace {

using Engine::Testing::TempFolder;

/// The summary line a headless run prints last on stdout, without its wall time (the only
/// part that may differ between two runs of the same seed).
nlohmann::json AutoplaySummary(const ProcessResult& run)
{
    // Trailing newlines are skipped first, so for "log\n{...}\n" the end is the closing brace and
    // the start is the newline after "log". With a single line there is no earlier newline, and
    // parsing begins at 0.
    const std::size_t end = run.out.find_last_not_of("\n");
    const std::size_t start = run.out.find_last_of('\n', end);
    nlohmann::json summary = nlohmann::json::parse(run.out.substr(start == std::string::npos ? 0 : start + 1));
    // An EXPECT, because an ASSERT can't be used in a function that returns a value. It also makes
    // sure that the erase below removes something real.
    EXPECT_TRUE(summary.contains("wallSeconds"));
    summary.erase("wallSeconds");
    return summary;
}

/// Ten levels at under a minute and a half each, with room to spare.
constexpr int TenLevelsSimulatedSeconds = 900;

TEST(AutoplayScenario, TheBotWinsTenLevelsAndTheSameSeedPlaysTheSameRun)
{
    const TempFolder dir("pb-autoplay-ten");
    // The frame limit is 900 * 60 = 54000, at 60 frames to a simulated second. It is only a
    // backstop: the run should end earlier, at its tenth won level.
    const std::vector<std::string> arguments = {"--headless", "--autoplay", "--levels", "10", "--seed", "1", "--frames",
        std::to_string(TenLevelsSimulatedSeconds * 60)};
    nlohmann::json first;
    for (int runIndex = 0; runIndex < 2; ++runIndex) {
        std::vector<std::string> run = arguments;
        // Each run gets its own data folder. Progress is kept there, so a shared folder would let
        // the second run start from the levels the first one won, and the summaries would differ.
        run.insert(run.end(), {"--data-dir", (dir / ("data" + std::to_string(runIndex))).string()});
        const ProcessResult result = RunGame(run, dir / std::to_string(runIndex));
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const nlohmann::json summary = AutoplaySummary(result);
        // The first run is checked against fixed limits, the second only against the first.
        // Equality of the whole summary carries those limits over to it.
        if (runIndex == 0) {
            first = summary;
            EXPECT_EQ(summary["levelsWon"], 10) << summary.dump();
            EXPECT_LT(summary["simulatedSeconds"].get<double>(), TenLevelsSimulatedSeconds) << summary.dump();
            EXPECT_LT(summary["frames"].get<int>(), TenLevelsSimulatedSeconds * 60) << "stopped by --levels";
        } else {
            EXPECT_EQ(summary, first);
        }
    }
}

TEST(AutoplayScenario, TheBotClearsEveryShippedLevelWithoutLosingAHostage)
{
    const int levels = ShippedLevelsCount();
    const TempFolder dir("pb-autoplay-all");
    // The limit grows with the number of levels: 90 simulated seconds each at 60 frames a second,
    // so 10 levels would get 54000 frames. The level count comes from the shipped content, so a
    // new level is covered without a change here.
    const ProcessResult result = RunGame({"--headless", "--autoplay", "--levels", std::to_string(levels), "--seed", "1",
                                             "--frames", std::to_string(levels * 90 * 60), "--data-dir", (dir / "data").string()},
        dir);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const nlohmann::json summary = AutoplaySummary(result);
    EXPECT_EQ(summary["levelsWon"], levels) << summary.dump();
    EXPECT_EQ(summary["levelsLost"], 0) << summary.dump();
    EXPECT_EQ(summary["hostagesLost"], 0) << summary.dump();
}

TEST(AutoplayScenario, TwoRunsOfOneSeedAgreeFrameForFrame)
{
    // Short of winning anything: the bot starts levels and throws; everything it and the game
    // do must repeat.
    const TempFolder dir("pb-autoplay-repeat");
    std::vector<nlohmann::json> summaries;
    std::vector<std::string> logs;
    for (int runIndex = 0; runIndex < 2; ++runIndex) {
        // 1800 frames are 30 simulated seconds. The debug log level is asked for because the
        // comparison below reads the bot's taps from the log on stderr.
        const ProcessResult result = RunGame({"--headless", "--autoplay", "--seed", "5", "--frames", "1800", "--log-level",
                                                 "debug", "--data-dir", (dir / ("data" + std::to_string(runIndex))).string()},
            dir / std::to_string(runIndex));
        ASSERT_EQ(result.exitCode, 0) << result.err;
        summaries.push_back(AutoplaySummary(result));
        logs.push_back(result.err);
    }
    EXPECT_EQ(summaries[0], summaries[1]);
    EXPECT_EQ(summaries[0]["frames"], 1800);
    // Collects each tap from its marker to the end of the line. Whatever precedes the marker on
    // that line is left out, so it can't make two equal runs look different.
    const auto taps = [](const std::string& log) {
        std::vector<std::string> lines;
        for (std::size_t at = log.find("AutoplayBot -> "); at != std::string::npos; at = log.find("AutoplayBot -> ", at + 1)) {
            // On a last line without a newline, find returns npos and the length becomes huge;
            // substr cuts it to the end of the log.
            lines.push_back(log.substr(at, log.find('\n', at) - at));
        }
        return lines;
    };
    const std::vector<std::string> firstTaps = taps(logs[0]);
    // Two empty lists would also be equal, so the comparison below means something only once a tap
    // is known to exist.
    EXPECT_FALSE(firstTaps.empty()) << "the bot tapped to start the first level";
    EXPECT_EQ(firstTaps, taps(logs[1])) << "the same taps at the same points";
}

TEST(AutoplayScenario, LevelsWithoutTheBotEndsOnlyByFrames)
{
    const TempFolder dir("pb-levels-no-bot");
    // The --autoplay flag is left out on purpose: --levels 1 is then a goal nobody works towards,
    // and the 240 frames end the run.
    const ProcessResult run = RunGame({"--headless", "--levels", "1", "--frames", "240", "--data-dir", (dir / "data").string()}, dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json summary = AutoplaySummary(run);
    EXPECT_EQ(summary["frames"], 240) << "nobody taps, so no level is won before the frame limit";
    EXPECT_EQ(summary["levelsWon"], 0);
    EXPECT_EQ(summary["levelsLost"], 0);
    EXPECT_EQ(summary["deaths"], 0);
}

TEST(AutoplayScenario, AWrongLevelCountPrintsTheUsageAndExitsTwo)
{
    const TempFolder dir("pb-levels-flag");
    // Zero, a negative number, a word and a fraction: only whole numbers from 1 up are meant to
    // pass as a count.
    for (const std::string value : {"0", "-2", "ten", "1.5"}) {
        const ProcessResult run = RunGame({"--headless", "--autoplay", "--levels", value}, dir);
        EXPECT_EQ(run.exitCode, 2) << value;
        EXPECT_NE(run.err.find("Usage:"), std::string::npos) << value;
        EXPECT_EQ(run.out.find("levelsWon"), std::string::npos) << "the game never started: " << value;
    }
}

TEST(AutoplayScenario, TheExpertSkillIsTheDefaultBotAndANoviceNeedsLonger)
{
    const TempFolder dir("pb-autoplay-skill");
    const auto play = [&dir](const std::vector<std::string>& skill) {
        // The data folder is named after the skill arguments, "data0" with none and "data2expert"
        // or "data2novice" with two, so no run inherits the progress of another.
        std::vector<std::string> arguments = {"--headless", "--autoplay", "--levels", "2", "--seed", "4", "--frames", "36000",
            "--data-dir", (dir / ("data" + std::to_string(skill.size()) + (skill.empty() ? "" : skill.back()))).string()};
        arguments.insert(arguments.end(), skill.begin(), skill.end());
        const ProcessResult run = RunGame(arguments, dir);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return AutoplaySummary(run);
    };
    const nlohmann::json byDefault = play({});
    // The seed is the same in all runs, so naming the default skill must give an identical
    // summary, not just a similar one.
    EXPECT_EQ(play({"--autoplay-skill", "expert"}), byDefault);
    const nlohmann::json novice = play({"--autoplay-skill", "novice"});
    EXPECT_EQ(novice["levelsWon"], 2) << novice.dump();
    EXPECT_GT(novice["simulatedSeconds"].get<double>(), byDefault["simulatedSeconds"].get<double>()) << novice.dump();
}

} // namespace
} // namespace Quillmont::Testing
