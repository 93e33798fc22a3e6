// Knife kills in the real game, headless: read from its debug log.

#include "ProcessRun.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace Quillmont::Testing {
namespace {

using Engine::Testing::TempFolder;

// Counts occurrences of `line` as plain text anywhere in the log, so a fragment of a log line
// matches too, and zero means it was not printed.
int TimesLogged(const std::string& log, const std::string& line)
{
    int count = 0;
    // Searching again from `at + 1` steps past the match just counted; resuming at `at` would find
    // the same one forever.
    for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) {
        ++count;
    }
    return count;
}

TEST(SlicingScenario, KnifeKillsCutTheEnemiesBodiesAfterOneWarmUpCut)
{
    const TempFolder dir("pb-slicing");
    const ProcessResult run = RunGame({"--headless", "--autoplay", "--seed", "1", "--frames", "1500", "--log-level", "debug",
                                          "--data-dir", (dir / "data").string()},
        dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The newline at the end of the pattern keeps the longer "Initialize -> OnComplete" line out
    // of this count; that one is counted separately below.
    EXPECT_EQ(TimesLogged(run.err, "CharacterSlicerInitializer -> Initialize\n"), 1) << "one warm-up cut a process";
    EXPECT_EQ(TimesLogged(run.err, "CharacterSlicerInitializer -> Initialize -> OnComplete"), 1);
    EXPECT_EQ(TimesLogged(run.err, "Not sliced"), 0);
    EXPECT_GE(TimesLogged(run.err, "SliceableBodyPuppetCharacterItem -> SliceByPlane -> sliceIndex = "), 1)
        << "a knife kill cut a slicing body";
}

} // namespace
} // namespace Quillmont::Testing
