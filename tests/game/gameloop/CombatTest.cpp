// Fights in the real game scene, played through taps: throws aimed through the game camera,
// a miss, the nearer of two enemies on one line of sight, the enemies' strikes, slow motion on a
// jump, and bullets that outlive what they were thrown at.
#include "CombatHelpers.h"
#include "GameLoopFixture.h"

#include "engine/puppet/PuppetMaster.h"
#include "game/weapons/bullets/BaseBulletItem.h"
#include "game/characters/hostages/IHostageCharacterController.h"
#include "game/characters/hostages/LevelStageHostagesController.h"
#include "game/weapons/bullets/BulletConfig.h"
#include "game/weapons/bullets/BulletsController.h"
#include "game/weapons/guns/IGunWeaponItem.h"
#include "game/weapons/guns/PlayerGunWeaponController.h"
#include "game/weapons/slowmo/SlowMoManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

// Each test builds a script and runs it through Play. StartLevel adds the steps that bring the
// first stage into play, and the test adds its own after them, so the order of the calls is the
// order of the fight. A step's condition is asked again until it returns true, and several
// conditions do the throwing themselves, because ThrowAt refuses until the weapon is armed, the
// input idle and the target in view. Values pass between steps through locals captured by
// reference, which stay alive because the script runs inside Play.
class CombatTest : public PlayedGameTest {};

TEST_F(CombatTest, AimedTapsClearTheFirstStageAndThePlayerMovesOn)
{
    GameScript script;
    StartLevel(script);
    int throws = 0;
    script.Then("every enemy of the stage killed by throws", [&throws](GameProbe& game) {
        // Collected afresh on each call, as earlier throws may have killed some; the empty check
        // must come before front().
        const std::vector<IEnemyCharacterController*> alive = StageEnemies(game, true);
        if (alive.empty()) {
            return true;
        }
        // Counts only taps really made. A refused throw is normal here and is simply tried again
        // on a later call.
        throws += ThrowAt(game, *alive.front()) ? 1 : 0;
        return false;
    }, [](GameProbe& game) { EXPECT_TRUE(game.Player()->IsAlive()); });
    script.Then("the player walks on to the next stage", [](GameProbe& game) {
        const ILevelStageItem* stage = game.Stage();
        return stage != nullptr && stage->GetId() > 0;
    });
    const GameRunResult run = Play(script);
    EXPECT_TRUE(run.finished) << "waiting for: " << run.waitingFor;
    // Guards against a stage that empties without the player having thrown anything.
    EXPECT_GT(throws, 0);
}

TEST_F(CombatTest, ATapAtTheSkyThrowsNothingAndTheWeaponStaysArmed)
{
    GameScript script;
    StartLevel(script);
    std::vector<float> healthBefore;
    // Waiting for an armed weapon matters: otherwise the missing throw could be explained by a
    // weapon that was not ready.
    script.Then("armed", [](GameProbe& game) { return Armed(game) && game.InputIdle(); }, [&](GameProbe& game) {
        // Dead enemies are included here and in the later reading, so both lists keep the same
        // length and order even if one should die between them.
        for (IEnemyCharacterController* enemy : StageEnemies(game, false)) {
            healthBefore.push_back(enemy->GetHealth());
        }
        game.Tap({0.5f, 0.98f});
    });
    double tappedAt = 0.0;
    script.Then("tap played", [](GameProbe& game) { return game.InputIdle(); },
        [&tappedAt](GameProbe& game) { tappedAt = game.Seconds(); });
    // Counted from the end of the tap, so a late throw would have time to show: with the tap over
    // at 12.0 seconds, the checks run once the clock has passed 13.0.
    script.Then("a second later", [&tappedAt](GameProbe& game) { return game.Seconds() > tappedAt + 1.0; },
        [&healthBefore](GameProbe& game) {
            EXPECT_TRUE(Armed(game)) << "a tap that finds nothing to hit does not throw";
            EXPECT_EQ(BulletsInUse(), 0u);
            std::vector<float> healthAfter;
            for (IEnemyCharacterController* enemy : StageEnemies(game, false)) {
                healthAfter.push_back(enemy->GetHealth());
            }
            EXPECT_EQ(healthAfter, healthBefore);
        });
    const GameRunResult run = Play(script);
    EXPECT_TRUE(run.finished) << "waiting for: " << run.waitingFor;
}

