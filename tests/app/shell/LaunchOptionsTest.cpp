// The command line as a hostile user types it: every value the game cannot run with is refused
// with exit code 2, one line naming the flag, the value and what it must be, and the usage.
#include "CommandLineParse.h"
#include "ProcessRun.h"
#include "TempFolder.h"
#include "app/shell/LaunchOptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace Quillmont::Project::Game {
namespace {

using Quillmont::Testing::ParseArguments;

// Goes through GoogleTest's printer, which puts quotes around the strings, so a failing row shows
// an empty value or the leading space in " 5" that plain joining would lose.
std::string Quoted(const std::vector<std::string>& arguments)
{
    return ::testing::PrintToString(arguments);
}

TEST(LaunchOptions, MalformedAndOutOfRangeValuesAreRefusedNamingTheFlagAndWhatItMustBe)
{
    const Engine::Testing::TempFolder dir("pb-launch-options");
    const std::string emptyFolder = (dir / "empty").string();
    std::filesystem::create_directories(emptyFolder);
    // This path is named but never created, so it gives the "no such folder" refusal. The folder
    // made above exists without a ProjectContext.json and gives the other one.
    const std::string missingFolder = (dir / "missing").string();
    struct Case {
        std::vector<std::string> arguments;
        std::string expected; // the refusal line, after "pulpblitz: "
    };
    // A row carries one bad value, and any other flag in it has a usable one. The split between
    // the groups is deliberate: "+1" and " 5" are malformed, while "-1" reads as a number and
    // fails on range. Numbers too big for 64 bits must also be reported as out of range:
    // 18446744073709551616 is 2^64, one past the largest seed, and 9223372036854775808 is 2^63,
    // one past the most frames. A sign in a pair, as in "-5,3" or "-450x975", counts as the wrong
    // shape.
    const std::vector<Case> cases = {
        // Malformed: not what the flag reads at all.
        {{"--frames", "1e3"}, "--frames '1e3': expected a whole number"},
        {{"--frames", " 5"}, "--frames ' 5': expected a whole number"},
        {{"--frames", "0x10"}, "--frames '0x10': expected a whole number"},
        {{"--seed", ""}, "--seed '': expected a whole number"},
        {{"--seed", "+1"}, "--seed '+1': expected a whole number"},
        {{"--levels", "2.5"}, "--levels '2.5': expected a whole number"},
        {{"--at", "nan", "--screenshot", "shot.png"}, "--at 'nan': expected a finite number of seconds"},
        {{"--at", "inf", "--screenshot", "shot.png"}, "--at 'inf': expected a finite number of seconds"},
        {{"--at", "soon", "--screenshot", "shot.png"}, "--at 'soon': expected a finite number of seconds"},
        {{"--window", "450by975"}, "--window '450by975': expected WxH"},
        {{"--safe-area", "40"}, "--safe-area '40': expected T,B"},
        {{"--safe-area", "-5,3"}, "--safe-area '-5,3': expected T,B"},
        {{"--window", "-450x975"}, "--window '-450x975': expected WxH"},
        {{"--screenshot", "", "--at", "1"}, "--screenshot '': expected a file name, got an empty value"},
        {{"--data-dir", ""}, "--data-dir '': expected a folder, got an empty value"},
        {{"--profile", ""}, "--profile '': expected a file name, got an empty value"},
        {{"--content-dir", ""}, "--content-dir '': expected a folder, got an empty value"},
        {{"--remote-config", "ftp://example.org/settings.json"},
            "--remote-config 'ftp://example.org/settings.json': expected an http://, https:// or file:// address"},
        {{"--remote-config", "settings.json"}, "--remote-config 'settings.json': expected an http://, https:// or file:// address"},
        {{"--remote-config", "https://"}, "--remote-config 'https://': the address names nothing after https://"},
        // Out of range: a number, but not one the game can run with.
        {{"--frames", "99999999999999999999"}, "--frames '99999999999999999999': must be 0 to 9223372036854775807"},
        {{"--frames", "9223372036854775808"}, "--frames '9223372036854775808': must be 0 to 9223372036854775807"},
        {{"--frames", "-1"}, "--frames '-1': must be 0 to 9223372036854775807"},
        {{"--seed", "-1"}, "--seed '-1': must be 0 to 18446744073709551615"},
        {{"--seed", "18446744073709551616"}, "--seed '18446744073709551616': must be 0 to 18446744073709551615"},
        {{"--levels", "0"}, "--levels '0': must be 1 to 2147483647"},
        {{"--levels", "2147483648"}, "--levels '2147483648': must be 1 to 2147483647"},
        {{"--at", "-0.5", "--screenshot", "shot.png"}, "--at '-0.5': must be 0 or more"},
        {{"--window", "16384x16384"}, "--window '16384x16384': each side must be 100 to 4096 pixels"},
        {{"--window", "4097x975"}, "--window '4097x975': each side must be 100 to 4096 pixels"},
        {{"--window", "450x99"}, "--window '450x99': each side must be 100 to 4096 pixels"},
        // Folders that cannot be the content.
        {{"--content-dir", missingFolder}, "--content-dir '" + missingFolder + "': no such folder"},
        {{"--content-dir", emptyFolder},
            "--content-dir '" + emptyFolder + "': not a content folder (it has no ProjectContext.json)"},
    };
    // The checks are EXPECTs, so one wrong row does not hide the rows after it, and the arguments
    // are printed to tell which row failed.
    for (const Case& c : cases) {
        const CommandLineResult result = ParseArguments(c.arguments);
        EXPECT_FALSE(result.options.has_value()) << Quoted(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << Quoted(c.arguments);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test: the message has to open with the refusal line, and whatever follows it is
        // left to the next check.
        EXPECT_EQ(result.message.rfind("pulpblitz: " + c.expected, 0), 0u) << Quoted(c.arguments) << "\n" << result.message;
        EXPECT_NE(result.message.find("Usage:"), std::string::npos) << Quoted(c.arguments);
    }
}

// The counterpart of the refusals above: values that sit exactly on a limit must parse and arrive
// unchanged. The largest accepted level count is 2147483647, where the refused row has 2147483648.
TEST(LaunchOptions, TheEdgesOfEachRangeAreTaken)
{
    struct Case {
        std::vector<std::string> arguments;
        // Looks at just the fields its row is about, so a new option with its own default does not
        // disturb the existing rows.
        std::function<bool(const LaunchOptions&)> holds;
        const char* what;
    };
    // One window row covers two limits, the widest side (4096) with the shortest (100). The
    // upper-case HTTPS row shows that the scheme is matched without regard to case and that the
    // address is handed back as typed. The rows with no arguments pin the defaults, among them a
    // remote address that points at a local file.
    const std::vector<Case> cases = {
        {{"--frames", "0"}, [](const LaunchOptions& o) { return o.frames == 0; }, "no frames"},
        {{"--frames", "9223372036854775807"},
            [](const LaunchOptions& o) { return o.frames == std::numeric_limits<std::int64_t>::max(); }, "the most frames"},
        {{"--seed", "0"}, [](const LaunchOptions& o) { return o.seed == 0u; }, "seed 0"},
        {{"--seed", "18446744073709551615"},
            [](const LaunchOptions& o) { return o.seed == std::numeric_limits<std::uint64_t>::max(); }, "the largest seed"},
        {{"--levels", "2147483647"}, [](const LaunchOptions& o) { return o.levels == 2147483647; }, "the most levels"},
        {{"--window", "4096x100"},
            [](const LaunchOptions& o) { return o.windowWidth == 4096 && o.windowHeight == 100; }, "the window's edges"},
        {{"--at", "0", "--screenshot", "shot.png"},
            [](const LaunchOptions& o) { return o.screenshotAtSeconds == 0.0 && o.screenshotFile == "shot.png"; },
            "a screenshot of the first frame"},
        {{"--at", "2.5", "--screenshot", "shot.png"}, [](const LaunchOptions& o) { return o.screenshotAtSeconds == 2.5; },
            "a fractional time"},
        {{"--content-dir", PB_CONTENT_DIR}, [](const LaunchOptions& o) { return o.contentDirectory == PB_CONTENT_DIR; },
            "the shipped content"},
        {{"--data-dir", "saves"}, [](const LaunchOptions& o) { return o.dataDirectory == "saves"; }, "a data folder"},
        {{"--remote-config", "HTTPS://example.org/s.json"},
            [](const LaunchOptions& o) { return RemoteConfigUrlOf(o) == "HTTPS://example.org/s.json"; }, "a remote address"},
        {{"--ads", "slow"}, [](const LaunchOptions& o) { return o.adsMode == "slow"; }, "slow ads"},
        {{}, [](const LaunchOptions& o) { return RemoteConfigUrlOf(o).rfind("file:///", 0) == 0 && o.adsMode == "ok"; },
            "remote settings from the bundled file, ads that fill"},
        {{}, [](const LaunchOptions& o) { return !o.frames && o.seed == 0u && o.dataDirectory.empty(); }, "the defaults"},
    };
    for (const Case& c : cases) {
        const CommandLineResult result = ParseArguments(c.arguments);
        // This has to be an ASSERT because the next line dereferences the options. The first
        // refused row therefore ends the test, and the parser's message says why.
        ASSERT_TRUE(result.options.has_value()) << c.what << "\n" << result.message;
        EXPECT_TRUE(c.holds(*result.options)) << c.what;
        // An accepted command line leaves the message empty, so text in it means there is
        // something to show instead of a game to run.
        EXPECT_TRUE(result.message.empty()) << c.what;
    }
}

TEST(LaunchOptions, ReadingTheCommandLinePrintsNothingAndHandsTheTextBack)
{
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // Both parses run while the two streams are captured, one for each way of ending without
    // options: a request for help and an unknown flag.
    const CommandLineResult help = ParseArguments({"--help"});
    const CommandLineResult wrong = ParseArguments({"--no-such-flag"});
    // Fetching the captured text also ends the capture. It is done ahead of the other expectations
    // so that their failure reports reach the console.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    EXPECT_EQ(help.exitCode, 0);
    // Help yields no options either, so a caller cannot take missing options for an error. The
    // exit code tells the two apart: 0 for help, 2 for a refusal.
    EXPECT_FALSE(help.options.has_value());
    EXPECT_NE(help.message.find("Usage:"), std::string::npos);
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_NE(wrong.message.find("--no-such-flag"), std::string::npos) << wrong.message;
}

} // namespace
} // namespace Quillmont::Project::Game

namespace Quillmont::Project::Game {
namespace {

// A space becomes %20 and '#' becomes %23, while the slashes stay as separators. Left as it is,
// the '#' would begin the address's fragment and cut the path off after "pulp blitz".
TEST(LaunchOptions, TheBundledRemoteSettingsAddressEscapesWhatAFileAddressCannotHoldInItsPath)
{
    // The options are filled in by hand instead of parsed, so the content folder need not exist on
    // the machine running the test.
    LaunchOptions options;
    options.contentDirectory = "/games/pulp blitz#2";
    EXPECT_EQ(RemoteConfigUrlOf(options), "file:///games/pulp%20blitz%232/Configs/RemoteConfigDefault.json");
}

} // namespace
} // namespace Quillmont::Project::Game
