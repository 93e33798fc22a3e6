/*
 * Plays generated levels and checks the rules that a level and its stages keep between them: the
 * order of their events, when they complete or fail, which stage comes next, what a restart resets
 * and how the hostage rescue starts. Most of the flow runs upward: a stage is checked or failed,
 * the level hears of it and may end as well. Tests that compare events attach an EventRecorder and
 * empty it with Take between steps, so an expected list covers only the latest step. Those lists
 * are exact, and a change in the order of calls or subscriptions breaks them.
 */
#include "LevelFixture.h"

#include "LogCapture.h"

#include "game/levels/config/IGameConfigs.h"
#include "game/levels/config/ILevelConfig.h"

namespace Quillmont::PulpBlitz::Game {
namespace {

using Testing::EventRecorder;
using Testing::LevelFixture;
using Testing::StageLayout;
using Lines = std::vector<std::string>;

class LevelItemTest : public LevelFixture {
protected:
    /// Two fighting stages of two enemies each, then a plain final stage of one enemy.
    LevelItem& ThreeStages() { return MakeLevel({StageLayout(), StageLayout(), StageLayout().Enemies({1.0f}).Last()}); }

    /// Plays stage after stage (kill its enemies, reach its exit) until the level is won.
    static void WinEveryStage(ILevelItem& level)
    {
        // Asking with null searches from the first stage, and each win takes one stage out of the
        // search, so the loop ends. The assertion matters for that: if a stage could not be won,
        // it would be offered again for ever. It leaves only this helper, so the calling test goes
        // on to its own checks.
        while (level.GetNextAvailableLevelStageItem(nullptr) != nullptr) {
            ILevelStageItem& stage = StartNextStage(level);
            KillEnemies(stage);
            ASSERT_TRUE(stage.CheckStageComplete());
        }
    }
};

TEST_F(LevelItemTest, InitializeWiresEveryStageAndKeepsOnlyTheLongLivedSubscribers)
{
    // Written and instantiated in separate steps instead of through MakeLevel, because the
    // recorder has to be attached before Initialize runs.
    WriteLevel("Levels/Two", {StageLayout(), StageLayout().Hostages({ECharacterId::HOSTAGE_CHEF})});
    LevelItem& level = InstantiateLevel("Levels/Two");
    EventRecorder recorder;
    recorder.Attach(level);
    recorder.Attach(StageOf(level, 0));
    recorder.Attach(StageOf(level, 1));

    level.Initialize();
    // Stages report before their level, so a listener on the level finds all stages initialised.
    EXPECT_EQ(recorder.Take(), (Lines{"Stage_0.onInitialize", "Stage_1.onInitialize", "level.onInitialize complete=0 failed=0"}));
    EXPECT_EQ(StageOf(level, 1).GetLevelItem(), &level);
    EXPECT_FALSE(level.IsActive());
    EXPECT_FALSE(level.IsRestarted());

    // Only onLevelStageSet, onInitialize and onHostageDead subscribers live through it.
    level.SetActive(true, true);
    level.SetLevelStageItem(nullptr);
    StageOf(level, 1).GetHostagesController()->GetCharacterItem(0)->AddDamage(1.0e6f);
    // The forced SetActive above leaves no line here: the onActive and onStart listeners were
    // dropped by Initialize. The hostage's death passes through its stage first and then reaches
    // the level.
    EXPECT_EQ(recorder.Take(), (Lines{"level.onLevelStageSet none", "Stage_1.onHostageDead HOSTAGE_CHEF",
                                   "level.onHostageDead Stage_1 HOSTAGE_CHEF"}));

    // A second initialisation subscribes the level to its stages once, not twice.
    level.Initialize();
    recorder.Take();
    // A dead TestHostage ignores damage, so it has to be alive again before it can raise a second
    // death. The damage of 5 is more than its health of 1.
    StageOf(level, 1).GetHostagesController()->RebornAll();
    StageOf(level, 1).GetHostagesController()->GetCharacterItem(0)->AddDamage(5.0f);
    // Were the level subscribed twice to its stage, the level line would appear twice.
    EXPECT_EQ(recorder.Take(), (Lines{"Stage_1.onHostageDead HOSTAGE_CHEF", "level.onHostageDead Stage_1 HOSTAGE_CHEF"}));
}

TEST_F(LevelItemTest, SwitchingPlaySwitchesTheCurrentStageFirstAndRepeatsOnlyWhenForced)
{
    LevelItem& level = ThreeStages();
    // The loaded stage becomes current, which is what puts the Stage_0 lines in the lists below.
    // An empty callback is accepted.
    level.LoadNextStageItem({});
    EventRecorder recorder;
    recorder.Attach(level);
    recorder.Attach(StageOf(level, 0));

    level.SetActive(true, false);
    // The stage is already running when the level reports, so a listener on the level's onStart
    // can rely on its current stage being active.
    EXPECT_EQ(recorder.Take(), (Lines{"Stage_0.onActive(true)", "Stage_0.onStart", "level.onActive(true) complete=0 failed=0",
                                   "level.onStart complete=0 failed=0"}));
    level.SetActive(true, false);
    EXPECT_EQ(recorder.Take(), Lines{}) << "the same value without force changes nothing";
    level.SetActive(true, true);
    EXPECT_EQ(recorder.Take().size(), 4u) << "forced, it runs again";
    level.SetActive(false, false);
    EXPECT_EQ(recorder.Take(), (Lines{"Stage_0.onActive(false)", "Stage_0.onStop", "level.onActive(false) complete=0 failed=0",
                                   "level.onStop complete=0 failed=0"}));
    EXPECT_FALSE(StageOf(level, 0).IsActive());
}

TEST_F(LevelItemTest, CompletionSwitchesPlayOffBeforeTheFlagAndTheEvent)
{
    // With a single stage, completing it completes the level too, so both event chains can be seen
    // in one list.
    LevelItem& level = MakeLevel({StageLayout()});
    ILevelStageItem& stage = StartNextStage(level);
    EventRecorder recorder;
    recorder.Attach(level);
    recorder.Attach(stage);

    KillEnemies(stage);
    EXPECT_EQ(recorder.lines, Lines{}) << "dead enemies alone do not complete a stage";
    ASSERT_TRUE(stage.CheckStageComplete());
    // The level subscribed to its stage first, so the whole level completion (which switches
    // its current stage off once more, forced) runs before later listeners hear the stage.
    EXPECT_EQ(recorder.Take(), (Lines{
                                   "Stage_0.onActive(false)", "Stage_0.onStop",
                                   "Stage_0.onActive(false)", "Stage_0.onStop flagged",
                                   "level.onActive(false) complete=0 failed=0", "level.onStop complete=0 failed=0",
                                   "level.onComplete complete=1 failed=0",
                                   "Stage_0.onComplete",
                               }));
    EXPECT_TRUE(level.IsComplete());
    EXPECT_FALSE(level.IsActive());

    // Both ways into completion are tried, the direct one and the check; neither may raise
    // anything again.
    level.SetAsComplete();
    level.CheckComplete();
    EXPECT_EQ(recorder.Take(), Lines{}) << "a level completes once";
}

TEST_F(LevelItemTest, FailureSwitchesPlayOffBeforeTheFlagAndKeepsTheFirstReason)
{
    // The second stage is still open, which shows that one failed stage is enough to fail the
    // whole level.
    LevelItem& level = MakeLevel({StageLayout(), StageLayout()});
    ILevelStageItem& stage = StartNextStage(level);
    EventRecorder recorder;
    recorder.Attach(level);
    recorder.Attach(stage);

    // The reason is given to the stage only; the level takes it over through the stage's event.
    stage.SetAsFailed(EGameFailedReason::PLAYER_DIED);
    EXPECT_EQ(recorder.Take(), (Lines{
                                   "Stage_0.onActive(false)", "Stage_0.onStop",
                                   "Stage_0.onActive(false)", "Stage_0.onStop flagged",
                                   "level.onActive(false) complete=0 failed=0", "level.onStop complete=0 failed=0",
                                   "level.onFailed(PLAYER_DIED) complete=0 failed=1",
                                   "Stage_0.onFailed(PLAYER_DIED)",
                               }));
    EXPECT_EQ(level.FailedReason(), EGameFailedReason::PLAYER_DIED);

    // Three late calls are tried: a new reason on the level, a new reason on the stage, and a win.
    // None may change the result or raise an event.
    level.SetAsFailed(EGameFailedReason::HOSTAGE_DIED);
    stage.SetAsFailed(EGameFailedReason::HOSTAGE_DIED);
    level.SetAsComplete();
    EXPECT_EQ(recorder.Take(), Lines{}) << "failure is final: no second reason, no late win";
    EXPECT_EQ(level.FailedReason(), EGameFailedReason::PLAYER_DIED);
    EXPECT_EQ(stage.FailedReason(), EGameFailedReason::PLAYER_DIED);
    EXPECT_FALSE(level.IsComplete());
}

TEST_F(LevelItemTest, AWonLevelIgnoresALateFailureAndAFailureNeedsAReason)
{
    LevelItem& level = MakeLevel({StageLayout()});
    EventRecorder recorder;
    recorder.Attach(level);
    // NONE counts as no failure at all, so neither the flag nor an event follows.
    level.SetAsFailed(EGameFailedReason::NONE);
    EXPECT_EQ(recorder.Take(), Lines{});
    EXPECT_FALSE(level.IsFailed());

    // Called directly, the level completes although its enemies are alive and it was never
    // switched on. Those conditions belong to the stage check, not to this call.
    level.SetAsComplete();
    recorder.Take();
    level.SetAsFailed(EGameFailedReason::HOSTAGE_DIED);
    EXPECT_EQ(recorder.Take(), Lines{});
    EXPECT_TRUE(level.IsComplete());
    EXPECT_FALSE(level.IsFailed());
}

TEST_F(LevelItemTest, AStageCompletesOnlyWhileActiveButFailsAlsoWhileInactive)
{
    // Three stages keep the level open while the first one completes, so the second can still fail
    // it afterwards.
    LevelItem& level = MakeLevel({StageLayout(), StageLayout(), StageLayout()});
    LevelStageItem& first = StageOf(level, 0);

    // The stage is switched on directly, without being made current and without the level being
    // active.
    first.SetActive(true, false);
    EXPECT_FALSE(first.CheckStageComplete()) << "two enemies alive";
    EnemyOf(first, 0).AddDamage(1.0e6f);
    EXPECT_FALSE(first.CheckStageComplete()) << "one still alive";
    EXPECT_FALSE(first.IsComplete());

    first.SetActive(false, false);
    EnemyOf(first, 1).AddDamage(1.0e6f);
    // The return value tells whether enemies are left, not whether the stage completed. A caller
    // that needs the latter has to ask IsComplete.
    EXPECT_TRUE(first.CheckStageComplete()) << "no enemy alive: the check reports true";
    EXPECT_FALSE(first.IsComplete()) << "but an inactive stage does not complete";
    // Nothing dies between the two checks. Only the active state differs, and that alone now lets
    // the stage complete.
    first.SetActive(true, false);
    EXPECT_TRUE(first.CheckStageComplete());
    EXPECT_TRUE(first.IsComplete());

    LevelStageItem& inactive = StageOf(level, 1);
    inactive.SetAsFailed(EGameFailedReason::HOSTAGE_DIED);
    EXPECT_TRUE(inactive.IsFailed());
    // The failed stage was neither active nor current, yet the level takes its reason.
    EXPECT_EQ(level.FailedReason(), EGameFailedReason::HOSTAGE_DIED);

    // A complete stage can no longer fail, and a failed one can no longer complete.
    first.SetAsFailed(EGameFailedReason::PLAYER_DIED);
    EXPECT_FALSE(first.IsFailed());
    // Switched on and cleared of enemies first, so that the earlier failure is the only thing left
    // that can stop it from completing.
    inactive.SetActive(true, false);
    KillEnemies(inactive);
    inactive.CheckStageComplete();
    EXPECT_FALSE(inactive.IsComplete());
}

TEST_F(LevelItemTest, TheNextStageIsTheFirstNotCompleteAfterTheOneGiven)
{
    LevelItem& level = ThreeStages();
    LevelStageItem& s0 = StageOf(level, 0);
    LevelStageItem& s1 = StageOf(level, 1);
    LevelStageItem& s2 = StageOf(level, 2);
    LevelStageItem outsider; // not one of the level's stages

    EXPECT_EQ(level.GetNextAvailableLevelStageItem(nullptr), &s0);
    EXPECT_EQ(level.GetNextAvailableLevelStageItem(&s0), &s1);
    EXPECT_EQ(level.GetNextAvailableLevelStageItem(&s2), nullptr) << "nothing after the last";
    EXPECT_EQ(level.GetNextAvailableLevelStageItem(&outsider), &s0) << "an unknown stage counts from the start";

    // Completed out of order and without being current, to leave a gap between the first and the
    // last stage.
    s1.SetActive(true, false);
    KillEnemies(s1);
    s1.CheckStageComplete();
    EXPECT_EQ(level.GetNextAvailableLevelStageItem(&s0), &s2) << "complete stages are skipped";
    // The search with null still finds the first stage, since completing a later one does not
    // close an earlier one.
    EXPECT_EQ(level.GetNextAvailableLevelStageItem(nullptr), &s0);

    // Indexes wrap around the stage count; negative ones name no stage.
    const struct {
        // With three stages, index 3 gives 3 - 3 = 0 and index 7 gives 7 - 6 = 1.
        int index;
        const ILevelStageItem* stage;
    } indexes[] = {{0, &s0}, {2, &s2}, {3, &s0}, {7, &s1}, {-1, nullptr}};
    for (const auto& entry : indexes) {
        EXPECT_EQ(level.GetLevelStageItem(entry.index), entry.stage) << entry.index;
    }
    EXPECT_EQ(level.GetStagesCount(), 3);
    EXPECT_EQ(level.GetLastLevelStageItem(), &s2);
}

TEST_F(LevelItemTest, LoadingTheNextStageHidesTheCurrentOneAndShowsTheFirstLeft)
{
    LevelItem& level = MakeLevel({StageLayout(), StageLayout()});
    LevelStageItem& s0 = StageOf(level, 0);
    LevelStageItem& s1 = StageOf(level, 1);
    // Hidden beforehand, so that finding it visible later proves that loading showed it.
    s1.SetVisible(false);
    EventRecorder recorder;
    recorder.Attach(level);

    // No stage is current yet. Both calls answer false and must not call back, so a caller cannot
    // wait for the callback without checking the result.
    EXPECT_FALSE(level.HideCurrentLevelStageItem([] { ADD_FAILURE() << "nothing to hide"; }));
    EXPECT_FALSE(level.ShowCurrentLevelStageItem([] { ADD_FAILURE() << "nothing to show"; }));

    ILevelStageItem& first = StartNextStage(level);
    EXPECT_EQ(&first, &s0);
    EXPECT_EQ(level.GetCurrentStageItem(), &s0);
    recorder.Take();

    KillEnemies(s0);
    s0.CheckStageComplete();
    std::vector<ILevelStageItem*> loaded;
    level.LoadNextStageItem([&](ILevelStageItem& stage) { loaded.push_back(&stage); });
    EXPECT_EQ(loaded, std::vector<ILevelStageItem*>{&s1});
    EXPECT_EQ(level.GetCurrentStageItem(), &s1);
    EXPECT_TRUE(s1.Owner().ActiveSelf()) << "shown";
    EXPECT_TRUE(s0.Owner().ActiveSelf()) << "hiding leaves the stage in place";
    // The recorder listens to the level alone. No onStop or onComplete appears, because the level
    // stays on while a stage is left.
    EXPECT_EQ(recorder.Take(), Lines{"level.onLevelStageSet Stage_1"});

    s1.SetActive(true, false);
    KillEnemies(s1);
    s1.CheckStageComplete();
    loaded.clear();
    level.LoadNextStageItem([&](ILevelStageItem& stage) { loaded.push_back(&stage); });
    EXPECT_TRUE(loaded.empty()) << "no stage left: no callback";
    // Running out of stages clears the current one, so it has to be checked for null from here on.
    EXPECT_EQ(level.GetCurrentStageItem(), nullptr);
}

TEST_F(LevelItemTest, AFullRestartRestartsTheStagesAndAPartialOneOnlyTheFlags)
{
    LevelItem& level = ThreeStages();
    EventRecorder recorder;
    recorder.Attach(level);
    ILevelStageItem& stage = StartNextStage(level);
    KillEnemies(stage);
    stage.CheckStageComplete();
    // Stage_0 is cleared and Stage_1 loses one of two, which leaves 0 + 1 + 1 = 2 enemies alive.
    // The count is checked after the partial restart.
    EnemyOf(StageOf(level, 1), 0).AddDamage(1.0e6f);
    level.SetAsFailed(EGameFailedReason::PLAYER_DIED);
    recorder.Take();

    // A partial restart clears the level's failure without raising onRestart, and IsRestarted
    // stays false.
    level.Restart(false);
    EXPECT_EQ(recorder.Take(), Lines{});
    EXPECT_FALSE(level.IsFailed());
    EXPECT_FALSE(level.IsRestarted());
    EXPECT_TRUE(stage.IsComplete()) << "stages keep their state";
    EXPECT_EQ(level.GetEnemiesCount(true), 2);
    EXPECT_EQ(level.GetCompletedStagesCount(), 1);

    // Attached only now, so the list below holds the stage's restart and nothing from the play
    // before it.
    recorder.Attach(StageOf(level, 0));
    level.Restart(true);
    // The stage restarts before the level reports, so listeners on the level find it already
    // reset.
    EXPECT_EQ(recorder.Take(), (Lines{"Stage_0.onRestart", "level.onRestart complete=0 failed=0"}));
    EXPECT_TRUE(level.IsRestarted());
    EXPECT_FALSE(stage.IsComplete());
    EXPECT_EQ(level.GetCompletedStagesCount(), 0);
    // The full count is 2 + 2 + 1 = 5.
    EXPECT_EQ(level.GetEnemiesCount(true), 5) << "every enemy whole again";
    EXPECT_FLOAT_EQ(EnemyOf(stage, 0).GetHealth(), 1.0f);
}

TEST_F(LevelItemTest, EnemyCountsAddUpOverTheStages)
{
    // Counts 3 + 0 + 1 = 4: the stage in the middle has no enemies controller and adds nothing.
    LevelItem& level = MakeLevel({StageLayout().Enemies({1, 2, 3}), StageLayout().NoEnemies(), StageLayout().Enemies({5})});
    EXPECT_EQ(level.GetEnemiesCount(false), 4);
    EXPECT_EQ(level.GetEnemiesCount(true), 4);
    EXPECT_EQ(StageOf(level, 1).GetEnemiesCount(false), 0) << "a stage without enemies";

    // Damage equal to the health kills: 2 - 2 = 0. The enemy hit on the next line keeps 5 - 4 = 1
    // and still counts as alive, which gives 2 + 0 + 1 = 3.
    EnemyOf(StageOf(level, 0), 1).AddDamage(2.0f);
    EnemyOf(StageOf(level, 2), 0).AddDamage(4.0f);
    EXPECT_EQ(level.GetEnemiesCount(false), 4);
    EXPECT_EQ(level.GetEnemiesCount(true), 3) << "the last enemy has 1 of 5 left";
    StageOf(level, 0).KillAllEnemies();
    // Only the wounded enemy of the last stage is left; killing one stage's enemies does not reach
    // the others.
    EXPECT_EQ(level.GetEnemiesCount(true), 1);
}

TEST_F(LevelItemTest, PlayingEveryStageWinsTheLevelOnce)
{
    LevelItem& level = ThreeStages();
    int completions = 0;
    // Subscribed after MakeLevel, because Initialize drops onComplete subscribers.
    level.onComplete.Add([&](ILevelItem&) { ++completions; });
    WinEveryStage(level);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(level.GetCompletedStagesCount(), 3);
    EXPECT_EQ(level.GetNextAvailableLevelStageItem(nullptr), nullptr);
}

TEST_F(LevelItemTest, HostagesAreCollectedStageByStageAndTheRescueStartsWithTheLastStage)
{
    // The stage without hostages sits in the middle, to show that collecting goes on past it.
    LevelItem& level = MakeLevel({
        StageLayout().Hostages({ECharacterId::HOSTAGE_WOMAN, ECharacterId::HOSTAGE_CHEF}),
        StageLayout(),
        StageLayout().Hostages({ECharacterId::HOSTAGE_DEFAULT}).Last().Escape(),
    });
    std::vector<ECharacterId> ids;
    EXPECT_TRUE(level.GetHostagesIds(ids));
    // The order is that of the stages, and of the hostages within each stage.
    EXPECT_EQ(ids, (std::vector<ECharacterId>{ECharacterId::HOSTAGE_WOMAN, ECharacterId::HOSTAGE_CHEF, ECharacterId::HOSTAGE_DEFAULT}));
    ids.clear();
    EXPECT_FALSE(StageOf(level, 1).GetHostagesIds(ids)) << "a stage without hostages";

    // Casting to a reference throws if the template did not produce a LastLevelStageItem, so the
    // test stops here and not at some later check.
    auto& last = dynamic_cast<LastLevelStageItem&>(StageOf(level, 2));
    auto* escape = last.Owner().Find("Escape")->GetComponent<Testing::TestEscapeController>();
    int rescues = 0;
    last.onHostagesComplete.Add([&] { ++rescues; });
    int completions = 0;
    last.onComplete.Add([&](ILevelStageItem&) { ++completions; });

    // Once the level is won the game controller completes the last stage, active or not.
    last.SetAsComplete();
    EXPECT_EQ(completions, 0) << "an inactive stage does not complete";
    EXPECT_TRUE(last.IsAction());
    EXPECT_EQ(escape->creations, 1);
    EXPECT_EQ(escape->plays, 1);
    // Two from the first stage and one from the last.
    EXPECT_EQ(escape->createdIds.size(), 3u) << "every hostage of the level, not only the last stage's";
    EXPECT_EQ(escape->startPoints, 1u);
    EXPECT_EQ(escape->finishPoints, 2u);

    // One hostage arriving does not end the rescue. Only the event for all of them is passed on as
    // onHostagesComplete.
    escape->onHostageComplete.Invoke();
    EXPECT_EQ(rescues, 0);
    escape->onHostagesComplete.Invoke();
    EXPECT_EQ(rescues, 1);

    // A partial restart is enough to end the rescue state.
    last.Restart(false);
    EXPECT_FALSE(last.IsAction());
}

TEST_F(LevelItemTest, ALastStageWithoutAnEscapeIsAPlainStage)
{
    LevelItem& level = MakeLevel({StageLayout().Last()});
    auto& last = dynamic_cast<LastLevelStageItem&>(StageOf(level, 0));
    // The same call that starts a rescue on a stage with an escape has no effect here: no action
    // begins, and the inactive stage does not complete.
    last.SetAsComplete();
    EXPECT_FALSE(last.IsAction());
    EXPECT_FALSE(last.IsComplete());
    // Played the normal way, the stage completes and, being the only one, wins the level.
    StartNextStage(level);
    KillEnemies(last);
    EXPECT_TRUE(last.CheckStageComplete());
    EXPECT_TRUE(level.IsComplete());
}

// The test checks only that the address of this object arrives; the delays are just fixed values
// to satisfy the interface.
class TestGameConfigs : public IGameConfigs {
public:
    [[nodiscard]] float LevelsChangeDelay() const override { return 2.0f; }
    [[nodiscard]] float StagesChangeDelay() const override { return 1.0f; }
};

// Fixed answers and setters that do nothing, since the test compares only the object's address.
class TestLevelConfig : public ILevelConfig {
public:
    [[nodiscard]] int GetId() const override { return 7; }
    [[nodiscard]] const std::string& GetName() const override { return _name; }
    [[nodiscard]] int GetLevelIndex() const override { return 0; }
    [[nodiscard]] int GetLocationIndex() const override { return 0; }
    [[nodiscard]] int GetLocationLevelIndex() const override { return 0; }
    [[nodiscard]] EGameType GetGameType() const override { return EGameType::SIMPLE; }
    [[nodiscard]] ELevelType GetLevelType() const override { return ELevelType::SIMPLE; }
    [[nodiscard]] bool IsAvailable() const override { return true; }
    [[nodiscard]] int GetLevelCompletedCount() const override { return 0; }
    [[nodiscard]] int GetIterationIndex() const override { return 0; }
    [[nodiscard]] bool IsRandomized() const override { return false; }
    [[nodiscard]] ECharacterId GetBossCharacterId() const override { return ECharacterId::NONE; }
    [[nodiscard]] const std::string& GetAssetPath() const override { return _name; }
    void SetCompletedCount(int) override {}
    void SetIterationIndex(int) override {}
    void SetLevelIndex(int) override {}
    void SetLocationLevelIndex(int, int) override {}

private:
    // A member, because the getters return a reference and need a string that outlives the call.
    // The name and the asset path share it.
    std::string _name = "Levels/Generated";
};

TEST_F(LevelItemTest, ConfigurationsReachEveryStage)
{
    LevelItem& level = MakeLevel({StageLayout(), StageLayout()});
    TestGameConfigs gameConfigs;
    TestLevelConfig levelConfig;
    // One call on the level is enough: it hands both objects on to its stages, which are expected
    // to return these very addresses and not copies.
    level.SetConfigs(gameConfigs, levelConfig);
    EXPECT_EQ(level.GetLevelConfig(), &levelConfig);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(StageOf(level, i).GetGameConfig(), &gameConfigs);
        EXPECT_EQ(StageOf(level, i).GetLevelConfig(), &levelConfig);
    }
}

TEST_F(LevelItemTest, VisibilitySwitchesTheLevelObjectAndShowCallsBack)
{
    LevelItem& level = MakeLevel({StageLayout()});
    level.SetVisible(false);
    EXPECT_FALSE(level.Owner().ActiveSelf());
    int calls = 0;
    // Hide leaves the object as it is. It starts out hidden here, so the check would also catch a
    // Hide that showed it.
    level.Hide([&] { ++calls; });
    EXPECT_FALSE(level.Owner().ActiveSelf()) << "hiding only calls back";
    level.Show([&] { ++calls; });
    EXPECT_TRUE(level.Owner().ActiveSelf());
    // One call from Hide and one from Show, both made before the functions return.
    EXPECT_EQ(calls, 2);
    // An empty callback is accepted.
    level.Show({});
}

TEST_F(LevelItemTest, TheLogLinesNameTheClassTheOperationAndTheEvent)
{
    // Created before the level, so that the lines written during initialisation are captured too.
    Engine::Testing::LogCapture log;
    LevelItem& level = MakeLevel({StageLayout()});
    StartNextStage(level);
    level.SetAsFailed(EGameFailedReason::HOSTAGE_DIED);
    // Each text is looked up on its own, so this checks that the lines exist, not their order. The
    // failure above supplies the SetAsFailed and onStop lines, StartNextStage those for loading
    // and switching on.
    for (const char* line : {"LevelItem -> ConvertOverrideItems", "LevelItem -> Initialize", "LevelItem -> Restart -> full = False",
             "LevelItem -> LoadNextStageItem", "LevelItem -> HideCurrentLevelStageItem", "LevelItem -> SetLevelStageItem",
             "LevelItem -> ShowCurrentLevelStageItem", "LevelItem -> SetActive -> value = True",
             "LevelItem -> SetActive -> onStart", "LevelItem -> SetAsFailed", "LevelItem -> SetActive -> onStop",
             "LevelStageItem -> Initialize", "LevelStageItem -> SetActivate -> value = True",
             "LevelStageItem -> SetActive -> onActive"}) {
        EXPECT_TRUE(log.Contains(line)) << line;
    }
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game
