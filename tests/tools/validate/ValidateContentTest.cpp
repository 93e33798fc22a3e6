// The content validator run as the build runs it: small broken content folders, one mistake
// each, must each give one line naming the file, the JSON pointer and the reason, and a
// failing exit code; clean content passes with a one-line summary.
#include "TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Quillmont::Tools::ValidateContent::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

// Holds the clean `base` folder and one overlay folder for each mistake. Tests copy from here and
// run the tool on the copy.
const std::filesystem::path Fixtures = std::filesystem::path(PB_TEST_DATA_DIR) / "validate";

// What one run of the validator left behind; the exit code stays -1 unless the process ended
// normally.
struct ToolRun {
    int exitCode = -1;
    std::vector<std::string> lines; // stdout, one entry per line
    std::string err;
};

// A file that cannot be opened reads as empty text, so a run without output shows up as no lines
// rather than as an exception.
std::string ReadWhole(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// GoogleTest makes a new fixture object for each test, so each has its own temporary folder.
// Within one test the content and the captured output are replaced by the next call.
class ValidateContentTest : public ::testing::Test {
protected:

    /// A content folder: the clean base with the files of `cases` laid over it, in order.
    std::filesystem::path MakeContent(const std::vector<std::string>& cases)
    {
        const auto content = _dir / "content";
        // Clears what an earlier case of the same test left, or its mistake would still be there
        // for the next one. On the first call there is nothing to remove.
        std::filesystem::remove_all(content);
        std::filesystem::copy(Fixtures / "base", content, std::filesystem::copy_options::recursive);
        for (const std::string& name : cases) {
            // An overlay replaces files of the base, and without overwrite_existing the copy would
            // throw on the first of them. Where two cases hold the same file, the later one wins
            // whole; contents are not merged.
            std::filesystem::copy(Fixtures / name, content,
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        }
        return content;
    }

    /// Runs the validator on `content` (the arguments are this test's own paths, quoted).
    ToolRun Validate(const std::filesystem::path& content)
    {
        const auto out = _dir / "stdout.txt";
        const auto err = _dir / "stderr.txt";
        // The two streams go to separate files, so that the counted lines are stdout alone. Input
        // from /dev/null keeps the tool from waiting on a terminal.
        const std::string command = std::string("'") + PB_VALIDATE_CONTENT_EXE + "' --content-dir '" + content.string() + "' > '"
            + out.string() + "' 2> '" + err.string() + "' < /dev/null";
        const int status = std::system(command.c_str());
        ToolRun run;
        // std::system gives a wait status and not the exit code, which has to be unpacked. A shell
        // that cannot find the program exits with 127, so a missing tool does not pass for a
        // failed validation, which is 1.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::istringstream text(ReadWhole(out));
        // getline drops the line ends, and a newline at the very end adds no empty entry.
        for (std::string line; std::getline(text, line);) {
            run.lines.push_back(line);
        }
        run.err = ReadWhole(err);
        return run;
    }

private:
    Engine::Testing::TempFolder _dir{"pb_validate_tests"};
};

TEST_F(ValidateContentTest, CleanContentPassesWithAOneLineSummary)
{
    const ToolRun run = Validate(MakeContent({}));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // ElementsAre with one matcher also demands that there is exactly one line.
    EXPECT_THAT(run.lines, ElementsAre(HasSubstr("no errors"))) << run.err;
}

struct BrokenContent {
    const char* fixture;
    const char* line; // the one line expected: file: pointer: reason
};

TEST_F(ValidateContentTest, EachMistakeGivesOneLineNamingFilePointerAndReason)
{
    // Pointers count from zero: /configs/0/configs/1 is the second level of the first location.
    // For repeated ids and names the later entry is the one reported, and the reason points back
    // to the earlier.
    const BrokenContent cases[] = {
        {"dangling-level-path",
            "content/Configs/LocationsConfigs.json: /configs/0/configs/1/assetPath: missing asset 'Levels/Garden/Level_09'"},
        {"dangling-nested-template", "content/Levels/Garden/Level_01.json: /children/0/template: missing asset 'Props/Crate'"},
        {"sky-of-another-kind",
            "content/Configs/Sky/Garden.json: /assetPath: asset 'Levels/Garden/Level_01' is a Template, not a Material"},
        {"unknown-enum", "content/Configs/LocationsConfigs.json: /configs/0/configs/0/levelType: unknown ELevelType 'BOSS'"},
        {"wrong-type", "content/Configs/GameConfigs.json: /levelsChangeDelay: expected a number, got string"},
        {"duplicate-level-id",
            "content/Configs/LocationsConfigs.json: /configs/0/configs/1/id: level id 4 is already the id of configs/0 in this location"},
        {"duplicate-location-id", "content/Configs/LocationsConfigs.json: /configs/1/id: location id 0 is already the id of configs/0"},
        {"duplicate-location-name",
            "content/Configs/LocationsConfigs.json: /configs/1/name: location name 'Garden' is already used by configs/0 (names key "
            "the saved progress)"},
        {"duplicate-dictionary-key",
            "content/Levels/Garden/Level_02.json: /components/0/spritesDictionary/1: duplicate key '1': only its last value is used"},
        {"empty-locations",
            "content/Configs/LocationsConfigs.json: /configs: there are no locations, so no level index can be mapped to a level"},
        {"no-levels",
            "content/Configs/LocationsConfigs.json: /configs: no location holds a level, so no level index can be mapped to a level"},
        {"negative-enemy-tuning",
            "content/Levels/Garden/Level_02.json: /children/0/components/0/damage: must be 0 or more; keeping 1"},
        {"effect-without-template",
            "content/Configs/EffectsItemsConfigs.json: /configsDictionary/HIT_DEFAULT/assetPath: names no template"},
        {"effect-template-without-item",
            "content/Configs/EffectsItemsConfigs.json: /configsDictionary/HIT_DEFAULT/assetPath: 'Effects/Plain' has no effect item "
            "on its root"},
        {"ramp-without-length", "content/Bodies/Frozen.json: /components/0/speed: the ramp must last more than 0 seconds"},
        {"level-by-path",
            "content/Configs/LocationsConfigs.json: /configs/0/configs/1: level configurations are written inline, as objects, not "
            "as asset paths ('Configs/Levels/Garden 2')"},
    };
    // Content is built anew for each case, so exactly one line is expected each time. The trace
    // names the fixture, and EXPECT lets the remaining cases run after a failure.
    for (const BrokenContent& c : cases) {
        SCOPED_TRACE(c.fixture);
        const ToolRun run = Validate(MakeContent({c.fixture}));
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_THAT(run.lines, ElementsAre(c.line)) << run.err;
    }
}

TEST_F(ValidateContentTest, EveryMistakeIsReportedInOneRun)
{
    // The three mistakes are reported in three different files, which matters because a later
    // overlay replaces a file whole and could hide an earlier mistake in it.
    const ToolRun run = Validate(MakeContent({"wrong-type", "unknown-enum", "dangling-nested-template"}));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.lines,
        UnorderedElementsAre("content/Configs/GameConfigs.json: /levelsChangeDelay: expected a number, got string",
            "content/Configs/LocationsConfigs.json: /configs/0/configs/0/levelType: unknown ELevelType 'BOSS'",
            "content/Levels/Garden/Level_01.json: /children/0/template: missing asset 'Props/Crate'"));
    // The total goes to stderr, so it is not among the lines matched above, which may come in any
    // order.
    EXPECT_THAT(run.err, HasSubstr("3 errors"));
}

TEST_F(ValidateContentTest, AMissingContentFolderFails)
{
    // MakeContent is left out so that the folder does not exist; this must fail with one line and
    // not pass as content with nothing wrong in it.
    const ToolRun run = Validate("/nonexistent/pb-content");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.lines, ElementsAre(HasSubstr("no such content folder")));
}

} // namespace
} // namespace Quillmont::Tools::ValidateContent::Testing
