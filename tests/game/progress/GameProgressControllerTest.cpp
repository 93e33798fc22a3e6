/*
 * Checks that level and location progress is counted under the right preference keys, kept within
 * range and restored on the next start. Calls go to the controller, which reads and writes the
 * current key-value store; tests then look at the result through the getters, through the decoded
 * save file, or through a second store opened on the same directory. A null level selects a total
 * counter, while a real level selects the one for its game type. The store must be made current
 * before a controller uses it, and a restart replaces both.
 */
#include "game/levels/progress/GameProgressController.h"

#include "LogCapture.h"
#include "TempFolder.h"

#include "core/prefs/PlayerPrefsController.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/prefs/PrefsJson.h"
#include "game/levels/config/ILevelData.h"
#include "game/levels/config/ILocationData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game {
namespace {

namespace fs = std::filesystem;
using Engine::KeyValueStore;
using Prefs = Tools::PlayerPrefsController;

// The name, level index and game type can be chosen because the expected keys and values depend on
// them: the name keys the completion count, the type keys the other counters, and the index gives
// the next level. The other getters return constants.
class FakeLevel final : public ILevelData {
public:
    FakeLevel(std::string name, int levelIndex, EGameType gameType = EGameType::SIMPLE)
        : _name(std::move(name)), _levelIndex(levelIndex), _gameType(gameType)
    {
    }
    int GetId() const override { return 0; }
    const std::string& GetName() const override { return _name; }
    int GetLevelIndex() const override { return _levelIndex; }
    int GetLocationIndex() const override { return 0; }
    int GetLocationLevelIndex() const override { return 0; }
    EGameType GetGameType() const override { return _gameType; }
    ELevelType GetLevelType() const override { return ELevelType::SIMPLE; }
    bool IsAvailable() const override { return true; }
    int GetLevelCompletedCount() const override { return 0; }
    int GetIterationIndex() const override { return 0; }
    bool IsRandomized() const override { return false; }
    ECharacterId GetBossCharacterId() const override { return ECharacterId::NONE; }

private:
    std::string _name;
    int _levelIndex;
    EGameType _gameType;
};

// Location completions are keyed by name, so the name is the one thing a test can choose.
class FakeLocation final : public ILocationData {
public:
    explicit FakeLocation(std::string name) : _name(std::move(name)) {}
    int GetId() const override { return 0; }
    const std::string& GetName() const override { return _name; }
    int GetLocationIndex() const override { return 0; }
    int GetLocationCompletedCount() const override { return 0; }
    int GetIterationIndex() const override { return 0; }
    bool IsRandomized() const override { return false; }
    int GetItemsCount() const override { return 10; }

private:
    std::string _name;
};

// A current store in a fresh data directory and a controller over it. `NextStart()` replaces
// both as the next run of the game would: the store read back from disk, a new controller.
class GameProgressControllerTest : public ::testing::Test {
protected:
    GameProgressControllerTest()
    {
        _store = std::make_unique<KeyValueStore>(_directory.Path());
        KeyValueStore::SetCurrent(_store.get());
        _progress = std::make_unique<GameProgressController>();
    }
    ~GameProgressControllerTest() override
    {
        _progress.reset();
        _store.reset();
    }

    GameProgressController& Progress() { return *_progress; }
    KeyValueStore& Store() { return *_store; }
    const fs::path& Directory() const { return _directory.Path(); }

    void NextStart()
    {
        // The old controller goes before the new one is built, since a controller created while
        // another is the instance does not take its place. The old store is likewise closed before
        // its directory is opened again.
        _progress.reset();
        _store.reset();
        _store = std::make_unique<KeyValueStore>(_directory.Path());
        KeyValueStore::SetCurrent(_store.get());
        _progress = std::make_unique<GameProgressController>();
    }

