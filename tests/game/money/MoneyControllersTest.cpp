/*
 * Checks the player's persistent balance and the per-level balance by calling the controllers
 * directly and comparing three views: the getter, the events a recorder collects, and the value in
 * the store. Player money passes from the controller into the current store and from there to
 * disk, so tests of persistence reopen the store before they read it. Level money is checked
 * through its getter and events alone, so its test uses no store.
 */
#include "game/levels/money/LevelMoneyController.h"
#include "game/levels/money/PlayerMoneyController.h"

#include "TempFolder.h"

#include "core/prefs/PlayerPrefsController.h"
#include "engine/prefs/KeyValueStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <vector>

namespace Quillmont::PulpBlitz::Game {
namespace {

namespace fs = std::filesystem;
using Engine::KeyValueStore;

// A current store in a fresh data directory; `Reopen()` reads it back from disk as the next
// run of the game would, so a test can tell stored-and-saved from merely set.
class MoneyTest : public ::testing::Test {
protected:
    MoneyTest()
    {
        Reopen();
    }
    ~MoneyTest() override
    {
        KeyValueStore::SetCurrent(nullptr);
        _store.reset();
    }
    void Reopen()
    {
        // The current pointer is cleared before the old store dies, so it never refers to a
        // destroyed object. The old store is gone before the new one opens the same directory.
        KeyValueStore::SetCurrent(nullptr);
        _store.reset();
        _store = std::make_unique<KeyValueStore>(_directory.Path());
        KeyValueStore::SetCurrent(_store.get());
    }
    // The default of -1 marks a missing key, which keeps "nothing stored" apart from a stored
    // balance of 0.
    static int Stored() { return Tools::PlayerPrefsController::GetInt(Tools::EPlayerPrefsKey::player_money, -1); }

private:
    Engine::Testing::TempFolder _directory{"pb-money"};
    std::unique_ptr<KeyValueStore> _store;
};

struct Recorder : Engine::Lifetime {
    std::vector<int> amounts;
    void OnMoneySet(int value) { amounts.push_back(value); }
};

TEST_F(MoneyTest, PlayerMoneyStartsFromTheStoredAmountWithoutAnEvent)
{
    {
        PlayerMoneyController fresh;
        Recorder recorder;
        // Subscribing before Initialize() means an event raised by loading would be recorded too;
        // the list holding just 120 shows that loading raises none.
        fresh.onGlobalMoneySet.Add(&recorder, &Recorder::OnMoneySet);
        fresh.Initialize();
        EXPECT_EQ(fresh.GlobalMoney(), 0);
        fresh.SetGlobalMoney(120, true);
        EXPECT_EQ(recorder.amounts, (std::vector<int>{120}));
    }
    Reopen();
    PlayerMoneyController next;
    Recorder recorder;
    next.onGlobalMoneySet.Add(&recorder, &Recorder::OnMoneySet);
    next.Initialize();
    EXPECT_EQ(next.GlobalMoney(), 120);
    EXPECT_TRUE(recorder.amounts.empty());
}

TEST_F(MoneyTest, AddingClampsAtZeroAndAtTheLargestAmountWhileSetTakesAnyValue)
{
    constexpr int Max = std::numeric_limits<int>::max();
    struct Case {
        int start;
        int delta;
        int expected;
    };
    const Case cases[] = {
        {50, 25, 75},
        {50, -20, 30},
        {50, -80, 0},   // a negative amount larger than the balance leaves 0
        {0, -1, 0},
        {Max - 5, 100, Max}, // no wrap into a negative balance
        {-40, 10, 0},   // a negative balance set directly is pulled up to 0 by the next add
    };
    for (const Case& c : cases) {
        PlayerMoneyController money;
        money.SetGlobalMoney(c.start, false);
        EXPECT_EQ(money.GlobalMoney(), c.start) << "SetGlobalMoney keeps what it is given";
        // The recorder joins after the starting amount is set, so its list holds just the add: one
        // event carrying the clamped result, such as 0 for 50 - 80, not -30.
        Recorder recorder;
        money.onGlobalMoneySet.Add(&recorder, &Recorder::OnMoneySet);
        money.AddGlobalMoney(c.delta, false);
        EXPECT_EQ(money.GlobalMoney(), c.expected) << c.start << " + " << c.delta;
        EXPECT_EQ(recorder.amounts, (std::vector<int>{c.expected}));
    }
}

TEST_F(MoneyTest, UnsavedChangesRaiseTheEventButReachTheStoreOnlyWhenSaved)
{
    PlayerMoneyController money;
    money.Initialize();
    // Puts 10 in the store as a baseline, so the unsaved 70 and 75 can be told from what was
    // stored.
    money.SetGlobalMoney(10, true);
    Recorder recorder;
    money.onGlobalMoneySet.Add(&recorder, &Recorder::OnMoneySet);

    money.SetGlobalMoney(70, false);
    money.AddGlobalMoney(5, false);
    EXPECT_EQ(recorder.amounts, (std::vector<int>{70, 75}));
    EXPECT_EQ(Stored(), 10);
    money.LoadCurrentMoney();
    EXPECT_EQ(money.GlobalMoney(), 10) << "reloading drops what was never stored";

    money.SetGlobalMoney(70, false);
    money.SaveGlobalMoney();
    EXPECT_EQ(Stored(), 70);
    Reopen();
    EXPECT_EQ(Stored(), 70) << "a save writes the file at once";
}

TEST_F(MoneyTest, AddWithSaveWritesTheClampedAmount)
{
    PlayerMoneyController money;
    money.Initialize();
    // 0 - 30 is clamped to 0 before it is written. Reading -30 would mean the raw sum was saved,
    // and -1 that nothing was.
    money.AddGlobalMoney(-30, true);
    Reopen();
    EXPECT_EQ(Stored(), 0);
}

TEST(LevelMoneyTest, LevelMoneyResetsOnEveryLifeCycleStepAndNeverGoesNegative)
{
    LevelMoneyController money;
    Recorder recorder;
    money.onLevelMoneySet.Add(&recorder, &Recorder::OnMoneySet);

    // Initialize, both restarts and the reset each report 0. Adding -40 to 15 also reports 0, so
    // the next add of 8 gives 8 and not -17. SetLevelMoney does not clamp, hence the -5.
    money.Initialize();
    money.AddLevelMoney(15);
    money.AddLevelMoney(-40);
    money.AddLevelMoney(8);
    money.Restart(false);
    money.AddLevelMoney(3);
    money.Restart(true);
    money.SetLevelMoney(-5);
    money.ResetLevelMoney();
    EXPECT_EQ(recorder.amounts, (std::vector<int>{0, 15, 0, 8, 0, 3, 0, -5, 0}));
    EXPECT_EQ(money.LevelMoney(), 0);

    EXPECT_FALSE(money.IsActive());
    // The two arguments are opposites in both calls, so the flag is seen to follow the first one.
    money.SetActive(true, false);
    EXPECT_TRUE(money.IsActive());
    money.SetActive(false, true);
    EXPECT_FALSE(money.IsActive());
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game