TEST_F(CombatTest, ATapOnAnEnemyWithAnotherRightBehindItHitsOnlyTheNearerOne)
{
    GameScript script;
    StartLevel(script);
    IEnemyCharacterController* front = nullptr;
    IEnemyCharacterController* back = nullptr;
    float frontHealth = 0.0f;
    float backHealth = 0.0f;
    script.Then("two enemies in play", [](GameProbe& game) { return StageEnemies(game, true).size() >= 2; },
        [&](GameProbe& game) {
            // The step's condition has just found at least two living enemies, so both indices
            // exist.
            const std::vector<IEnemyCharacterController*> alive = StageEnemies(game, true);
            front = alive[0];
            back = alive[1];
            frontHealth = front->GetHealth();
            backHealth = back->GetHealth();
            // Put the second enemy two metres further along the line from the camera through the
            // first one, so that one throw's path meets both.
            Engine::Camera* camera = Tools::CameraManager::Instance().GetCamera(Tools::ECameraType::GAME)->Camera();
            const Engine::Vec3 eye = camera->GetTransform().Position();
            const Engine::Vec3 frontCentre = Project::Game::AutoplayBot::BodyCentre(*front);
            const Engine::Vec3 along = glm::normalize(frontCentre - eye);
            // Teleport places the enemy's root, but it is the body centre that must lie on the
            // line, so the distance between the two is taken off the target point.
            const Engine::Vec3 backOffset = Project::Game::AutoplayBot::BodyCentre(*back) - back->GetMoveTransform().Position();
            // With the front centre at (0, 1, 5), a direction of (0, 0, 1) and an offset of (0, 1,
            // 0), the root goes to (0, 0, 7).
            Engine::Vec3 place = frontCentre + along * 2.0f - backOffset;
            // The enemy keeps its own height, since a camera looking down would otherwise push it
            // below the floor as the line drops.
            place.y = back->GetMoveTransform().Position().y;
            auto* backObject = dynamic_cast<Engine::Component*>(back);
            auto* puppet = backObject->Owner().GetComponentInChildren<Engine::PuppetMaster>();
            ASSERT_NE(puppet, nullptr);
            puppet->Teleport(place, back->GetMoveTransform().Rotation(), true);
        });
    int framesAfterMove = 0;
    // The first two calls only count; from the third on, a throw is tried until one is made.
    script.Then("a throw at the nearer one once the bodies have moved in the physics world",
        [&](GameProbe& game) { return ++framesAfterMove > 2 && ThrowAt(game, *front); });
    // Any loss of health by the front enemy ends the wait, and the back one must still have
    // exactly the health noted before it was moved.
    script.Then("the throw landed", [&](GameProbe&) { return front->GetHealth() < frontHealth; },
        [&](GameProbe&) { EXPECT_EQ(back->GetHealth(), backHealth) << "the enemy behind is shielded by the nearer one"; });
    const GameRunResult run = Play(script);
    EXPECT_TRUE(run.finished) << "waiting for: " << run.waitingFor;
}

TEST_F(CombatTest, EnemiesReachAnIdlePlayerAndTheirStrikeFailsTheLevel)
{
    GameScript script;
    StartLevel(script);
    script.Then("the player is struck dead", [](GameProbe& game) { return !game.Player()->IsAlive(); });
    script.Then("the failure is offered a restart", [](GameProbe& game) { return game.IsOpen<UILevelFailedScreen>(); },
        [](GameProbe& game) {
            EXPECT_EQ(game.Player()->GetHealth(), 0.0f);
            EXPECT_TRUE(game.TapButton("LevelFailedScreen", LevelScreenButtons::FailedRestart));
        });
    // LevelReady is asked first, so the player and the stage are used only once the restarted
    // level is there.
    script.Then("the level is played again from the start", [](GameProbe& game) {
        return game.LevelReady() && game.Player()->IsAlive() && game.Stage()->GetId() == 0;
    });
    const GameRunResult run = Play(script);
    EXPECT_TRUE(run.finished) << "waiting for: " << run.waitingFor;
    EXPECT_GE(run.CountLog("GameController -> OnPlayerCharacterDied"), 1);
}

