/*
 * Plays the player through the test level: waiting, the first tap, clearing a stage, walking or
 * jumping to the next, slow motion, death and rebirth, up to the end. Tests drive it through taps,
 * damage and frames, and read back the position, the facing, the move's target and the recorded
 * slow motion calls. Each starts its own level, since the constructor makes only the player. A
 * stage goes from its start point to its exit, 4 m on; the fixture then makes the next stage
 * current and the player covers the 6 m to its start point. Expected times follow from these
 * distances and the speeds of the test configuration.
 */
#include "PlayerFixture.h"

#include "game/characters/base/CharacterHealthController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

using Engine::Vec3;

// The tolerance applies to each axis on its own, not to the distance between the points.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class PlayerStageFlowTest : public PlayerFixture {
protected:
    PlayerStageFlowTest() { MakePlayer(); }
};

TEST_F(PlayerStageFlowTest, ANewLevelPlacesThePlayerOnTheFirstStartPointFacingTheNearestEnemy)
{
    StartLevel();
    EXPECT_TRUE(IsCurrent(0));
    EXPECT_FALSE(player->IsActive());
    ExpectNear(Position(), Vec3(0.0f));
    // Tomato at (-1, 0, 6) is about 6.1 m away and Onion at (2, 0, 8) about 8.2 m, so Tomato is
    // faced.
    ExpectNear(Facing(), glm::normalize(Vec3(-1, 0, 6)));
    EXPECT_EQ(move->GetEnemiesController(), Stage(0).GetEnemiesController());

    Frames(5);
    EXPECT_FALSE(move->IsMoving());
    {
        SCOPED_TRACE("an inactive player does not turn");
        ExpectNear(Facing(), glm::normalize(Vec3(-1, 0, 6)));
    }
}

TEST_F(PlayerStageFlowTest, TheFirstTapStartsTheLevelAndOtherTapsDoNothing)
{
    StartLevel();
    int activations = 0;
    // Counts only the switches to active, so that a level being switched off does not disturb the
    // count.
    level->onActive.Add([&](ILevelItem&, bool value) { activations += value ? 1 : 0; });

    // The player alone is made active, without the level, to show that the tap looks at the
    // player's state; it is switched off again so that the next tap can start the level.
    player->SetActive(true, false);
    Tap();
    EXPECT_FALSE(level->IsActive()) << "a tap while the player is active does nothing";
    player->SetActive(false, false);

    Tap();
    EXPECT_TRUE(level->IsActive());
    EXPECT_TRUE(Stage(0).IsActive());
    EXPECT_TRUE(player->IsActive()) << "the level switches the player on";
    EXPECT_TRUE(move->IsActive());
    Tap();
    EXPECT_EQ(activations, 1);
}

