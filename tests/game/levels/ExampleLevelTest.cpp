/*
 * Loads one authored example level into a test world and checks it at three depths: the data read
 * from the asset, winning by damage alone, and a death caused by physics. Each test gets its own
 * initialized level with no stage started yet. Tests that play it start stages one at a time and
 * ask for completion themselves, while the pit test also has to run frames, because the zone acts
 * only when physics steps.
 */
#include "LevelFixture.h"

#include "engine/physics/Rigidbody.h"
#include "game/levels/items/zones/LevelStageDeadZone.h"

namespace Quillmont::PulpBlitz::Game {
namespace {

using Testing::LevelFixture;

class ExampleLevelTest : public LevelFixture {
protected:
    ExampleLevelTest()
        : level(InstantiateLevel("Levels/ExampleLevel"))
    {
        // Done once for every test, so a test body can read stages and enemies straight away.
        level.Initialize();
    }

    /// Runs frames until `steps` physics steps have run.
    void RunSteps(int steps)
    {
        // One frame may run no physics step or several, so the steps actually taken are added up
        // after each frame. The total can overshoot: asked for 3 at 2 steps a frame, it stops at
        // 4.
        for (int done = 0; done < steps; done += GetRuntime().GetLoop().LastStepCount()) {
            RunFrames(1);
        }
    }

    LevelItem& level;
};

TEST_F(ExampleLevelTest, TheAuthoredLevelReadsBackAsWritten)
{
    ASSERT_EQ(level.GetStagesCount(), 2);
    LevelStageItem& first = StageOf(level, 0);
    LevelStageItem& last = StageOf(level, 1);
    EXPECT_EQ(first.GetName(), "Stage_0");
    EXPECT_EQ(last.GetIndex(), 1);
    EXPECT_NE(dynamic_cast<LastLevelStageItem*>(&last), nullptr);
    EXPECT_EQ(level.GetLastLevelStageItem(), &last);
    // Two enemies in the first stage and three in the last, as the table below lists them.
    EXPECT_EQ(level.GetEnemiesCount(false), 5);
    EXPECT_NE(first.GetDeadZone(), nullptr);
    EXPECT_EQ(last.GetDeadZone(), nullptr);
    EXPECT_FALSE(first.PlayerJumpToStartPoint());
    EXPECT_TRUE(last.PlayerJumpToStartPoint()) << "the default";
    ASSERT_NE(last.GetPlayerExitPoint(), nullptr);
    EXPECT_TRUE(Engine::ApproximatelyEqual(last.GetPlayerExitPoint()->Position(), Engine::Vec3(0, 0, 24)));
    EXPECT_EQ(first.GetEnemiesController()->GetCharacterTargetPoint(), first.Owner().Find("PlayerStart"));

    // Character ids and health come from the asset; a health part left unnamed is the one
    // on the enemy's own object.
    const struct {
        int stage;
        int enemy;
        ECharacterId id;
        float health;
    } enemies[] = {{0, 0, ECharacterId::ENEMY_TOMATO, 2}, {0, 1, ECharacterId::ENEMY_ONION, 3},
        {1, 0, ECharacterId::ENEMY_CARROT, 1}, {1, 1, ECharacterId::ENEMY_BANANA, 2}, {1, 2, ECharacterId::ENEMY_CUCUMBER, 4}};
    for (const auto& e : enemies) {
        IEnemyCharacterController& enemy = EnemyOf(StageOf(level, e.stage), e.enemy);
        EXPECT_EQ(enemy.CharacterId(), e.id);
        EXPECT_EQ(enemy.CharacterType(), ECharacterType::ENEMY);
        EXPECT_FLOAT_EQ(enemy.GetHealth(), e.health) << Engine::EnumName(e.id);
        EXPECT_FLOAT_EQ(enemy.GetMaxHealth(), e.health);
    }
}

TEST_F(ExampleLevelTest, BothStagesAreWonByKillingTheirEnemies)
{
    int completions = 0;
    // Counts calls instead of setting a flag, so a completion reported twice would fail the test.
    level.onComplete.Add([&](ILevelItem&) { ++completions; });

    ILevelStageItem& first = StartNextStage(level);
    EXPECT_EQ(first.GetName(), "Stage_0");
    // The tomato starts with 2 health and gets two hits of 1, with a check between them: a wounded
    // enemy must still hold the stage open, even though the onion is already dead.
    EnemyOf(first, 0).AddDamage(1.0f);
    EnemyOf(first, 1).AddDamage(1.0e6f);
    EXPECT_FALSE(first.CheckStageComplete()) << "the tomato has 1 of 2 left";
    EnemyOf(first, 0).AddDamage(1.0f);
    EXPECT_TRUE(first.CheckStageComplete());
    EXPECT_FALSE(level.IsComplete());

    // Winning the first stage leaves the level open; it completes only with its last stage.
    ILevelStageItem& last = StartNextStage(level);
    EXPECT_EQ(last.GetName(), "Stage_1");
    last.KillAllEnemies();
    EXPECT_TRUE(last.CheckStageComplete());
    EXPECT_TRUE(level.IsComplete());
    EXPECT_EQ(completions, 1);
}

TEST_F(ExampleLevelTest, AnEnemyMovedIntoThePitDiesAndTheOthersStayAlive)
{
    StartNextStage(level);
    // Lets the enemies settle first, so the death below is due to the move and not to a fall at
    // the start.
    RunSteps(3);
    // Includes the three enemies of the second stage, which has not been started.
    EXPECT_EQ(level.GetEnemiesCount(true), 5) << "standing on the stage";

    IEnemyCharacterController& onion = EnemyOf(StageOf(level, 0), 1);
    int deaths = 0;
    onion.onDead.Add([&](IDamageableItem&) { ++deaths; });
    onion.GetMoveTransform().SetPosition(Engine::Vec3(0.0f, -3.0f, 12.0f)); // the pit's centre
    // Setting the position kills nobody by itself; the pit can notice the onion only once physics
    // has stepped.
    RunSteps(3);
    EXPECT_FALSE(onion.IsAlive());
    EXPECT_FLOAT_EQ(onion.GetHealth(), 0.0f);
    EXPECT_EQ(deaths, 1);
    // Exactly one fewer than before, so the pit took no other enemy.
    EXPECT_EQ(level.GetEnemiesCount(true), 4);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game
