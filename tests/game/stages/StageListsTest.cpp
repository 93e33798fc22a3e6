/*
 * Checks the lists a level stage keeps of its enemies, hostages and interactive items, and how the
 * stage reacts to them. Most tests build a level from StageLayout descriptions, take a stage's
 * controller and then damage, kill, switch or revive its members. A death travels from the
 * character to its list, which raises one event per death and another when nobody is left, and
 * from there to the stage, which tells its hostages. Item controllers stand apart: their activity
 * follows their own default and a full restart, not the stage being switched on or off.
 */
#include "../levels/LevelFixture.h"

namespace Quillmont::PulpBlitz::Game {
namespace {

using Testing::LevelFixture;
using Testing::StageLayout;
using Testing::TestHostage;
using Testing::TestItem;
using Testing::TestItemsController;
using Testing::OtherItemsController;

class StageListsTest : public LevelFixture {
protected:
    /// The enemy list of a one-stage level with enemies of the given health, and counters of
    /// what it raises.
    LevelStageEnemiesController& Enemies(std::vector<float> health)
    {
        // One stage with one enemy per health value, so a list index in the tests is also the
        // position in this vector.
        LevelItem& level = MakeLevel({StageLayout().Enemies(std::move(health))});
        LevelStageEnemiesController& enemies = *StageOf(level, 0).GetEnemiesController();
        // Added once the level is built, because initializing the list drops listeners from
        // outside. Both write to the fixture, so a test should call this helper once.
        enemies.onCharacterDied.Add([this](IEnemyCharacterController& enemy) { died.push_back(&enemy); });
        enemies.onAllCharactersDied.Add([this] { ++allDied; });
        return enemies;
    }

