// Hostages in the real game scene: a hostage lost to a pit in play fails the level, one lost once
// its stage is cleared or the level is won fails nothing, and the rescued hostages run to the car
// when the level is won.
#include "GameLoopFixture.h"

#include "engine/physics/BoxCollider.h"
#include "game/levels/items/zones/LevelStageDeadZone.h"

#include "game/characters/hostages/HostageEscapeCharacterController.h"
#include "game/characters/hostages/IHostageCharacterController.h"
#include "game/characters/hostages/LevelStageHostagesController.h"
#include "game/characters/hostages/LevelStageHostagesEscapeController.h"

#include <gtest/gtest.h>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

// Drives the real game headlessly through a script of named steps, each pairing a state to wait
// for with an action that changes the game or checks it, while actions given to Always run
// alongside. The steps are queued first and only run inside PlayGame, so whatever they capture has
// to outlive the function that queued them. One test loses the hostage while that still counts,
// two lose it when it no longer does, and one follows the escape after the win. The budget is 60 *
// 90 = 5400 frames, and a run that does not finish names the step it was waiting for.
constexpr std::int64_t HostageFrameBudget = 60 * 90;

/// The first hostage of the first stage of the current level.
IHostageCharacterController* FirstStageHostage(const GameProbe& game)
{
    // Each link is checked before the next is followed, so a missing level, stage or hostages
    // controller gives null. The result of GetCharacterItem(0) is passed on as it is.
    ILevelItem* level = game.Level();
    ILevelStageItem* stage = level != nullptr ? level->GetLevelStageItem(0) : nullptr;
    LevelStageHostagesController* hostages = stage != nullptr ? stage->GetHostagesController() : nullptr;
    return hostages != nullptr ? hostages->GetCharacterItem(0) : nullptr;
}

class HostageLoopTest : public ::testing::Test {
protected:
    /// Starts the first level and clears every stage the moment it is in play.
    static void StartClearingLevel(GameScript& script)
    {
        // The count of living enemies keeps the kill from being repeated while a stage is still
        // active but already empty. This action alone clears the stages, so the tests that wait
        // for a win depend on it.
        script.Always([](GameProbe& game) {
            if (game.StageActive() && game.AliveEnemies() > 0) {
                game.KillStageEnemies();
            }
        });
        script.Then("level ready", [](GameProbe& game) {
            return game.LevelReady() && game.IsClosed<UILevelInfoScreen>() && game.InputIdle();
        }, [](GameProbe& game) {
            // ASSERT_NE returns only from this lambda: a missing hostage records a fatal failure
            // and skips the tap, but does not by itself leave the test body.
            ASSERT_NE(FirstStageHostage(game), nullptr) << "the first level keeps a hostage in its first stage";
            game.Tap();
        });
    }

    /// Kills the first stage's hostage: the player keeps its switch, and a second later nothing
    /// has failed and game time runs.
    static void KillHostageAndExpectNothing(GameScript& script, const std::shared_ptr<int>& frames)
    {
        // The condition holds at once, so the hostage dies as soon as the script gets here. The
        // step queued before this helper therefore decides the moment of death.
        script.Then("the hostage dies", [](GameProbe&) { return true; }, [](GameProbe& game) {
            IHostageCharacterController* hostage = FirstStageHostage(game);
            // Read before the damage and compared afterwards, because the helper runs both during
            // a later stage and after the win, and the player need not be in the same state in
            // both.
            const bool playerActive = game.Player()->IsActive();
            // Derived from the current health so that the blow kills whatever that is: 50 health
            // takes 51 damage.
            hostage->AddDamage(hostage->GetHealth() + 1.0f);
            EXPECT_FALSE(hostage->IsAlive());
            EXPECT_EQ(game.Player()->IsActive(), playerActive) << "the player is never switched off for it";
            EXPECT_FALSE(game.Game()->IsStopTimeScale());
        });
        // The condition counts its own checks and passes on the 61st, so the counter must start at
        // zero. It is shared because this function has returned by the time the step runs.
        script.Then("a second later", [frames](GameProbe&) { return ++*frames > 60; }, [](GameProbe& game) {
            EXPECT_FALSE(game.Level()->IsFailed());
            EXPECT_TRUE(game.IsClosed<UILevelFailedScreen>()) << "no failure and no offer";
            EXPECT_FLOAT_EQ(game.TimeScale(), 1.0f);
        });
    }

    // Members are initialised in the order they are declared, and _dataDir is built from _folder,
    // so the folder has to come first.
    Engine::Testing::TempFolder _folder{"pb-hostages"};
    std::filesystem::path _dataDir = _folder / "data";
};