TEST_F(PlayerStageFlowTest, ATapAfterTheLevelEndedDoesNothing)
{
    struct Case {
        const char* name;
        std::function<void(ILevelItem&)> end;
    };
    const Case cases[] = {
        {"complete", [](ILevelItem& l) { l.SetAsComplete(); }},
        {"failed", [](ILevelItem& l) { l.SetAsFailed(EGameFailedReason::PLAYER_DIED); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case hands a new level to the same player, so the second also shows that an ended
        // level does not keep the next one from starting.
        StartLevel();
        Tap();
        c.end(*level);
        EXPECT_FALSE(level->IsActive());
        EXPECT_FALSE(player->IsActive());
        EXPECT_FALSE(move->IsActive()) << "the end of the level stops the movement part";
        Tap();
        EXPECT_FALSE(level->IsActive());
    }
}

TEST_F(PlayerStageFlowTest, TheLastKillLeavesTheStageAfterTheStageChangeDelay)
{
    StartLevel();
    Tap();
    Enemy(0, 0).AddDamage(1.0f);
    EXPECT_EQ(move->GetLookingTransform(), &Enemy(0, 1).GetMoveTransform().Owner()) << "the next enemy is faced";

    Enemy(0, 1).AddDamage(2.0f);
    // 45 frames of 0.02 s stay below the delay of 1 s, so the player must still stand at the
    // start. Its enemies controller is already that of stage 1.
    Frames(45); // 0.9 s
    EXPECT_FALSE(move->IsMoving());
    ExpectNear(Position(), Vec3(0.0f));
    EXPECT_EQ(move->GetEnemiesController(), Stage(1).GetEnemiesController()) << "already facing the next stage";

    ASSERT_TRUE(RunUntil([&] { return move->IsMoving(); }, 0.2f));
    // The walk takes 4 / 3 = 1.33 s, so the limit of 1.5 s leaves only a few frames to spare.
    ASSERT_TRUE(RunUntil([&] { return Stage(0).IsComplete(); }, 1.5f)) << "4 m at 3 m/s";
    ExpectNear(Position(), Vec3(0, 0, 4));
    EXPECT_FALSE(level->IsComplete());
}

TEST_F(PlayerStageFlowTest, AStageAlreadyClearWhenItBecomesActiveIsLeftAtOnce)
{
    StartLevel();
    // Stage 1's enemy dies before the level has even been started, so no kill happens while that
    // stage is active and nothing but its activation can send the player on.
    KillEnemies(1);
    PlayIntoStageOne();
    ASSERT_TRUE(RunUntil([&] { return Stage(1).IsActive(); }));
    ExpectNear(Position(), Vec3(0, 0, 10));
    // A single frame is enough here; with the delay of 1 s it would take about 50.
    Frame();
    EXPECT_TRUE(move->IsMoving()) << "no stage-change delay";
    EXPECT_EQ(move->GetDestinationTransform(), &Stage(1).GetPlayerExitPoint()->Owner());
}

TEST_F(PlayerStageFlowTest, AJumpIntoAStageTakesItsLengthAndHeightFromItsLivingEnemies)
{
    struct Case {
        const char* name;
        bool carrotAlive;
        float seconds;
        float height;
    };
    // The jump goes from stage 0's exit at z = 4 to stage 1's start at z = 10. With Carrot alive
    // it lasts the configured 1.2 s at height 2.5; with Carrot dead it lasts 6 m / 4 m/s = 1.5 s
    // at height 2.5 / 2 = 1.25.
    const Case cases[] = {
        {"living enemies: the fixed jumping duration and the full power", true, 1.2f, 2.5f},
        {"no living enemy: distance over jumping speed and half the power", false, 6.0f / 4.0f, 1.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartLevel();
        if (!c.carrotAlive) {
            KillEnemies(1);
        }
        PlayIntoStageOne();
        EXPECT_FLOAT_EQ(player->GetTweenDuration(), c.seconds);
        float top = Position().y;
        // Starts at 1 because the frame in which the move was first seen has already run inside
        // PlayIntoStageOne.
        int frames = 1;
        ASSERT_TRUE(RunUntil([&] {
            top = std::max(top, Position().y);
            ++frames;
            return !move->IsMoving();
        }));
        // The move starts and ends on whole frames, so the time may be off by up to two and a half
        // of them, 0.05 s. The height is also sampled once per frame and can just miss the peak.
        EXPECT_NEAR(frames * STEP, c.seconds, 2.5f * STEP);
        EXPECT_NEAR(top, c.height, 0.02f);
        ExpectNear(Position(), Vec3(0, 0, 10));
        EXPECT_TRUE(Stage(1).IsActive()) << "arrival switches the stage on";
    }
}

TEST_F(PlayerStageFlowTest, AJumpIntoLivingEnemiesStartsSlowMotionOnceAtItsPoint)
{
    StartLevel();
    PlayIntoStageOne();
    // The recorder stamps each call with this same counter, so the difference gives the frames
    // from the start of the jump to the slow motion.
    const int jumpFrame = slowMo->frame;
    ASSERT_TRUE(RunUntil([&] { return Stage(1).IsActive(); }));
    ASSERT_EQ(slowMo->starts.size(), 1u);
    EXPECT_FLOAT_EQ(slowMo->starts[0].factor, 0.5f);
    EXPECT_FLOAT_EQ(slowMo->starts[0].length, 1.2f * 4.0f);
    // The point of 0.5 is a time in seconds after the start of the jump, not a share of it: half
    // of 1.2 s would be 0.6 s, outside the tolerance of 0.05 s.
    EXPECT_NEAR((slowMo->starts[0].frame - jumpFrame) * STEP, 0.5f, 2.5f * STEP);
    EXPECT_FALSE(slowMo->IsActive()) << "the arrival ends it";
}

TEST_F(PlayerStageFlowTest, AWalkIntoAStageNeverStartsSlowMotion)
{
    StartLevel();
    PlayIntoStageOne();
    ASSERT_TRUE(RunUntil([&] { return Stage(1).IsActive(); }));
    // The jump into stage 1 may already have started slow motion, so the walk is checked against
    // this count and not against an empty list.
    const std::size_t starts = slowMo->starts.size();
    KillEnemies(1);
    ASSERT_TRUE(RunUntil([&] { return IsCurrent(2) && move->IsMoving(); }));
    // From stage 1's exit at z = 14 to stage 2's start at z = 20 it is 6 m, at the walking speed
    // of 3 m/s.
    EXPECT_FLOAT_EQ(player->GetTweenDuration(), 6.0f / 3.0f);
    ASSERT_TRUE(RunUntil([&] { return Stage(2).IsActive(); }));
    // Banana is alive, so the missing slow motion comes from walking and not from an empty stage.
    EXPECT_TRUE(Stage(2).GetEnemiesController()->HasAliveCharacters());
    EXPECT_EQ(slowMo->starts.size(), starts);
}

TEST_F(PlayerStageFlowTest, EnemiesPredictedDeadLeaveSlowMotionOut)
{
    StartLevel();
    PlayIntoStageOne();
    // The shot has to come after stage 1 became current, as shots at another stage's enemies are
    // ignored, and before the slow motion point 0.5 s into the jump. Its damage equals Carrot's 1
    // health, yet Carrot is not actually hurt.
    ShootAt(Enemy(1, 0), 1.0f);
    ASSERT_TRUE(RunUntil([&] { return Stage(1).IsActive(); }));
    EXPECT_TRUE(slowMo->starts.empty()) << "the carrot is doomed by a shot in flight";
}

TEST_F(PlayerStageFlowTest, PredictionsCountEveryShotAndANegativeDamageKills)
{
    struct Shot {
        int enemy;
        float damage;
    };
    struct Case {
        const char* name;
        std::vector<Shot> shots;
        bool allDoomed;
    };
    // Stage 0: Tomato has 1 health, Onion 2.
    const std::vector<Case> cases = {
        {"no shot", {}, false},
        {"one enemy doomed, the other not hit", {{0, 1.0f}}, false},
        {"not enough damage on the second", {{0, 1.0f}, {1, 1.0f}}, false},
        {"two shots of 1 at 2 health", {{0, 1.0f}, {1, 1.0f}, {1, 1.0f}}, true},
        {"overkill counts as dead", {{0, 1.0f}, {0, 1.0f}, {1, 5.0f}}, true},
        {"a negative damage kills whatever the health", {{0, -1.0f}, {1, -1.0f}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new level gives each case enemies with full health and no shots counted from the case
        // before.
        StartLevel();
        for (const Shot& shot : c.shots) {
            ShootAt(Enemy(0, shot.enemy), shot.damage);
        }
        EXPECT_EQ(player->CheckAllEnemiesProbablyKilled(), c.allDoomed);
    }
    StartLevel();
    ShootAt(Enemy(1, 0), -1.0f);
    EXPECT_FALSE(player->CheckAllEnemiesProbablyKilled()) << "a shot at an enemy of another stage is ignored";
    // Tomato dies for real and gets no shot; Onion is alive but has a shot of 2 against its 2
    // health. Both ways of being done with have to count together.
    Enemy(0, 0).AddDamage(1.0f);
    ShootAt(Enemy(0, 1), 2.0f);
    EXPECT_TRUE(player->CheckAllEnemiesProbablyKilled()) << "dead enemies need no prediction";
}

TEST_F(PlayerStageFlowTest, TheLastEnemyDyingDuringTheJumpOnlyEndsSlowMotionUntilTheLanding)
{
    StartLevel();
    PlayIntoStageOne();
    // Waits until slow motion runs, so that the kill has something to end while the player is
    // still in the air.
    ASSERT_TRUE(RunUntil([&] { return !slowMo->starts.empty(); }));
    KillEnemies(1);
    EXPECT_FALSE(slowMo->IsActive());
    EXPECT_EQ(move->GetDestinationTransform(), &Stage(1).GetPlayerStartPoint()->Owner()) << "the jump goes on";
    ASSERT_TRUE(RunUntil([&] { return Stage(1).IsActive(); }));
    // The exit is already the target in the frame in which the stage became active. From there the
    // walk takes 1.33 s, within the 2 s allowed below.
    EXPECT_EQ(move->GetDestinationTransform(), &Stage(1).GetPlayerExitPoint()->Owner()) << "the landing leaves at once";
    ASSERT_TRUE(RunUntil([&] { return Stage(1).IsComplete(); }, 2.0f));
}

TEST_F(PlayerStageFlowTest, RebirthKeepsThePlaceAndStageAndRestoresHealth)
{
    StartLevel();
    int deaths = 0;
    int rebirths = 0;
    player->onDead.Add([&](IDamageableItem&) { ++deaths; });
    player->onReborn.Add([&](ICharacterController&) { ++rebirths; });
    PlayIntoStageOne();
    ASSERT_TRUE(RunUntil([&] { return Stage(1).IsActive(); }));
    KillEnemies(1);
    // 60 frames are 1.2 s: the delay of 1 s after the last kill and about 0.2 s of walking, so
    // most of the 4 m still lie ahead.
    Frames(60); // on the way to stage 1's exit
    ASSERT_TRUE(move->IsMoving());

    player->AddDamage(1.0e6f);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(move->IsActive());
    const Vec3 fallen = Position();
    // At 3 m/s these 0.6 s would carry the player some 1.8 m if death did not stop the move.
    Frames(30);
    ExpectNear(Position(), fallen);

    player->Reborn();
    EXPECT_EQ(rebirths, 1);
    EXPECT_TRUE(player->IsAlive());
    EXPECT_EQ(player->GetHealth(), player->GetMaxHealth());
    EXPECT_TRUE(player->IsActive());
    EXPECT_TRUE(IsCurrent(1));
    ExpectNear(Position(), fallen);
    // No tap or kill is needed after the rebirth: the interrupted move is taken up from where the
    // player fell.
    ASSERT_TRUE(RunUntil([&] { return Stage(1).IsComplete(); }, 2.0f)) << "the walk out goes on";
}

TEST_F(PlayerStageFlowTest, ThePlayerSwitchedOffInMidMoveFreezesAndThenGoesOn)
{
    StartLevel();
    Tap();
    KillEnemies(0);
    ASSERT_TRUE(RunUntil([&] { return move->IsMoving(); }));
    // 0.6 s at 3 m/s is about 1.8 m, so the player is stopped well inside the 4 m walk.
    Frames(30);
    player->SetActive(false, false);
    const Vec3 stopped = Position();
    ASSERT_GT(stopped.z, 0.5f);
    // 2 s is longer than the whole walk of 1.33 s, so a move that kept running unseen would have
    // completed the stage by now.
    Frames(100);
    ExpectNear(Position(), stopped);
    EXPECT_FALSE(Stage(0).IsComplete());

    player->SetActive(true, false);
    Frame();
    EXPECT_GT(Position().z, stopped.z);
    ASSERT_TRUE(RunUntil([&] { return Stage(0).IsComplete(); }, 2.0f));
    ExpectNear(Position(), Vec3(0, 0, 4));
}

TEST_F(PlayerStageFlowTest, ThePlayerTurnsTowardsTheLivingEnemiesAtFullSpeedWhenTimeStands)
{
    StartLevel();
    Tap();
    // With scaled time at a standstill, a turn that used the scaled frame time would not advance
    // at all.
    GetTime().SetTimeScale(0.0f);
    Frames(60);
    // With both enemies alive the player faces the middle between them: (-1, 0, 6) and (2, 0, 8)
    // average to (0.5, 0, 7). Once Onion is dead only Tomato's direction counts.
    ExpectNear(Facing(), glm::normalize(Vec3(0.5f, 0.0f, 7.0f)), 1e-3f);
    Enemy(0, 1).AddDamage(2.0f);
    Frames(60);
    ExpectNear(Facing(), glm::normalize(Vec3(-1, 0, 6)), 1e-3f);
    // Sets the normal time scale again before the test ends.
    GetTime().SetTimeScale(1.0f);
}

TEST_F(PlayerStageFlowTest, TheWholeLevelIsWalkedAndJumpedToItsEnd)
{
    StartLevel();
    Tap();
    // Only stages 0 to 2 have enemies to kill; stage 3 is empty and is left without any help from
    // the test.
    for (int stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE(stage);
        ASSERT_TRUE(RunUntil([&] { return Stage(stage).IsActive(); }));
        KillEnemies(stage);
    }
    ASSERT_TRUE(RunUntil([&] { return level->IsComplete(); }, 15.0f));
    // The last start is at z = 30 and its exit 4 m further on.
    ExpectNear(Position(), Vec3(0, 0, 34));
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(level->IsFailed());
}

TEST_F(PlayerStageFlowTest, ADisposedPlayerNoLongerHearsTaps)
{
    StartLevel();
    // Disposed after the level was handed over and before any tap, when a tap would otherwise have
    // started the level.
    player->Dispose();
    Tap();
    EXPECT_FALSE(level->IsActive());
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
