// The sound and vibration switches across restarts of the real game, read from its log and its
// preference file.
#include "ProcessRun.h"
#include "TempFolder.h"

#include "engine/prefs/KeyValueStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Quillmont::Testing {
namespace {

using Engine::Testing::TempFolder;

/// The text after the last occurrence of `marker` up to the end of its line, or "" when absent.
std::string LastValueAfter(const std::string& log, const std::string& marker)
{
    const std::size_t at = log.rfind(marker);
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t start = at + marker.size();
    return log.substr(start, log.find('\n', start) - start);
}

ProcessResult Boot(const std::filesystem::path& dir)
{
    return RunGame({"--headless", "--frames", "120", "--data-dir", (dir / "data").string(), "--log-level", "debug"}, dir);
}

void ExpectBothControllersCameUp(const ProcessResult& run, const std::string& value)
{
    EXPECT_NE(run.err.find("SettingsController -> LoadSettings -> isVibrationEnable = " + value + ", isSoundsEnable = " + value),
        std::string::npos)
        << run.err;
    EXPECT_EQ(LastValueAfter(run.err, "SoundsController -> SetSoundsEnable -> value = "), value);
    EXPECT_EQ(LastValueAfter(run.err, "VibrationController -> OnVibrationEnable -> value = "), value);
}

TEST(SettingsScenario, BothSwitchesSwitchedOffSurviveARestart)
{
    const TempFolder dir("pb-settings-off");
    {
        // What the top bar's toggles leave behind once a player switched both off.
        Engine::KeyValueStore prefs(dir / "data");
        prefs.SetInt("settings_sounds_enable", 0);
        prefs.SetInt("settings_vibration_enable", 0);
        ASSERT_TRUE(prefs.Save());
    }
    for (int run = 0; run < 2; ++run) {
        const ProcessResult result = Boot(dir);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        ExpectBothControllersCameUp(result, "False");
        const Engine::KeyValueStore after(dir / "data");
        EXPECT_EQ(after.GetInt("settings_sounds_enable", -1), 0) << "run " << run;
        EXPECT_EQ(after.GetInt("settings_vibration_enable", -1), 0) << "run " << run;
    }
}

TEST(SettingsScenario, AFreshInstallStartsWithBothOnAndStoresNoSwitch)
{
    const TempFolder dir("pb-settings-fresh");
    for (int run = 0; run < 2; ++run) {
        const ProcessResult result = Boot(dir);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        ExpectBothControllersCameUp(result, "True");
        const Engine::KeyValueStore after(dir / "data");
        EXPECT_FALSE(after.HasKey("settings_sounds_enable")) << "loading never writes a switch";
        EXPECT_FALSE(after.HasKey("settings_vibration_enable"));
    }
}

} // namespace
} // namespace Quillmont::Testing
