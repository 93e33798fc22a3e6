/*
 * Checks how the bot's flags are read from a command line. Each test feeds argument lists to
 * ParseArguments and looks at the result: accepted lists must carry options with the expected
 * values, refused ones no options and exit code 2.
 */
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
    // The two flags are independent: a level count alone does not switch the bot on. Order does
    // not matter, and `--levels=1` reads like `--levels 1`.
    const std::vector<Case> cases = {
        {{}, false, std::nullopt},
        {{"--autoplay"}, true, std::nullopt},
        {{"--levels", "3"}, false, 3},
        {{"--headless", "--autoplay", "--levels", "10", "--seed", "1"}, true, 10},
        {{"--levels=1", "--autoplay"}, true, 1},
    };
    for (const Case& c : cases) {
        const CommandLineResult result = ParseArguments(c.arguments);
        // ASSERT, because the next lines dereference the options.
        ASSERT_TRUE(result.options.has_value()) << ::testing::PrintToString(c.arguments);
        EXPECT_EQ(result.options->autoplay, c.autoplay) << ::testing::PrintToString(c.arguments);
        EXPECT_EQ(result.options->levels, c.levels) << ::testing::PrintToString(c.arguments);
    }
}

TEST(AutoplayFlags, ALevelCountThatIsNotAPositiveWholeNumberIsRefusedWithExitTwo)
{
    // Covers zero, a negative, a word, a fraction, a missing value and a number too large for a
    // 32-bit int.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"--levels", "0"}, {"--levels", "-1"}, {"--levels", "ten"}, {"--levels", "2.5"}, {"--levels"},
             {"--levels", "99999999999"}}) {
        const CommandLineResult result = ParseArguments(arguments);
        EXPECT_FALSE(result.options.has_value()) << ::testing::PrintToString(arguments);
        EXPECT_EQ(result.exitCode, 2) << ::testing::PrintToString(arguments);
    }
}

TEST(AutoplayFlags, ASkillIsReadByNameOnlyWithTheBotAndTheExpertIsTheDefault)
{
    struct Case {
        std::vector<std::string> arguments;
        std::optional<EAutoplaySkill> skill; // none: refused with exit code 2
    };
    // Names are matched by case, so "Novice" is refused, as are an empty name and a missing one. A
    // valid skill without `--autoplay` is refused too, while `--autoplay` may come after it.
    const std::vector<Case> cases = {
        {{"--autoplay"}, EAutoplaySkill::EXPERT},
        {{"--autoplay", "--autoplay-skill", "novice"}, EAutoplaySkill::NOVICE},
        {{"--autoplay-skill=casual", "--autoplay"}, EAutoplaySkill::CASUAL},
        {{"--autoplay", "--autoplay-skill", "expert"}, EAutoplaySkill::EXPERT},
        {{"--autoplay", "--autoplay-skill", "Novice"}, std::nullopt},
        {{"--autoplay", "--autoplay-skill", ""}, std::nullopt},
        {{"--autoplay", "--autoplay-skill"}, std::nullopt},
        {{"--autoplay-skill", "novice"}, std::nullopt},
    };
    for (const Case& c : cases) {
        const CommandLineResult result = ParseArguments(c.arguments);
        if (c.skill) {
            ASSERT_TRUE(result.options.has_value()) << ::testing::PrintToString(c.arguments) << result.message;
            EXPECT_EQ(result.options->autoplaySkill, *c.skill) << ::testing::PrintToString(c.arguments);
        } else {
            EXPECT_FALSE(result.options.has_value()) << ::testing::PrintToString(c.arguments);
            EXPECT_EQ(result.exitCode, 2) << ::testing::PrintToString(c.arguments);
            // "--autoplay" is also the start of "--autoplay-skill", so a message naming either
            // flag passes.
            EXPECT_NE(result.message.find("--autoplay"), std::string::npos) << result.message;
        }
    }
    const CommandLineResult wrong = ParseArguments({"--autoplay", "--autoplay-skill", "pro"});
    // Only the first line is compared. With no line break, find returns npos and substr keeps the
    // whole message.
    EXPECT_EQ(wrong.message.substr(0, wrong.message.find('\n')),
        "pulpblitz: --autoplay-skill 'pro': expected novice, casual or expert");
}

} // namespace
} // namespace Quillmont::Project::Game
