// Broken content must stop the game with one line naming the file and the field, never a crash.
#include "ProcessRun.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Quillmont::Testing {
namespace {

using Engine::Testing::TempFolder;

struct BrokenScene {
    const char* name;
    const char* gameScene;
    const char* expected; // what the error line must name
};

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
        std::filesystem::copy(PB_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
        std::ofstream(content / "Scenes" / "Game.json", std::ios::trunc) << c.gameScene;

        const ProcessResult run = RunGame(
            {"--headless", "--frames", "60", "--content-dir", content.string(), "--data-dir", (dir / "data").string()}, dir);
        EXPECT_EQ(run.exitCode, 1) << c.name << "\n" << run.err;
        EXPECT_EQ(CountLines(run.err, c.expected), 1) << c.name << "\n" << run.err;
    }
}

} // namespace
} // namespace Quillmont::Testing
