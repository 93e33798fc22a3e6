// The top bar's sound and vibration switches in the real game, played headless: switched off
// through the settings toggle, each stays off when the game is started again.
#include "../../game/gameloop/GameLoopFixture.h"

#include "services/settings/SettingsController.h"
#include "ui/topbar/UIGameTopBarSettingsButtonsPanel.h"

#include <gtest/gtest.h>

#include <ostream>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// A rumble motor that accepts everything, so the vibration switch shows in a headless run.
class SilentMotor final : public Engine::Haptics::IDevice {
public:
    bool Rumble(float, std::uint32_t) override { return true; }
    std::string Name() const override { return "silent motor"; }
};

// One row per switch: the name used in test output, the button's path under the TopBar object, and
// the settings getter that tells whether it is on. A further switch needs only another row.
struct SwitchCase {
    const char* name;
    std::string_view button;
    bool (SettingsController::*enabled)() const;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const SwitchCase& switchCase, std::ostream* out) { *out << switchCase.name; }

const SwitchCase SwitchCases[] = {
    {"Sounds", "Bar/Settings/Buttons/Sounds", &SettingsController::IsSoundsEnable},
    {"Vibration", "Bar/Settings/Buttons/Vibration", &SettingsController::IsVibrationEnable},
};

class SettingsRestartTest : public ::testing::TestWithParam<SwitchCase> {
protected:
    bool Enabled() const
    {
        // With no controller alive the switch counts as on, so a wait for "off" cannot end before
        // the settings exist.
        const SettingsController* settings = SettingsController::Instance();
        return settings == nullptr || (settings->*GetParam().enabled)();
    }

    // Builds the path of a button's look, for example "Bar/Settings/Buttons/Sounds/On".
    std::string Part(std::string_view state) const { return std::string(GetParam().button) + "/" + std::string(state); }

    Project::Game::LaunchOptions Options(const std::filesystem::path& dataDir) const
    {
        Project::Game::LaunchOptions options = HeadlessOptions(dataDir, 60 * 30);
        // This is a factory, so every game started with these options can make its own motor.
        options.hapticDevice = [] { return std::make_unique<SilentMotor>(); };
        return options;
    }
};

/// Opens the settings before the first level, then runs `check` with the buttons shown.
void OpenSettings(GameScript& script, GameScript::Action check)
{
    // A step waits until its condition holds and then runs its action. The tap waits for the level
    // info screen to close and for input to be idle.
    script.Then("level ready", [](GameProbe& game) {
        return game.LevelReady() && game.IsClosed<UILevelInfoScreen>() && game.InputIdle();
    }, [](GameProbe& game) { EXPECT_TRUE(game.TapButton("TopBar", "Bar/Settings/Toggle")); });
    script.Then("settings open", [](GameProbe& game) {
        // The panel may not be found yet, hence the null check. Waiting for OPEN, not OPENING,
        // means `check` sees the buttons once the panel has finished opening.
        const auto* buttons = game.Find<UIGameTopBarSettingsButtonsPanel>();
        return game.InputIdle() && buttons != nullptr && buttons->ScreenState() == EScreenState::OPEN;
    }, std::move(check));
}

TEST_P(SettingsRestartTest, ASwitchTurnedOffInTheTopBarStaysOffAfterARestart)
{
    const Engine::Testing::TempFolder folder("pb-settings-restart");
    // Both runs use this folder, and it is all that carries the setting from the first to the
    // second.
    const std::filesystem::path dataDir = folder / "data";

    GameScript first;
    OpenSettings(first, [this](GameProbe& game) {
        EXPECT_TRUE(Enabled()) << "a fresh install has it on";
        const Engine::SceneObject* button = game.FindObject("TopBar", std::string(GetParam().button));
        // Leaves only this lambda. The tap is then skipped, and the next step waits for a change
        // that does not come.
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->ActiveInHierarchy()) << "the device supports it, so its button shows";
        EXPECT_TRUE(game.FindObject("TopBar", Part("On"))->ActiveSelf());
        EXPECT_TRUE(game.TapButton("TopBar", GetParam().button));
    });
    // Has no action; it holds the script until the tap has taken effect.
    first.Then("switched off", [this](GameProbe& game) { return game.InputIdle() && !Enabled(); });
    GameRunResult result = PlayGame(Options(dataDir), first);
    // Stops here on failure, as a restart proves nothing unless the switch was turned off first.
    ASSERT_TRUE(result.finished) << "waiting for: " << result.waitingFor;

    GameScript second;
    // Nothing is tapped apart from the settings toggle, so an off state here can only come from
    // what was stored.
    OpenSettings(second, [this](GameProbe& game) {
        EXPECT_FALSE(Enabled());
        EXPECT_FALSE(game.FindObject("TopBar", Part("On"))->ActiveSelf());
        EXPECT_TRUE(game.FindObject("TopBar", Part("Off"))->ActiveSelf()) << "the button shows it off";
    });
    result = PlayGame(Options(dataDir), second);
    EXPECT_TRUE(result.finished) << "waiting for: " << result.waitingFor;
}

// The row's name ends the test name, so names must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Switches, SettingsRestartTest, ::testing::ValuesIn(SwitchCases),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
