// A boss fight in the real game scene: the boss jumps through every boss stage as its parts
// break, the bar follows its health, the regular enemies appear once it has gone, and its
// death lets the level be won.
#include "GameLoopFixture.h"

#include "engine/ui/Slider.h"
#include "game/characters/bosses/BossEnemyCharacterMoveController.h"
#include "game/levels/items/BossFightLevelItem.h"
#include "game/levels/stages/BossFightLevelStageItem.h"
#include "ui/screens/level/UILevelStageBossBarPanel.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

// Stores the boss level as the player's progress, then plays it with one script: a hook watches
// the stages the boss has left, while ordered steps wait for the level, check the bar, break parts
// and wait for the win. Hook and steps write to lists local to the test, captured by reference,
// which are compared once the run has returned. At 60 frames a second the budget is 7200 frames,
// two minutes of play.
constexpr std::int64_t BossFrameBudget = 60 * 120;
/// The garden's last level.
constexpr int GardenBossLevelIndex = 5;

BossFightLevelItem* Fight(const GameProbe& game)
{
    return dynamic_cast<BossFightLevelItem*>(game.Level());
}

// Null covers both no level and a level of another kind, since the cast in Fight yields null for
// either.
BossEnemyCharacterController* Boss(const GameProbe& game)
{
    BossFightLevelItem* fight = Fight(game);
    return fight != nullptr ? fight->GetBossEnemyCharacterController() : nullptr;
}

/// Breaks the first unbroken part of the boss; false when none is left.
bool BreakAPart(const BossEnemyCharacterController& boss)
{
    // Parts are tried in index order, and missing or dead ones are passed over: with parts 0 and 1
    // broken, the next call kills part 2.
    for (std::size_t i = 0; i < boss.GetPartItemsCount(); ++i) {
        if (BossEnemyCharacterPartItem* part = boss.GetPartItem(i); part != nullptr && part->IsAlive()) {
            part->Kill();
            return true;
        }
    }
    return false;
}

TEST(BossLoopTest, TheBossJumpsThroughEveryBossStageAsItsPartsBreakAndItsDeathWinsTheLevel)
{
    Engine::Testing::TempFolder folder("pb-boss");
    const std::filesystem::path dataDir = folder / "data";
    StoreInt(dataDir, Tools::EPlayerPrefsKey::player_level_current, "SIMPLE", GardenBossLevelIndex);

    GameScript script;
    std::vector<int> bossStages;
    std::vector<int> regularEnemiesSeenIn;
    int framesSinceBreak = 0;
    // Once the boss has left a stage, its regular enemies are shown: record and clear them.
    script.Always([&](GameProbe& game) {
        const BossFightLevelItem* fight = Fight(game);
        auto* stage = dynamic_cast<BossFightLevelStageItem*>(game.Stage());
        // A stage that still holds the boss is left alone, so enemies are looked for only where
        // the boss is not.
        if (fight == nullptr || stage == nullptr || !game.StageActive() || fight->GetBossFightLevelStageItemWithBoss() == stage) {
            return;
        }
        LevelStageEnemiesController* enemies = stage->GetEnemiesController();
        for (int i = 0; i < enemies->GetCharactersCount(false); ++i) {
            auto* enemy = dynamic_cast<Engine::Component*>(enemies->GetCharacterItem(i));
            if (enemy != nullptr && enemies->GetCharacterItem(i)->IsAlive() && enemy->Owner().ActiveInHierarchy()) {
                // Only a change of stage adds an entry: sightings in 0, 0, 1 are kept as 0, 1,
                // while a return to an earlier stage would show up as an extra one.
                if (regularEnemiesSeenIn.empty() || regularEnemiesSeenIn.back() != stage->GetId()) {
                    regularEnemiesSeenIn.push_back(stage->GetId());
                }
                game.KillStageEnemies();
                return;
            }
        }
    });
    script.Then("the boss level ready", [](GameProbe& game) {
        return game.LevelReady() && game.IsClosed<UILevelInfoScreen>() && game.InputIdle();
    }, [](GameProbe& game) {
        // A failed assertion leaves only this lambda, which keeps the lines below from using a
        // null boss.
        ASSERT_NE(Boss(game), nullptr) << game.LevelAssetPath();
        EXPECT_EQ(Boss(game)->GetCurrentState(), 1);
        EXPECT_EQ(Boss(game)->GetStagesCount(), 3);
        game.Tap();
    });
    script.Then("the bar shows the boss's full health", [](GameProbe& game) {
        return game.StageActive() && game.IsOpen<UILevelStageBossBarPanel>();
    }, [](GameProbe& game) {
        const Engine::Slider& bar = *game.Find<UILevelStageBossBarPanel>()->GetHealthSlider();
        EXPECT_FLOAT_EQ(bar.MaxValue(), Boss(game)->GetMaxHealth());
        EXPECT_FLOAT_EQ(bar.Value(), Boss(game)->GetMaxHealth());
    });
    script.Then("parts broken, stage after stage, until the boss dies", [&](GameProbe& game) {
        BossEnemyCharacterController* boss = Boss(game);
        BossFightLevelItem* fight = Fight(game);
        // The step's only way out: even the last break returns false below, and the dead boss is
        // noticed on a later call.
        if (boss == nullptr || !boss->IsAlive()) {
            return true;
        }
        BossFightLevelStageItem* withBoss = fight->GetBossFightLevelStageItemWithBoss();
        // Only while the player faces it in its stage, and not while it is jumping away.
        if (withBoss == nullptr || withBoss != game.Stage() || !game.StageActive()
            || boss->GetBossEnemyCharacterMoveController()->IsMoving() || ++framesSinceBreak < 20) {
            return false;
        }
        if (bossStages.empty() || bossStages.back() != withBoss->GetId()) {
            bossStages.push_back(withBoss->GetId());
        }
        // The counter is raised last in the condition above, so only frames that pass its other
        // tests count. The break comes on the 20th such frame, then the count starts again.
        framesSinceBreak = 0;
        BreakAPart(*boss);
        // Read straight after the kill, so the bar must already have followed the health by then.
        EXPECT_FLOAT_EQ(game.Find<UILevelStageBossBarPanel>()->GetHealthSlider()->Value(), boss->GetHealth())
            << "the bar falls with each part";
        return false;
    });
    script.Then("the level is won", [](GameProbe& game) { return game.IsOpen<UILevelCompleteScreen>(); });

    const GameRunResult run = PlayGame(HeadlessOptions(dataDir, BossFrameBudget), script);
    EXPECT_TRUE(run.finished) << "stuck waiting for: " << run.waitingFor;
    EXPECT_EQ(bossStages, (std::vector<int>{0, 1, 2})) << "the boss fought in each boss stage in turn";
    EXPECT_EQ(regularEnemiesSeenIn, (std::vector<int>{0, 1, 2})) << "each stage's enemies appeared once the boss had gone";
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
