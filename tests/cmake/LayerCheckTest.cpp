/*
 * Runs the CMake layer check as a separate process on small made-up source trees and judges it by
 * its exit code and error output. CheckLayers writes the files and starts the script for both
 * tests. The parameterised test puts one include in one file and expects either silence or an
 * exact complaint, and the last test checks that several offences are all reported in a single
 * run.
 */
#include "ProcessRun.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace Quillmont::Testing {
namespace {

using Engine::Testing::TempFolder;

/// One source file of a scratch checkout and what the layer check must say about it.
struct IncludeCase {
    // Serves as the test's name and as part of the scratch folder's name, so it must be unique and
    // hold only letters and digits.
    const char* name;
    const char* file;     ///< path under the scratch checkout
    const char* include;  ///< the include line, on the file's third line
    bool allowed;
};

// The included files are never created, so the verdict has to come from the paths alone. Relative
// ones count by where they lead: from src/game/levels, "../../ui/controls/Controls.h" is
// src/ui/controls/Controls.h and is refused, while "../controller/Controller.h" from
// src/game/levels/items stays inside game.
const IncludeCase IncludeCases[] = {
    {"CoreReachesIntoTheGame", "src/core/cameras/Rig.cpp", "#include \"game/levels/controller/LevelsController.h\"", false},
    {"UiReachesIntoStartUp", "src/ui/loading/Screen.cpp", "#include \"app/startup/LoadingController.h\"", false},
    {"AGameHeaderReachesIntoTheUi", "src/game/levels/Controller.h", "#include \"ui/screens/level/Screen.h\"", false},
    {"ServicesReachIntoTheGame", "src/services/settings/Sounds.cpp", "#include <game/levels/Level.h>", false},
    {"TheEngineReachesIntoTheSdk", "src/engine/scene/World.h", "#include \"sdk/ads/Ads.h\"", false},
    {"TheSdkReachesIntoCore", "src/sdk/ads/Ads.cpp", "#  include \"core/log/LogManager.h\"", false},
    {"ARelativePathClimbsIntoTheUi", "src/game/levels/Level.cpp", "#include \"../../ui/controls/Controls.h\"", false},
    {"UiShowsTheGame", "src/ui/screens/Screen.cpp", "#include \"game/levels/controller/LevelsController.h\"", true},
    {"AppComposesEverything", "src/app/installers/Installer.cpp", "#include \"ui/installers/GameUISceneInstaller.h\"", true},
    {"TheGameUsesServicesAndCore", "src/game/levels/Level.cpp", "#include \"services/settings/Sounds.h\"", true},
    {"ALayerUsesItself", "src/core/log/Log.cpp", "#include \"core/log/Log.h\"", true},
    {"ALibraryIsNoLayer", "src/engine/render/Device.cpp", "#include <glm/glm.hpp>", true},
    {"TheFilesOwnFolderIsNoLayer", "src/engine/render/Device.cpp", "#include \"Device.h\"", true},
    {"ARelativePathInsideTheLayer", "src/game/levels/items/Item.cpp", "#include \"../controller/Controller.h\"", true},
    {"ToolsMayUseStartUp", "tools/validate-content/main.cpp", "#include \"app/startup/LoadingController.h\"", true},
};

// GoogleTest finds this by argument lookup and uses it to print a case readably in place of its
// raw bytes.
void PrintTo(const IncludeCase& c, std::ostream* os)
{
    *os << c.file << ": " << c.include;
}

/// Writes `files` (path, text) into a fresh scratch checkout and runs the layer check on it.
ProcessResult CheckLayers(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files)
{
    const TempFolder root("pb-layers-" + name);
    for (const auto& [path, text] : files) {
        std::filesystem::create_directories((root / path).parent_path());
        // The stream is a temporary, so the file is flushed and closed by the end of the
        // statement, before the script reads it.
        std::ofstream(root / path) << text;
    }
    // CMake needs the -D definition ahead of -P, or the script would not see the variable.
    return RunProgram(PB_CMAKE_COMMAND, {"-DPB_SOURCE_DIR=" + root.Path().string(), "-P", PB_LAYER_CHECK_SCRIPT}, root / "out");
}

/// The path between the quotes or angle brackets of an include line.
std::string IncludedPath(const std::string& line)
{
    // Expects a well-formed include line: "#include <game/levels/Level.h>" gives
    // "game/levels/Level.h".
    const std::size_t open = line.find_first_of("\"<");
    return line.substr(open + 1, line.find_first_of("\">", open + 1) - open - 1);
}

class LayerCheckTest : public ::testing::TestWithParam<IncludeCase> {};

TEST_P(LayerCheckTest, AnIncludeUpTheLayersFailsNamingTheFileLineAndInclude)
{
    const IncludeCase& c = GetParam();
    const std::string text = std::string("// A scratch file.\n\n") + c.include + "\n";
    const ProcessResult result = CheckLayers(c.name, {{c.file, text}});
    if (c.allowed) {
        EXPECT_EQ(result.exitCode, 0) << result.err;
        // An allowed file must not be mentioned either, which catches a complaint printed without
        // a failing exit code.
        EXPECT_EQ(result.err.find(c.file), std::string::npos) << result.err;
        return;
    }
    const std::string file = c.file;
    // Skips the four characters of "src/" and stops at the next slash: "src/core/cameras/Rig.cpp"
    // gives "core". The row under tools/ is an allowed one and has returned by now.
    const std::string layer = file.substr(4, file.find('/', 4) - 4);
    EXPECT_NE(result.exitCode, 0);
    // The include is quoted as written, so a relative path appears unresolved in the message.
    EXPECT_NE(result.err.find(file + ":3: " + layer + " includes " + IncludedPath(c.include)), std::string::npos)
        << result.err;
}

INSTANTIATE_TEST_SUITE_P(Includes, LayerCheckTest, ::testing::ValuesIn(IncludeCases),
    [](const ::testing::TestParamInfo<IncludeCase>& info) { return std::string(info.param.name); });

TEST(LayerCheckListTest, EveryOffendingIncludeIsListedNotOnlyTheFirst)
{
    const ProcessResult result = CheckLayers("many", {
        {"src/core/a/A.h", "#pragma once\n#include \"engine/x/X.h\"\n#include \"game/b/B.h\"\n"},
        {"src/services/c/C.cpp", "#include \"ui/d/D.h\"\n#include \"app/e/E.h\"\n"},
    });
    EXPECT_NE(result.exitCode, 0);
    for (const char* expected : {"src/core/a/A.h:3: core includes game/b/B.h", "src/services/c/C.cpp:1: services includes ui/d/D.h",
             "src/services/c/C.cpp:2: services includes app/e/E.h"}) {
        EXPECT_NE(result.err.find(expected), std::string::npos) << expected << "\n" << result.err;
    }
    // The include of engine from core is allowed, so it must stay out of the list although its
    // file has an offence one line below.
    EXPECT_EQ(result.err.find("engine/x/X.h"), std::string::npos) << result.err;
}

} // namespace
} // namespace Quillmont::Testing
