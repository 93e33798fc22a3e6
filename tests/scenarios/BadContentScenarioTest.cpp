// Broken content must stop the game with one line naming the file and the field, never a crash.
#include "ProcessRun.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace Quillmont::Testing {
namespace {

using Engine::Testing::TempFolder;

// One case of a damaged game scene: its label, the whole text that replaces Game.json, and the
// part of the error that must appear.
struct BrokenScene {
    const char* name;
    const char* gameScene;
    const char* expected; // what the error line must name
};

// Counts occurrences rather than lines: a needle found twice on one line counts as two. The search
// moves on by one character, so overlapping matches count too, and an error repeated anywhere in
// the log breaks an expectation of 1.
int CountLines(const std::string& text, const std::string& needle)
{
    int count = 0;
    for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
        ++count;
    }
    return count;
}

TEST(BadContentScenario, BrokenGameSceneFailsWithOneLineNamingFileAndField)
{
    // Fields are named by JSON pointer, so /objects/0/name is the name of the first object. In the
    // dangling-reference case the first object is valid and the error must point at index 1. Text
    // that doesn't parse has no field to name, so only the file is expected there.
    const BrokenScene cases[] = {
        {"wrong-type", R"({"type": "Scene", "objects": [{"name": 5}]})", "Game.json: /objects/0/name"},
        {"unknown-component",
            R"({"type": "Scene", "objects": [{"name": "A", "components": [{"type": "NoSuchComponent"}]}]})",
            "Game.json: /objects/0/components/0"},
        {"dangling-reference",
            R"({"type": "Scene", "objects": [{"name": "Ctx", "components": [{"type": "SceneContext"}, {"type": "GlobalInstaller"}]},
               {"template": "No/Such/Template", "name": "B"}]})",
            "Game.json: /objects/1"},
        {"broken-json", R"({"type": "Scene", "objects": [)", "Game.json"},
    };
    for (const BrokenScene& c : cases) {
        const TempFolder dir(std::string("pb-content-") + c.name);
        const auto content = dir / "content";
        // The shipped content is copied whole and only the scene replaced, so the rest of the
        // content can't be the reason for the failure, and the shipped folder itself is never
        // touched.
        std::filesystem::copy(PB_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
        std::ofstream(content / "Scenes" / "Game.json", std::ios::trunc) << c.gameScene;

        const ProcessResult run = RunGame(
            {"--headless", "--frames", "60", "--content-dir", content.string(), "--data-dir", (dir / "data").string()}, dir);
        EXPECT_EQ(run.exitCode, 1) << c.name << "\n" << run.err;
        EXPECT_EQ(CountLines(run.err, c.expected), 1) << c.name << "\n" << run.err;
    }
}

/// A copy of the shipped content with one file's text changed by `spoil`.
struct SpoiledFile {
    // Used as the trace label and, with a fixed set of files, to tell which case failed.
    const char* name;
    const char* file; // under the content folder
    std::function<void(std::string&)> spoil;
    std::vector<std::string> expected; // what the error line must hold, each part
};

