#include "CommandLineParse.h"
#include "app/shell/LaunchOptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Quillmont::Project::Game {
namespace {

using Quillmont::Testing::ParseArguments;

TEST(AutoplayFlags, AutoplayAndALevelCountAreReadAloneOrTogether)
{
    struct Case {
        std::vector<std::string> arguments;
        bool autoplay;
        std::optional<int> levels;
    };
    const std::vector<Case> cases = {
        {{}, false, std::nullopt},
        {{"--autoplay"}, true, std::nullopt},
        {{"--levels", "3"}, false, 3},
        {{"--headless", "--autoplay", "--levels", "10", "--seed", "1"}, true, 10},
        {{"--levels=1", "--autoplay"}, true, 1},
    };
    for (const Case& c : cases) {
        const CommandLineResult result = ParseArguments(c.arguments);
        ASSERT_TRUE(result.options.has_value()) << ::testing::PrintToString(c.arguments);
        EXPECT_EQ(result.options->autoplay, c.autoplay) << ::testing::PrintToString(c.arguments);
        EXPECT_EQ(result.options->levels, c.levels) << ::testing::PrintToString(c.arguments);
    }
}

TEST(AutoplayFlags, ALevelCountThatIsNotAPositiveWholeNumberIsRefusedWithExitTwo)
{
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"--levels", "0"}, {"--levels", "-1"}, {"--levels", "ten"}, {"--levels", "2.5"}, {"--levels"},
             {"--levels", "99999999999"}}) {
        const CommandLineResult result = ParseArguments(arguments);
        EXPECT_FALSE(result.options.has_value()) << ::testing::PrintToString(arguments);
        EXPECT_EQ(result.exitCode, 2) << ::testing::PrintToString(arguments);
    }
}

} // namespace
} // namespace Quillmont::Project::Game