TEST_F(HostageLoopTest, AHostageThatFallsIntoAPitInPlayFailsTheLevelWithItsReason)
{
    GameScript script;
    // StartClearingLevel is not used here: it would kill the enemies at once, and the hostage has
    // to be lost while its stage is still being played.
    script.Then("level ready", [](GameProbe& game) {
        return game.LevelReady() && game.IsClosed<UILevelInfoScreen>() && game.InputIdle();
    }, [](GameProbe& game) { game.Tap(); });
    // The pit opens where the hostage stands, the way a shove off a ledge would drop it in.
    script.Then("the first stage plays", [](GameProbe& game) { return game.StageActive(); }, [](GameProbe& game) {
        IHostageCharacterController* hostage = FirstStageHostage(game);
        ASSERT_NE(hostage, nullptr);
        Engine::SceneObject& pit = game.GetWorld().CreateObject("Pit");
        pit.GetTransform().SetPosition(hostage->GetMoveTransform().Position());
        auto& box = pit.AddComponent<Engine::BoxCollider>();
        box.SetSize(Engine::Vec3(3.0f));
        box.SetIsTrigger(true);
        // Added last, when the object already has its position and a sized trigger collider.
        pit.AddComponent<LevelStageDeadZone>();
    });
    script.Then("the failed screen", [](GameProbe& game) { return game.IsOpen<UILevelFailedScreen>(); },
        [](GameProbe& game) {
            EXPECT_FALSE(FirstStageHostage(game)->IsAlive());
            EXPECT_EQ(game.Find<UILevelFailedScreen>()->GetGameFailedReason(), EGameFailedReason::HOSTAGE_DIED);
            EXPECT_EQ(game.Level()->FailedReason(), EGameFailedReason::HOSTAGE_DIED);
        });
    const GameRunResult run = PlayGame(HeadlessOptions(_dataDir, HostageFrameBudget), script);
    EXPECT_TRUE(run.finished) << "stuck waiting for: " << run.waitingFor;
}

TEST_F(HostageLoopTest, AHostageLostInAStageAlreadyClearedFailsNothing)
{
    GameScript script;
    StartClearingLevel(script);
    // Stage ids start at zero, so id 1 is the second stage, while FirstStageHostage still looks in
    // stage 0. The death falls in a running level, but in a stage that is over.
    script.Then("the first stage is cleared and the next one plays", [](GameProbe& game) {
        return game.StageActive() && game.Stage()->GetId() == 1 && game.Level()->GetLevelStageItem(0)->IsComplete();
    });
    KillHostageAndExpectNothing(script, std::make_shared<int>(0));
    // There is no action because the wait is the check: if the level were not won, the run would
    // end unfinished with this step's name.
    script.Then("the level is still won", [](GameProbe& game) { return game.IsOpen<UILevelCompleteScreen>(); });
    const GameRunResult run = PlayGame(HeadlessOptions(_dataDir, HostageFrameBudget), script);
    EXPECT_TRUE(run.finished) << "stuck waiting for: " << run.waitingFor;
}

TEST_F(HostageLoopTest, AHostageLostAfterTheLevelIsWonChangesNothing)
{
    GameScript script;
    StartClearingLevel(script);
    // Waits for the level's own state and not for the complete screen, so the hostage's death is
    // queued ahead of the wait for that screen.
    script.Then("the level is won", [](GameProbe& game) { return game.Level() != nullptr && game.Level()->IsComplete(); });
    KillHostageAndExpectNothing(script, std::make_shared<int>(0));
    script.Then("the complete screen", [](GameProbe& game) { return game.IsOpen<UILevelCompleteScreen>(); },
        [](GameProbe& game) { EXPECT_FALSE(game.Level()->IsFailed()); });
    const GameRunResult run = PlayGame(HeadlessOptions(_dataDir, HostageFrameBudget), script);
    EXPECT_TRUE(run.finished) << "stuck waiting for: " << run.waitingFor;
}

TEST_F(HostageLoopTest, WinningTheLevelSendsEveryHostageToTheCar)
{
    GameScript script;
    StartClearingLevel(script);
    script.Then("the last stage is cleared", [](GameProbe& game) {
        return game.Level() != nullptr && game.Level()->GetLastLevelStageItem() != nullptr
            && game.Level()->GetLastLevelStageItem()->IsComplete();
    }, [](GameProbe& game) {
        auto* escape = game.Find<LevelStageHostagesEscapeController>();
        ASSERT_NE(escape, nullptr);
        // The size is asserted before element 0 is read. The figure that runs is a different
        // object from the hostage, so the two are matched by character id.
        ASSERT_EQ(escape->GetCharactersControllers().size(), 1u) << "one figure for the level's one hostage";
        EXPECT_EQ(escape->GetCharactersControllers()[0].Get()->CharacterId(), FirstStageHostage(game)->CharacterId());
    });
    script.Then("every figure reached the car", [](GameProbe& game) {
        const auto* escape = game.Find<LevelStageHostagesEscapeController>();
        return escape != nullptr && escape->GetHostagesMoveCount() == 0;
    }, [](GameProbe& game) {
        const auto* escape = game.Find<LevelStageHostagesEscapeController>();
        const HostageEscapeCharacterController* figure = escape->GetCharactersControllers()[0].Get();
        EXPECT_FALSE(figure->GetHostObject().ActiveSelf()) << "gone into the car";
    });
    const GameRunResult run = PlayGame(HeadlessOptions(_dataDir, HostageFrameBudget), script);
    EXPECT_TRUE(run.finished) << "stuck waiting for: " << run.waitingFor;
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