    // Every key and integer value in the file on disk, after saving the current store.
    std::map<std::string, int> SavedInts()
    {
        // Saving first makes the file match memory, so changes made with autoSave off would show
        // up here too. EXPECT is used because ASSERT cannot appear in a function that returns a
        // value.
        EXPECT_TRUE(_store->Save());
        std::ifstream file(_store->FilePath());
        std::stringstream text;
        text << file.rdbuf();
        Engine::PrefValues values;
        std::string error;
        EXPECT_TRUE(Engine::DecodePrefsJson(text.str(), values, error)) << error;
        std::map<std::string, int> ints;
        for (const auto& [key, value] : values) {
            // -999 stands for a value that is not an integer, so a comparison still sees that the
            // key exists instead of losing it.
            ints[key] = std::holds_alternative<std::int32_t>(value) ? std::get<std::int32_t>(value) : -999;
        }
        return ints;
    }

private:
    Engine::Testing::TempFolder _directory{"pb-game-progress"};
    std::unique_ptr<KeyValueStore> _store;
    std::unique_ptr<GameProgressController> _progress;
};

using Ints = std::map<std::string, int>;

TEST_F(GameProgressControllerTest, FreshInstallStartsAtTheFirstLevelWithEveryCounterAtZero)
{
    const FakeLevel level("Level 1", 0);
    const FakeLocation location("Forest");
    EXPECT_EQ(Progress().GetCurrentLevelIndex(EGameType::SIMPLE), 0);
    EXPECT_EQ(Progress().GetLevelCompletedCount(level), 0);
    EXPECT_EQ(Progress().GetLocationCompletedCount(location), 0);
    // Runs the same reads for the typed counters and for the totals. The casts give both list
    // elements one type, without which the loop's list could not be deduced.
    for (const ILevelData* which : {static_cast<const ILevelData*>(&level), static_cast<const ILevelData*>(nullptr)}) {
        EXPECT_EQ(Progress().GetStartedLevels(which), 0);
        EXPECT_EQ(Progress().GetCompletedLevels(which), 0);
        EXPECT_EQ(Progress().GetStartedLevelStages(which, nullptr), 0);
        EXPECT_EQ(Progress().GetCompletedLevelStages(which, nullptr), 0);
    }
    EXPECT_TRUE(SavedInts().empty()) << "reading writes nothing";
}

TEST_F(GameProgressControllerTest, EachOperationWritesExactlyItsOwnKey)
{
    const FakeLevel level("Desert Level 3", 4);
    // The value 1 has no name in the enum, which leads to the numeric suffix expected in the last
    // case.
    const FakeLevel unnamedType("Odd", 0, static_cast<EGameType>(1));
    const FakeLocation location("Snowy Peaks");
    struct Case {
        const char* name;
        std::function<void(GameProgressController&)> act;
        Ints expected;
    };
    // A key is a fixed prefix plus the game type, the level or location name with its spaces kept,
    // or nothing for a total. Completing the level writes two keys: its index 4 makes the current
    // level 5, and its name gets a count of 1.
    const std::vector<Case> cases{
        {"levels started, typed", [&](auto& p) { p.IncStartedLevels(&level, true); }, {{"game_levels_started_SIMPLE", 1}}},
        {"levels started, total", [&](auto& p) { p.IncStartedLevels(nullptr, true); }, {{"game_levels_started", 1}}},
        {"levels completed, typed", [&](auto& p) { p.IncCompletedLevels(&level, true); },
            {{"game_levels_completed_SIMPLE", 1}}},
        {"levels completed, total", [&](auto& p) { p.IncCompletedLevels(nullptr, true); }, {{"game_levels_completed", 1}}},
        {"stages started, typed", [&](auto& p) { p.IncStartedLevelStages(&level, nullptr, true); },
            {{"game_level_stages_started_SIMPLE", 1}}},
        {"stages started, total", [&](auto& p) { p.IncStartedLevelStages(nullptr, nullptr, true); },
            {{"game_level_stages_started", 1}}},
        {"stages completed, typed", [&](auto& p) { p.IncCompletedLevelStages(&level, nullptr, true); },
            {{"game_level_stages_completed_SIMPLE", 1}}},
        {"stages completed, total", [&](auto& p) { p.IncCompletedLevelStages(nullptr, nullptr, true); },
            {{"game_level_stages_completed", 1}}},
        {"level completions by name", [&](auto& p) { p.IncLevelCompletedCount(level, true); },
            {{"game_level_completed_Desert Level 3", 1}}},
        {"location completions by name", [&](auto& p) { p.SetLocationAsComplete(location, true); },
            {{"game_location_completed_Snowy Peaks", 1}}},
        {"current level", [&](auto& p) { p.SetCurrentLevelIndex(EGameType::SIMPLE, 6, true); },
            {{"player_level_current_SIMPLE", 6}}},
        {"level complete", [&](auto& p) { p.SetLevelAsComplete(level, true); },
            {{"player_level_current_SIMPLE", 5}, {"game_level_completed_Desert Level 3", 1}}},
        {"a game type without a name is keyed by its number", [&](auto& p) { p.IncStartedLevels(&unnamedType, true); },
            {{"game_levels_started_1", 1}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The whole file is compared, so keys left by an earlier case would fail the next one.
        // Clearing also shows that counts come from the store: "Desert Level 3" is completed in
        // two cases, and a count cached in the controller would reach 2 in the second.
        Prefs::Clear(true);
        test.act(Progress());
        EXPECT_EQ(SavedInts(), test.expected);
    }
}

TEST_F(GameProgressControllerTest, CountersPersistToTheNextStart)
{
    const FakeLevel level("Level 2", 1);
    const FakeLocation location("Forest");
    // The typed counter gets one start and the total gets two. They are expected back as 1 and 2,
    // so neither feeds the other.
    Progress().IncStartedLevels(&level, true);
    Progress().IncStartedLevels(nullptr, true);
    Progress().IncStartedLevels(nullptr, true);
    Progress().IncCompletedLevelStages(&level, nullptr, true);
    // The level has index 1, so the current level becomes 2.
    Progress().SetLevelAsComplete(level, true);
    Progress().SetLocationAsComplete(location, true);

    NextStart();
    EXPECT_EQ(Progress().GetStartedLevels(&level), 1);
    EXPECT_EQ(Progress().GetStartedLevels(nullptr), 2);
    EXPECT_EQ(Progress().GetCompletedLevelStages(&level, nullptr), 1);
    EXPECT_EQ(Progress().GetCompletedLevelStages(nullptr, nullptr), 0) << "the total is its own counter";
    EXPECT_EQ(Progress().GetCurrentLevelIndex(EGameType::SIMPLE), 2);
    EXPECT_EQ(Progress().GetLevelCompletedCount(level), 1);
    EXPECT_EQ(Progress().GetLocationCompletedCount(location), 1);

    // Counting once more after a restart gives 2 + 1 = 3; a controller that began again from zero
    // would save 1.
    Progress().IncStartedLevels(nullptr, true);
    NextStart();
    EXPECT_EQ(Progress().GetStartedLevels(nullptr), 3) << "counts on from what was saved";
}

TEST_F(GameProgressControllerTest, CompletingALevelSavesOnceAtTheEndOnlyWhenAsked)
{
    const FakeLevel level("Level 8", 7);
    Progress().SetLevelAsComplete(level, false);
    EXPECT_EQ(Progress().GetCurrentLevelIndex(EGameType::SIMPLE), 8) << "readable at once";
    EXPECT_TRUE(Store().IsDirty());
    {
        // A second store on the same directory sees what is on disk and nothing of the unsaved
        // changes in the first one.
        const KeyValueStore onDisk(Directory());
        EXPECT_FALSE(onDisk.HasKey("player_level_current_SIMPLE")) << "not saved without autoSave";
    }

    // The second completion again gives 7 + 1 = 8, not 9, while the name counter goes from the
    // unsaved 1 to 2. The one save at the end writes both.
    Progress().SetLevelAsComplete(level, true);
    EXPECT_FALSE(Store().IsDirty());
    const KeyValueStore onDisk(Directory());
    EXPECT_EQ(onDisk.GetInt("player_level_current_SIMPLE", -1), 8) << "from the level's index, not the stored one";
    EXPECT_EQ(onDisk.GetInt("game_level_completed_Level 8", -1), 2);
}

TEST_F(GameProgressControllerTest, NextLevelComesFromTheCompletedLevelNotThePreviousValue)
{
    Progress().SetCurrentLevelIndex(EGameType::SIMPLE, 20, true);
    // Index 3 leads to 4 even though 20 was stored, so replaying an early level moves the current
    // level back.
    Progress().SetLevelAsComplete(FakeLevel("Replay", 3), true);
    EXPECT_EQ(Progress().GetCurrentLevelIndex(EGameType::SIMPLE), 4);
}

TEST_F(GameProgressControllerTest, LevelsWithOneNameShareOneCompletionCounter)
{
    const FakeLevel first("Boss Arena", 9);
    // The indices 9 and 39 differ but the name is the same, so both completions go to one key and
    // either level reads 2.
    const FakeLevel repeat("Boss Arena", 39);
    Progress().SetLevelAsComplete(first, true);
    Progress().SetLevelAsComplete(repeat, true);
    EXPECT_EQ(Progress().GetLevelCompletedCount(first), 2);
    EXPECT_EQ(Progress().GetLevelCompletedCount(repeat), 2);
    // Has the same index as the first level, so the lower-case letter alone accounts for the count
    // of 0.
    EXPECT_EQ(Progress().GetLevelCompletedCount(FakeLevel("Boss arena", 9)), 0) << "names are case-sensitive";
}

TEST_F(GameProgressControllerTest, AValueOfAnotherTypeReadsAsZeroAndIsReplacedOnTheNextCount)
{
    // These go through the preferences directly, because the controller's setters take integers.
    // Nothing is converted on reading: 2.5 does not become 2, and the text "7" does not become 7.
    Prefs::SetString("game_levels_started", "lots");
    Prefs::SetFloat("game_location_completed_Forest", 2.5f);
    Prefs::SetString("player_level_current_SIMPLE", "7");
    EXPECT_EQ(Progress().GetStartedLevels(nullptr), 0);
    EXPECT_EQ(Progress().GetLocationCompletedCount(FakeLocation("Forest")), 0);
    EXPECT_EQ(Progress().GetCurrentLevelIndex(EGameType::SIMPLE), 0);

    Progress().IncStartedLevels(nullptr, true);
    Progress().IncLocationCompletedCount(FakeLocation("Forest"), true);
    // The two counted keys now hold the integer 1, counted up from 0. The current level was read
    // but never written, so its text stays in place and shows as -999.
    EXPECT_EQ(SavedInts(), (Ints{{"game_levels_started", 1}, {"game_location_completed_Forest", 1},
                               {"player_level_current_SIMPLE", -999}}));
}

TEST_F(GameProgressControllerTest, ANegativeStoredLevelIndexStartsFromTheFirstLevel)
{
    // The negative value is put in the store directly, so it is the controller's read that has to
    // turn -3 into 0.
    Prefs::SetInt("player_level_current_SIMPLE", -3);
    EXPECT_EQ(Progress().GetCurrentLevelIndex(EGameType::SIMPLE), 0);
}

TEST_F(GameProgressControllerTest, CountersStopAtTheLargestValueInsteadOfTurningNegative)
{
    constexpr int top = std::numeric_limits<int>::max();
    // Starts at the limit so that a single increment would overflow, which is undefined behaviour
    // for a signed int. The counter has to be checked before adding.
    Progress().SetStartedLevels(nullptr, top, false);
    Progress().IncStartedLevels(nullptr, false);
    EXPECT_EQ(Progress().GetStartedLevels(nullptr), top);

    // The next level would be the index plus one, which does not fit either, so the current level
    // stays at the largest value.
    Progress().SetLevelAsComplete(FakeLevel("Last", top), false);
    EXPECT_EQ(Progress().GetCurrentLevelIndex(EGameType::SIMPLE), top);
}

TEST_F(GameProgressControllerTest, ADamagedSaveFileStartsFromDefaults)
{
    // Saves real progress first, a current level of 5 and one completion, so the zeros expected
    // later can only mean that the data was dropped. The file is then overwritten with JSON cut
    // off in the middle of a key; the inner braces close the stream, so the text is on disk before
    // the restart.
    Progress().SetLevelAsComplete(FakeLevel("Level 5", 4), true);
    { std::ofstream(Store().FilePath(), std::ios::trunc) << "{\"version\": 1, \"values\": {\"player_level_"; }

    // The capture has to be in place before NextStart(), because the damaged file is read, and the
    // message logged, when the new store is built.
    Engine::Testing::LogCapture log;
    NextStart();
    EXPECT_TRUE(log.Contains("starting from defaults"));
    EXPECT_EQ(Progress().GetCurrentLevelIndex(EGameType::SIMPLE), 0);
    EXPECT_EQ(Progress().GetLevelCompletedCount(FakeLevel("Level 5", 4)), 0);
    bool movedAside = false;
    // The rest of the file name is not fixed here and directory order is unspecified, so every
    // entry is searched for the marker.
    for (const auto& entry : fs::directory_iterator(Directory())) {
        movedAside = movedAside || entry.path().filename().string().find(".corrupt-") != std::string::npos;
    }
    EXPECT_TRUE(movedAside) << "the damaged file is kept for inspection";
}

TEST_F(GameProgressControllerTest, TheFirstControllerIsTheInstanceUntilItsLateDispose)
{
    GameProgressController& first = Progress();
    // The fixture never calls Initialize(), so its controller is the instance without it.
    EXPECT_EQ(GameProgressController::Instance(), &first);
    {
        // The inner scope keeps the second controller alive beside the first just long enough to
        // show that it does not take over.
        GameProgressController second;
        EXPECT_EQ(GameProgressController::Instance(), &first);
        EXPECT_FALSE(second.IsInstance());
    }
    // Gives up the instance while the object itself lives on until the fixture ends, which lets
    // another controller take the role.
    first.LateDispose();
    EXPECT_FALSE(GameProgressController::HasInstance());
    GameProgressController next;
    next.Initialize();
    EXPECT_EQ(GameProgressController::Instance(), &next);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game
