// The top bar's sound switch in the real game, played headless: switched off through the
// settings toggle, it stays off when the game is started again.
#include "../../game/gameloop/GameLoopFixture.h"

#include "services/settings/SettingsController.h"
#include "ui/topbar/UIGameTopBarSettingsButtonsPanel.h"

#include <gtest/gtest.h>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

constexpr std::string_view Sounds = "Bar/Settings/Buttons/Sounds";

bool SoundsEnabled()
{
    const SettingsController* settings = SettingsController::Instance();
    return settings == nullptr || settings->IsSoundsEnable();
}

/// Opens the settings before the first level, then runs `check` with the buttons shown.
void OpenSettings(GameScript& script, GameScript::Action check)
{
    script.Then("level ready", [](GameProbe& game) {
        return game.LevelReady() && game.IsClosed<UILevelInfoScreen>() && game.InputIdle();
    }, [](GameProbe& game) { EXPECT_TRUE(game.TapButton("TopBar", "Bar/Settings/Toggle")); });
    script.Then("settings open", [](GameProbe& game) {
        const auto* buttons = game.Find<UIGameTopBarSettingsButtonsPanel>();
        return game.InputIdle() && buttons != nullptr && buttons->ScreenState() == EScreenState::OPEN;
    }, std::move(check));
}

TEST(SettingsRestartTest, SoundSwitchedOffInTheTopBarStaysOffAfterARestart)
{
    const Engine::Testing::TempFolder folder("pb-settings-restart");
    const std::filesystem::path dataDir = folder / "data";

    GameScript first;
    OpenSettings(first, [](GameProbe& game) {
        EXPECT_TRUE(SoundsEnabled()) << "a fresh install plays sounds";
        EXPECT_TRUE(game.FindObject("TopBar", std::string(Sounds) + "/On")->ActiveSelf());
        EXPECT_TRUE(game.TapButton("TopBar", Sounds));
    });
    first.Then("switched off", [](GameProbe& game) { return game.InputIdle() && !SoundsEnabled(); });
    GameRunResult result = PlayGame(HeadlessOptions(dataDir, 60 * 30), first);
    ASSERT_TRUE(result.finished) << "waiting for: " << result.waitingFor;

    GameScript second;
    OpenSettings(second, [](GameProbe& game) {
        EXPECT_FALSE(SoundsEnabled());
        EXPECT_FALSE(game.FindObject("TopBar", std::string(Sounds) + "/On")->ActiveSelf());
        EXPECT_TRUE(game.FindObject("TopBar", std::string(Sounds) + "/Off")->ActiveSelf()) << "the button shows it off";
    });
    result = PlayGame(HeadlessOptions(dataDir, 60 * 30), second);
    EXPECT_TRUE(result.finished) << "waiting for: " << result.waitingFor;
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