TEST_F(CombatTest, AJumpIntoAStageWithEnemiesSlowsTimeDownAndEasesItBack)
{
    // The second level's second stage is entered by a jump.
    StoreInt(_dataDir, Tools::EPlayerPrefsKey::player_level_current, "SIMPLE", 1);
    GameScript script;
    StartLevel(script);
    float lowestScale = 1.0f;
    bool stepFollowsScale = true;
    script.Always([&](GameProbe& game) {
        const float scale = game.TimeScale();
        // Full speed and a complete stop are left out, so only real slow motion is measured.
        if (scale > 0.0f && scale < 1.0f) {
            lowestScale = std::min(lowestScale, scale);
            // The step should be 0.02 times the scale: at a scale of 0.25 that is 0.005, give or
            // take 0.0001. One mismatch keeps the flag false for the rest of the run.
            stepFollowsScale = stepFollowsScale
                && std::abs(game.GetRuntime().GetTime().FixedDeltaTime() - 0.02f * scale) < 1.0e-4f;
        }
    });
    script.Then("first stage cleared", [](GameProbe&) { return true; }, [](GameProbe& game) { game.KillStageEnemies(); });
    script.Then("slow motion during the jump", [](GameProbe&) {
        return SlowMoManager::Instance() != nullptr && SlowMoManager::Instance()->IsActive();
    });
    // The manager needs no null check here, because the step before ended only after finding it.
    script.Then("time back to normal", [](GameProbe& game) {
        return !SlowMoManager::Instance()->IsActive() && game.TimeScale() == 1.0f && game.StageActive();
    });
    const GameRunResult run = Play(script);
    EXPECT_TRUE(run.finished) << "waiting for: " << run.waitingFor;
    // The lowest scale starts at 1, so this fails if no slow motion was seen, and the step check
    // below cannot pass for want of samples.
    EXPECT_LT(lowestScale, 0.5f);
    EXPECT_TRUE(stepFollowsScale) << "the physics step shrinks with the time scale";
}

TEST_F(CombatTest, AKnifeThatOutlivesItsTargetIsPooledAndStuckKnivesGoWithTheirLevel)
{
    GameScript script;
    StartLevel(script);
    IEnemyCharacterController* target = nullptr;
    script.Then("a throw at an enemy", [&](GameProbe& game) {
        const std::vector<IEnemyCharacterController*> alive = StageEnemies(game, true);
        if (alive.empty() || !ThrowAt(game, *alive.front())) {
            return false;
        }
        // Remembered at the moment of the tap, as the first living enemy may be a different one by
        // the next step.
        target = alive.front();
        return true;
    });
    // Damage equal to the health left kills the target while the knife is still flying towards it.
    script.Then("the knife is in the air", [](GameProbe&) { return BulletsInUse() > 0; },
        [&target](GameProbe&) { target->AddDamage(target->GetHealth()); });
    script.Then("the knife ends on the dead body and goes back to its pool", [](GameProbe&) { return BulletsInUse() == 0; });
    // Knives that stick stay with the enemy they hit, and go when the level is unloaded.
    std::vector<Engine::Ref<BaseBulletItem>> stuck;
    script.Then("a knife sticks in a living enemy", [](GameProbe& game) {
        for (IEnemyCharacterController* enemy : StageEnemies(game, true)) {
            // Enemies with 1 health or less are passed over, because the step needs one that is
            // wounded yet still alive after the hit.
            if (enemy->GetHealth() > 1.0f) {
                ThrowAt(game, *enemy);
                break;
            }
        }
        return BulletsInUse() > 0 && std::ranges::any_of(StageEnemies(game, false), [](IEnemyCharacterController* enemy) {
            return enemy->IsAlive() && enemy->GetHealth() < enemy->GetMaxHealth();
        });
    }, [&stuck](GameProbe& game) {
        for (IEnemyCharacterController* enemy : StageEnemies(game, true)) {
            std::vector<BaseBulletItem*> knives;
            // Searching below the enemy's own object finds just the knives attached to its body.
            // The reference cast throws if the enemy is not a component.
            dynamic_cast<Engine::Component&>(*enemy).Owner().GetComponentsInChildren(knives);
            for (BaseBulletItem* knife : knives) {
                EXPECT_TRUE(knife->Owner().ActiveInHierarchy()) << "a stuck knife stays shown";
                EXPECT_FALSE(knife->IsActive()) << "and flies no more";
                // Kept as Ref rather than as plain pointers, so that a later step can ask whether
                // the knife still exists after its level is gone.
                stuck.emplace_back(knife);
            }
        }
        EXPECT_FALSE(stuck.empty()) << "the knife sticks in the enemy's body";
        game.KillPlayer();
    });
    script.Then("failed", [](GameProbe& game) { return game.IsOpen<UILevelFailedScreen>(); }, [](GameProbe& game) {
        EXPECT_TRUE(game.TapButton("LevelFailedScreen", LevelScreenButtons::FailedRestart));
    });
    // Adds the same two opening steps again, this time for the restarted level, so the knives are
    // checked with the new stage in play.
    StartLevel(script);
    script.Then("the stuck knives went with their level", [](GameProbe&) { return true; }, [&stuck](GameProbe&) {
        for (const Engine::Ref<BaseBulletItem>& knife : stuck) {
            EXPECT_FALSE(knife.IsValid());
        }
    });
    script.Then("the new level's enemies are hit as before", [](GameProbe& game) {
        for (IEnemyCharacterController* enemy : StageEnemies(game, true)) {
            if (enemy->GetHealth() < enemy->GetMaxHealth()) {
                return true;
            }
        }
        const std::vector<IEnemyCharacterController*> alive = StageEnemies(game, true);
        if (!alive.empty()) {
            ThrowAt(game, *alive.front());
        }
        // A hit that kills leaves no wounded enemy among the living, so an emptied stage also ends
        // the step.
        return alive.empty();
    });
    const GameRunResult run = Play(script);
    EXPECT_TRUE(run.finished) << "waiting for: " << run.waitingFor;
}