    // In order of death and with repeats kept, so a death reported twice would show.
    std::vector<IEnemyCharacterController*> died;
    int allDied = 0;
};

TEST_F(StageListsTest, EachDeathIsReportedOnceAndTheLastOneAlsoAsAllDied)
{
    LevelStageEnemiesController& enemies = Enemies({1, 2});
    IEnemyCharacterController& first = *enemies.GetCharacterItem(0);
    IEnemyCharacterController& second = *enemies.GetCharacterItem(1);

    first.AddDamage(5.0f);
    // The first hit has already killed it; damage to a dead character must not report it again.
    first.AddDamage(5.0f);
    EXPECT_EQ(died, std::vector<IEnemyCharacterController*>{&first});
    EXPECT_EQ(allDied, 0);
    // Far more than any health used here, as a plain way to kill.
    second.AddDamage(1.0e6f);
    EXPECT_EQ(died, (std::vector<IEnemyCharacterController*>{&first, &second}));
    EXPECT_EQ(allDied, 1);
    EXPECT_FALSE(enemies.HasAliveCharacters());

    // KillAll hits the dead as well, with their (zero) health: nothing more is raised.
    enemies.KillAll();
    EXPECT_EQ(died.size(), 2u);
    EXPECT_EQ(allDied, 1);
}

TEST_F(StageListsTest, KillAllKillsWhateverHealthIsLeft)
{
    LevelStageEnemiesController& enemies = Enemies({1, 7.5f, 1000});
    // Leaves 5 of 7.5, so the three enemies die from 1, 5 and 1000 health.
    enemies.GetCharacterItem(1)->AddDamage(2.5f);
    enemies.KillAll();
    EXPECT_EQ(died.size(), 3u);
    EXPECT_EQ(allDied, 1);
    // With true the count covers the living, with false the whole list; the dead stay listed.
    EXPECT_EQ(enemies.GetCharactersCount(true), 0);
    EXPECT_EQ(enemies.GetCharactersCount(false), 3);
}

TEST_F(StageListsTest, SwitchingOnLeavesTheDeadOffAndRebornBringsThemBack)
{
    LevelStageEnemiesController& enemies = Enemies({1, 1});
    IEnemyCharacterController& dead = *enemies.GetCharacterItem(0);
    IEnemyCharacterController& alive = *enemies.GetCharacterItem(1);
    int reborn = 0;
    dead.onReborn.Add([&](ICharacterController& character) {
        EXPECT_EQ(&character, &dead);
        ++reborn;
    });

    enemies.SetActive(true, false);
    // Dies while switched on, so the later SetActive(true, true) meets a dead character that had
    // been active before.
    dead.AddDamage(1.0e6f);
    enemies.SetActive(false, false);
    EXPECT_FALSE(dead.IsActive());
    EXPECT_FALSE(alive.IsActive());
    enemies.SetActive(true, true);
    EXPECT_FALSE(dead.IsActive()) << "a dead character is not switched on again";
    EXPECT_TRUE(alive.IsActive());
    EXPECT_TRUE(enemies.IsActive());

    // Brings back the full health and raises onReborn once, but does not switch the character on.
    // Whoever revives the list has to activate it afterwards.
    enemies.RebornAll();
    EXPECT_TRUE(dead.IsAlive());
    EXPECT_FLOAT_EQ(dead.GetHealth(), 1.0f);
    EXPECT_EQ(reborn, 1);
    EXPECT_FALSE(dead.IsActive()) << "reborn means restarted: inactive until switched on";
}

TEST_F(StageListsTest, TheNextAliveCharacterIsTheNearestAndTiesGoToTheLaterOne)
{
    LevelStageEnemiesController& enemies = Enemies({1, 1, 1, 1});
    // Distances from the origin are 4, 2, 2 and 1, so index 3 is nearest, and its death leaves
    // indexes 1 and 2 tied.
    const Engine::Vec3 positions[] = {{4, 0, 0}, {-2, 0, 0}, {0, 0, 2}, {1, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        enemies.GetCharacterItem(i)->GetMoveTransform().SetPosition(positions[i]);
    }
    EXPECT_EQ(enemies.GetNextAliveCharacter(Engine::Vec3(0.0f)), enemies.GetCharacterItem(3));
    enemies.GetCharacterItem(3)->AddDamage(1.0e6f);
    EXPECT_EQ(enemies.GetNextAliveCharacter(Engine::Vec3(0.0f)), enemies.GetCharacterItem(2))
        << "two at 2 m: the later one";
    // The mean of the three still alive: x is (4 - 2 + 0) / 3 and z is 2 / 3. The dead one at x =
    // 1 no longer counts.
    EXPECT_EQ(enemies.GetCenterOfMassCharacters(), Engine::Vec3(2.0f / 3.0f, 0.0f, 2.0f / 3.0f));
    enemies.KillAll();
    // With nobody alive there is no next character, and the centre falls back to the origin
    // instead of dividing by zero.
    EXPECT_EQ(enemies.GetNextAliveCharacter(Engine::Vec3(0.0f)), nullptr);
    EXPECT_EQ(enemies.GetCenterOfMassCharacters(), Engine::Vec3(0.0f));
}

TEST_F(StageListsTest, InitializingAgainDropsOutsideListenersAndListensToEachCharacterOnce)
{
    LevelStageEnemiesController& enemies = Enemies({1, 1});
    // Drops the listeners that Enemies() added. If they stayed, or if the list now listened to
    // each character twice, one death would be recorded more than once.
    enemies.Initialize();
    enemies.onCharacterDied.Add([this](IEnemyCharacterController& enemy) { died.push_back(&enemy); });
    enemies.GetCharacterItem(0)->AddDamage(1.0e6f);
    EXPECT_EQ(died.size(), 1u) << "one report, through the listener added after the second Initialize";
}

TEST_F(StageListsTest, LookupsTellListedCharactersFromOthers)
{
    LevelItem& level = MakeLevel({StageLayout(), StageLayout().Hostages({ECharacterId::HOSTAGE_WOMAN})});
    LevelStageEnemiesController& enemies = *StageOf(level, 0).GetEnemiesController();
    IEnemyCharacterController& own = *enemies.GetCharacterItem(0);
    // An enemy of the right type but from another stage, so the lookup has to compare the
    // character itself, not its type.
    IEnemyCharacterController& foreign = *StageOf(level, 1).GetEnemiesController()->GetCharacterItem(0);
    ICharacterController& hostage = *StageOf(level, 1).GetHostagesController()->GetCharacterItem(0);

    EXPECT_TRUE(enemies.HasCharacter(own));
    // The same enemy through the base interface, which also has to accept a hostage and answer
    // false for it.
    EXPECT_TRUE(enemies.HasCharacter(static_cast<ICharacterController&>(own)));
    EXPECT_FALSE(enemies.HasCharacter(foreign));
    EXPECT_FALSE(enemies.HasCharacter(hostage)) << "not even an enemy";
    // Just past the end and just before the start of a list of two: both give null.
    EXPECT_EQ(enemies.GetCharacterItem(2), nullptr);
    EXPECT_EQ(enemies.GetCharacterItem(-1), nullptr);
    EXPECT_EQ(enemies.CharactersCount(), 2);
    EXPECT_TRUE(enemies.HasCharacters());
}

TEST_F(StageListsTest, AuthoringCollectsTheActiveCharactersBelowTheList)
{
    LevelItem& level = MakeLevel({StageLayout().Enemies({1, 1, 1})});
    LevelStageItem& stage = StageOf(level, 0);
    // An inactive child is skipped when the stage collects its enemies again.
    stage.GetEnemiesController()->Owner().Find("Enemy_1")->SetActive(false);
    stage.ParseEnemies();
    ASSERT_EQ(stage.GetEnemiesCount(false), 2);
    // The list closes up: Enemy_2 moves to index 1, where Enemy_1 was.
    EXPECT_EQ(&stage.GetEnemiesController()->GetCharacterItem(1)->GetMoveTransform().Owner(),
        stage.GetEnemiesController()->Owner().Find("Enemy_2"));
}

TEST_F(StageListsTest, TheStageTellsItsHostagesWhenTheEnemiesAreAllDeadAndRevivesThem)
{
    LevelItem& level = MakeLevel({StageLayout().Hostages({ECharacterId::HOSTAGE_WOMAN, ECharacterId::HOSTAGE_CHEF})});
    LevelStageItem& stage = StageOf(level, 0);
    // A cast to a reference throws if the layout made another kind of hostage, so a wrong setup
    // fails here.
    auto& woman = dynamic_cast<TestHostage&>(*stage.GetHostagesController()->GetCharacterItem(0));
    auto& chef = dynamic_cast<TestHostage&>(*stage.GetHostagesController()->GetCharacterItem(1));

    EnemyOf(stage, 0).AddDamage(1.0e6f);
    // One enemy of the stage is still alive, so the hostages are not told yet.
    EXPECT_EQ(woman.victories, 0);
    stage.KillAllEnemies();
    // One victory each, although the enemies died in two separate steps.
    EXPECT_EQ(woman.victories, 1);
    EXPECT_EQ(chef.victories, 1);

    std::vector<std::string> lost;
    stage.onHostageDead.Add([&](ILevelStageItem&, ICharacterController& hostage) {
        lost.emplace_back(Engine::EnumName(hostage.CharacterId()));
    });
    chef.AddDamage(1.0e6f);
    EXPECT_EQ(lost, std::vector<std::string>{"HOSTAGE_CHEF"});
    // The stage revives its hostages without a restart of the whole stage.
    stage.RebornHostages();
    EXPECT_TRUE(chef.IsAlive());
}

TEST_F(StageListsTest, AStageWithoutEnemiesCompletesAtOnceWhenActive)
{
    LevelItem& level = MakeLevel({StageLayout().NoEnemies(), StageLayout()});
    LevelStageItem& stage = StageOf(level, 0);
    EXPECT_EQ(stage.GetEnemiesController(), nullptr);
    // These two calls run with no enemy list at all and have to get by without one.
    stage.KillAllEnemies();
    stage.CheckAllEnemiesDied();
    stage.SetActive(true, false);
    // With nobody to kill, being active is enough to complete the stage.
    EXPECT_TRUE(stage.CheckStageComplete());
    EXPECT_TRUE(stage.IsComplete());
}

TEST_F(StageListsTest, SetIndexRenamesTheStageAfterItsClass)
{
    LevelItem& level = MakeLevel({StageLayout(), StageLayout().Last()});
    // The new index goes into the name, the id and the index. The name starts with the stage's
    // class, so the last stage keeps its own prefix.
    StageOf(level, 0).SetIndex(2);
    StageOf(level, 1).SetIndex(3);
    EXPECT_EQ(StageOf(level, 0).GetName(), "LevelStageItem_2");
    EXPECT_EQ(StageOf(level, 0).GetId(), 2);
    EXPECT_EQ(StageOf(level, 1).GetName(), "LastLevelStageItem_3");
    EXPECT_EQ(StageOf(level, 1).GetIndex(), 3);
}

TEST_F(StageListsTest, ItemControllersKeepTheirOwnActivityWhateverTheStageDoes)
{
    LevelItem& level = MakeLevel({StageLayout().Items({"OtherItemsController!", "TestItemsController", "TestItemsController"})});
    LevelStageItem& stage = StageOf(level, 0);
    ASSERT_EQ(stage.GetInteractiveItemsControllersCount(), 3u);
    auto* other = stage.GetInteractiveItemsController<OtherItemsController>();
    auto* test = stage.GetInteractiveItemsController<TestItemsController>();
    ASSERT_NE(other, nullptr);
    ASSERT_NE(test, nullptr);
    // Index 1 is the first of the two TestItemsController entries, behind the other kind at index
    // 0.
    EXPECT_EQ(test, stage.GetInteractiveItemsControllerAt(1)) << "the first match in list order";
    // A lookup by the base class matches every entry and so gives the first in the list.
    EXPECT_EQ(stage.GetInteractiveItemsController<BaseLevelStageInteractiveItemsController>(), other);
    EXPECT_EQ(stage.GetInteractiveItemsControllerAt(3), nullptr);

    TestItem& live = *test->GetItem(0);
    TestItem& idle = *other->GetItem(0);
    EXPECT_EQ(live.initializations, 1);
    EXPECT_TRUE(live.IsActive()) << "live from the level's initialisation";
    EXPECT_FALSE(idle.IsActive()) << "its controller's default is off";

    // Switched on and off again: a controller that followed the stage would leave the item off
    // here.
    stage.SetActive(true, false);
    stage.SetActive(false, false);
    EXPECT_TRUE(live.IsActive()) << "not switched with the stage";

    // Moves the item away from its default, so that the two restarts below can be told apart.
    live.SetActive(false, false);
    stage.Restart(false);
    EXPECT_FALSE(live.IsActive()) << "a partial restart leaves the items alone";
    stage.Restart(true);
    EXPECT_TRUE(live.IsActive()) << "a full restart gives the default back";
    // The partial restart did not count as a full one.
    EXPECT_EQ(live.fullRestarts, 1);
    EXPECT_TRUE(test->HasItems());
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game
