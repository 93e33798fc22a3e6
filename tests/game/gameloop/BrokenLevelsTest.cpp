// Level assets that go missing or stop parsing once the game is running (the content check
// before play passed), in a copy of the real content: the game says so, names the asset, moves
// on and never saves progress for a level that was not played. With every level broken it
// stops on the level screen instead of retrying for ever.
#include "GameLoopFixture.h"
#include "ShippedLevels.h"

#include "engine/ui/Text.h"
#include "game/levels/game/MessageTexts.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

namespace fs = std::filesystem;

// Start of the log line for a level that failed to load. With an index and a path appended it
// picks out one level; on its own it counts all the failures of a run.
constexpr const char* FailureLine = "GameController -> OnLevelItemLoadFailed -> levelIndex = ";

class BrokenLevelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::copy(PB_CONTENT_DIR, _content, fs::copy_options::recursive);
    }
    void Break(const std::string& asset) const
    {
        std::ofstream(_content / (asset + ".json"), std::ios::trunc) << R"({"type": "Template", "children": [)";
    }
    void Remove(const std::string& asset) const { fs::remove(_content / (asset + ".json")); }
    /// A first script step that runs `spoil` at the end of the first frame: after the check
    /// before play, long before the first level loads.
    static void AfterTheStart(GameScript& script, std::function<void()> spoil)
    {
        script.Then("the first frame", [](GameProbe&) { return true; }, [spoil = std::move(spoil)](GameProbe&) { spoil(); });
    }
    [[nodiscard]] Project::Game::LaunchOptions Options(std::int64_t frames) const
    {
        Project::Game::LaunchOptions options = HeadlessOptions(_dataDir, frames);
        options.contentDirectory = _content.string();
        return options;
    }

    Engine::Testing::TempFolder _folder{"pb-broken-levels"};
    fs::path _content = _folder / "content";
    fs::path _dataDir = _folder / "data";
};

// Needs a visible pop-up with exactly this text; an object or component that cannot be found
// counts as no, so it may be asked at any moment of the run.
bool PopupSays(const GameProbe& game, std::string_view text)
{
    // The game's pop-up, not the one inside the failed screen.
    Engine::SceneObject* object = game.FindObject("Messages", "MessagePopupScreen");
    const auto* popup = object != nullptr ? object->GetComponent<UIMessagePopupScreen>() : nullptr;
    const Engine::Text* message = popup != nullptr ? popup->GetMessageText() : nullptr;
    return popup != nullptr && popup->IsVisible() && message != nullptr && message->GetText() == text;
}

TEST_F(BrokenLevelsTest, ABrokenAndAMissingLevelAreNamedInTheLogAndTheNextPlayableLevelIsShown)
{
    StoreInt(_dataDir, Tools::EPlayerPrefsKey::player_level_current, "SIMPLE", 1);

    GameScript script;
    AfterTheStart(script, [this] {
        Break("Levels/Garden/Level_02");
        Remove("Levels/Garden/Level_03");
    });
    bool toldThePlayer = false;
    script.Always([&](GameProbe& game) { toldThePlayer = toldThePlayer || PopupSays(game, MessageTexts::SomethingWentWrong); });
    script.Then("a playable level", [](GameProbe& game) { return game.LevelReady() && game.IsClosed<UILevelInfoScreen>(); },
        [](GameProbe& game) {
            EXPECT_EQ(game.LevelIndex(), 3);
            EXPECT_EQ(game.LevelAssetPath(), "Levels/Garden/Level_04");
            EXPECT_EQ(game.Stage()->GetId(), 0);
        });

    const GameRunResult run = PlayGame(Options(60 * 60), script);
    EXPECT_TRUE(run.finished) << "stuck waiting for: " << run.waitingFor;
    EXPECT_TRUE(toldThePlayer);
    EXPECT_EQ(run.CountLog(std::string(FailureLine) + "1 -> path = 'Levels/Garden/Level_02'"), 1);
    EXPECT_EQ(run.CountLog(std::string(FailureLine) + "2 -> path = 'Levels/Garden/Level_03'"), 1);
    EXPECT_EQ(run.CountLog(FailureLine), 2);
    EXPECT_EQ(StoredInt(_dataDir, Tools::EPlayerPrefsKey::player_level_current, "SIMPLE"), 1)
        << "skipping a broken level saves nothing: the next run tries it again";
}

TEST_F(BrokenLevelsTest, WithEveryLevelBrokenEachIsTriedOnceAndTheLevelScreenStays)
{
    GameScript script;
    AfterTheStart(script, [this] {
        for (const nlohmann::json& location : Quillmont::Testing::ShippedLocations()) {
            for (const nlohmann::json& level : location.at("configs")) {
                Break(level.at("assetPath").get<std::string>());
            }
        }
    });
    const int levels = Quillmont::Testing::ShippedLevelsCount();
    // Far longer than ten attempts take, so a loop that kept retrying would show it.
    script.Then("a minute later", [](GameProbe& game) { return game.Seconds() > 60.0; }, [](GameProbe& game) {
        EXPECT_TRUE(game.IsOpen<UILevelInfoScreen>());
        EXPECT_FALSE(game.Game()->IsLoading());
        EXPECT_EQ(game.Level(), nullptr);
    });

    const GameRunResult run = PlayGame(Options(60 * 90), script);
    EXPECT_TRUE(run.finished) << "stuck waiting for: " << run.waitingFor;
    EXPECT_EQ(run.CountLog(FailureLine), levels);
    EXPECT_EQ(run.CountLog(std::string(FailureLine) + "0 -> path = 'Levels/Garden/Level_01'"), 1);
    EXPECT_EQ(run.CountLog(std::string(FailureLine) + std::to_string(levels - 1) + " -> path = '"
                  + Quillmont::Testing::LastShippedLevelPath() + "'"),
        1);
    EXPECT_EQ(run.CountLog("GameController -> OnLevelItemLoadFailed -> none of the " + std::to_string(levels)
                  + " levels could be loaded"),
        1);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