TEST_F(CombatTest, AKnifeWithNegativeDamageTakesAllOfAnEnemysHealth)
{
    GameScript script;
    StartLevel(script);
    IEnemyCharacterController* target = nullptr;
    script.Then("knives set to kill outright", [](GameProbe&) { return BulletsController::Instance() != nullptr; }, [](GameProbe&) {
        // The configuration is the run's one shared object, as a designer's edit would be.
        const auto* config = dynamic_cast<const BulletConfig*>(BulletsController::Instance()->GetBulletConfig(EBulletId::KNIFE_DEFAULT));
        ASSERT_NE(config, nullptr);
        // Must happen before the throw below, so that the knife strikes with the changed damage.
        const_cast<BulletConfig*>(config)->SetDamage(-1.0f);
    });
    script.Then("one throw at the toughest enemy", [&](GameProbe& game) {
        std::vector<IEnemyCharacterController*> alive = StageEnemies(game, true);
        if (alive.empty()) {
            return false;
        }
        // Compares by health, so of 1, 3 and 2 the enemy with 3 is picked. The list must not be
        // empty, or the end iterator would be dereferenced.
        IEnemyCharacterController* toughest = *std::ranges::max_element(alive, {}, [](IEnemyCharacterController* enemy) {
            return enemy->GetHealth();
        });
        if (!ThrowAt(game, *toughest)) {
            return false;
        }
        // Set only after a tap was made, so the next step watches the enemy that was aimed at.
        target = toughest;
        return true;
    });
    script.Then("it dies of that one hit", [&target](GameProbe&) { return !target->IsAlive(); },
        [&target](GameProbe&) { EXPECT_EQ(target->GetHealth(), 0.0f); });
    const GameRunResult run = Play(script);
    EXPECT_TRUE(run.finished) << "waiting for: " << run.waitingFor;
}

TEST_F(CombatTest, AThrowThatKillsAHostageFailsTheLevelWithItsReason)
{
    GameScript script;
    StartLevel(script);
    IHostageCharacterController* hostage = nullptr;
    script.Then("a hostage stands in the first stage", [&](GameProbe& game) {
        LevelStageHostagesController* hostages = game.Stage()->GetHostagesController();
        // Stays null when the stage has no hostage controller, and the step then keeps waiting
        // until the frame budget runs out.
        hostage = hostages != nullptr ? hostages->GetCharacterItem(0) : nullptr;
        return hostage != nullptr;
    });
    // With the enemies gone nothing stands in the throw's way; the stage is not complete until
    // the player has walked to its exit.
    script.Then("a throw at the hostage", [&](GameProbe& game) {
        game.KillStageEnemies();
        return ThrowAt(game, *hostage);
    });
    script.Then("the failed screen", [](GameProbe& game) { return game.IsOpen<UILevelFailedScreen>(); },
        [&](GameProbe& game) {
            EXPECT_FALSE(hostage->IsAlive());
            // The reason is checked twice, on the screen the player sees and on the level itself,
            // so the two cannot drift apart.
            EXPECT_EQ(game.Find<UILevelFailedScreen>()->GetGameFailedReason(), EGameFailedReason::HOSTAGE_DIED);
            ASSERT_NE(game.Level(), nullptr);
            EXPECT_TRUE(game.Level()->IsFailed()) << "no rewarded ad here, so no continuation";
            EXPECT_EQ(game.Level()->FailedReason(), EGameFailedReason::HOSTAGE_DIED);
        });
    const GameRunResult run = Play(script);
    EXPECT_TRUE(run.finished) << "waiting for: " << run.waitingFor;
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