// Changes the first occurrence only. When the text is missing, the assertion records a failure and
// returns from this function alone, so the caller goes on with unchanged text. It guards against
// shipped content that has moved on and no longer holds the expected field.
void Replace(std::string& text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

// Each entry breaks a different file, so all of them can be applied to one copy without disturbing
// each other. They cover a value too large for a double (1e400, where the limit is about 1.8e308),
// a syntax error, a missing required field and a reference to an object that isn't there.
std::vector<SpoiledFile> SpoiledFiles()
{
    return {
        {"a number beyond double range", "Characters/Player/PlayerConfig.json",
            [](std::string& text) { Replace(text, "\"moveWalkingSpeed\": 3", "\"moveWalkingSpeed\": 1e400"); },
            {"content/Characters/Player/PlayerConfig.json: /moveWalkingSpeed: broken JSON: number overflow parsing '1e400'"}},
        {"a flipped byte in a location", "Locations/Garden/Location.json",
            [](std::string& text) { text[text.find(':')] ^= 0x01; }, // "type": becomes "type";
            {"content/Locations/Garden/Location.json: /type: broken JSON: parse error"}},
        {"an enemy without the root of its bones", "Levels/Common/Enemies/Tomato.json",
            [](std::string& text) { Replace(text, "\"targetRoot\": \"Character/Body\",", ""); },
            {"content/Levels/Common/Enemies/Tomato.json: /", "/targetRoot: a puppet needs the node that holds its animated bones"}},
        {"an exit point naming nothing", "Levels/Garden/Level_01.json",
            [](std::string& text) { Replace(text, "\"playerExitPoint\": \"Stage_0/PlayerExit\"", "\"playerExitPoint\": \"Stage_0/Nowhere\""); },
            {"content/Levels/Garden/Level_01.json: /children/0/components/0/playerExitPoint: no object at 'Stage_0/Nowhere'"}},
    };
}

/// A fresh copy of the shipped content with `files` spoiled; returns the content folder.
std::filesystem::path SpoiledContent(const std::filesystem::path& dir, const std::vector<SpoiledFile>& files)
{
    const auto content = dir / "content";
    std::filesystem::copy(PB_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    for (const SpoiledFile& file : files) {
        // The file is read whole before it is opened for writing, since opening with trunc empties
        // it. Binary mode keeps the line ends as they were, so the spoiled text is the only
        // difference.
        std::string text = ReadWhole(content / file.file);
        file.spoil(text);
        std::ofstream(content / file.file, std::ios::binary | std::ios::trunc) << text;
    }
    return content;
}

/// Whether one line of `log` holds every part of `expected`, and no other line does.
int LinesHoldingAll(const std::string& log, const std::vector<std::string>& expected)
{
    // Returns the number of matching lines, and callers compare it with 1: 0 means the problem
    // went unreported, 2 that it was reported twice. All parts must share a line, so a file name
    // on one line and its message on the next count as 0.
    int count = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        bool all = true;
        for (const std::string& part : expected) {
            all = all && line.find(part) != std::string::npos;
        }
        count += all ? 1 : 0;
    }
    return count;
}

TEST(BadContentScenario, ContentTheGameWouldLoadIsCheckedBeforePlayAndStopsTheStart)
{
    for (const SpoiledFile& spoiled : SpoiledFiles()) {
        SCOPED_TRACE(spoiled.name);
        const TempFolder dir("pb-spoiled-content");
        const auto content = SpoiledContent(dir, {spoiled});
        // Enough frames and the bot to play, so a start that wrongly got through would print a
        // summary and fail the last check of this loop.
        const ProcessResult run = RunGame({"--headless", "--autoplay", "--frames", "6000", "--content-dir", content.string(), "--data-dir",
                                              (dir / "data").string()},
            dir);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_EQ(LinesHoldingAll(run.err, spoiled.expected), 1) << run.err;
        EXPECT_EQ(run.out.find("simulatedSeconds"), std::string::npos) << "no frame was played";
    }
}

TEST(BadContentScenario, EveryProblemIsListedAtOnceInTheWindowToo)
{
    const TempFolder dir("pb-spoiled-content-all");
    // All the spoiled files go into one copy. Each problem must then show up in the same run,
    // which fails if the check stops at the first one it meets.
    const auto content = SpoiledContent(dir, SpoiledFiles());
    // The check comes before the window opens, so this needs no display.
    for (const bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "window");
        std::vector<std::string> arguments{"--frames", "60", "--content-dir", content.string(), "--data-dir", (dir / "data").string()};
        if (headless) {
            // The flag is the only difference between the two runs; both must refuse the same
            // content in the same way.
            arguments.insert(arguments.begin(), "--headless");
        }
        const ProcessResult run = RunGame(arguments, dir);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        for (const SpoiledFile& spoiled : SpoiledFiles()) {
            EXPECT_EQ(LinesHoldingAll(run.err, spoiled.expected), 1) << spoiled.name << "\n" << run.err;
        }
        EXPECT_NE(run.err.find("content errors in"), std::string::npos) << run.err;
    }
}

TEST(BadContentScenario, ADeveloperLevelIsCheckedWithTheRunThatPlaysIt)
{
    const TempFolder dir("pb-spoiled-dev-level");
    // An empty list gives an unspoiled copy, so the level written below is the only broken file in
    // it.
    const auto content = SpoiledContent(dir, {});
    // A level no location lists, whose first stage could never be left: only a run of
    // --dev-level loads it.
    std::string level = ReadWhole(content / "Levels" / "Garden" / "Level_01.json");
    // The comma goes with the field, which keeps the JSON valid. The error is then about the
    // missing exit point and not about syntax.
    Replace(level, "\"playerExitPoint\": \"Stage_0/PlayerExit\",", "");
    // An output stream creates the file but not its folder, so Levels/Dev has to exist in the
    // shipped content.
    std::ofstream(content / "Levels" / "Dev" / "Spoiled.json", std::ios::trunc) << level;
    const std::vector<std::string> common{"--headless", "--frames", "30", "--content-dir", content.string(), "--data-dir", (dir / "data").string()};

    // The control run: the same content folder without the flag must start normally, which ties
    // the failure below to --dev-level alone.
    const ProcessResult normal = RunGame(common, dir);
    EXPECT_EQ(normal.exitCode, 0) << "a normal run does not load it\n" << normal.err;

    std::vector<std::string> developer = common;
    developer.insert(developer.end(), {"--dev-level", "Levels/Dev/Spoiled"});
    const ProcessResult run = RunGame(developer, dir);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(CountLines(run.err, "content/Levels/Dev/Spoiled.json: /children/0/components/0/playerExitPoint: a stage needs the point "
                                  "the player walks to when it is cleared"),
        1)
        << run.err;
}

} // namespace
} // namespace Quillmont::Testing
