// What hits do to the stage in the real game scene, played through taps: a splitter kill
// dissolves its enemy away, a shot barrel sets off its neighbour and leaves debris, a shield
// takes the hits meant for its enemy, a shot trap button turns its rotor, and a level
// restarted while debris flies and effects play leaves nothing behind, its effects coming
// from the pools again.
#include "CombatHelpers.h"
#include "GameLoopFixture.h"
#include "SceneObjectCounts.h"

#include "engine/object/ObjectRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/enemies/BaseEnemyCharacterController.h"
#include "game/characters/player/PlayerCharacterController.h"
#include "game/reactions/dissolve/HittableDissolveCharacterItem.h"
#include "game/reactions/effects/EffectsController.h"
#include "game/reactions/rampedbodies/RampedBodyItem.h"
#include "engine/render/DecalRenderer.h"
#include "game/reactions/slicing/CharacterSlicer.h"
#include "game/reactions/slicing/MeshSlicer.h"
#include "game/reactions/slicing/SliceableBodyCharacterItem.h"
#include "game/reactions/ramps/CharacterDissolver.h"
#include "game/weapons/items/BombHittableItem.h"
#include "game/weapons/items/EnemyCharacterShieldHittableItem.h"
#include "game/weapons/items/LevelStageHittableItemsController.h"
#include "game/weapons/traps/RotorTrapMechanismItem.h"
#include "game/weapons/traps/TrapButtonItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

// Goes from the stage the game reports to the scene object that carries it. The cast gives null
// both when there is no stage yet and when the stage is not a component, so callers must test the
// result before use.
Engine::SceneObject* StageObject(const GameProbe& game)
{
    auto* stage = dynamic_cast<Engine::Component*>(game.Stage());
    return stage != nullptr ? &stage->Owner() : nullptr;
}

// Collects the components of type T found below the stage object. Without a stage the list is
// empty, so a polled step can call this before the level is up and simply go on waiting. The
// pointers are not owned, and being in the list does not mean an item is alive or visible: callers
// check that themselves.
template <class T>
std::vector<T*> StageItems(const GameProbe& game)
{
    std::vector<T*> found;
    if (Engine::SceneObject* stage = StageObject(game)) {
        stage->GetComponentsInChildren(found, true);
    }
    return found;
}

/// The shown pieces of cut bodies on the stage.
std::vector<CharacterSlicer*> ShownPieces(const GameProbe& game)
{
    std::vector<CharacterSlicer*> pieces;
    for (CharacterSlicer* slicer : StageItems<CharacterSlicer>(game)) {
        const Engine::SceneObject& piece = slicer->Owner();
        // A piece counts when its slicer is dead, which marks the result of a cut, and its object
        // is still shown. Objects already marked for destruction can still be found below the
        // stage, so they are left out; otherwise a half that was just replaced by its own pieces
        // could be counted along with them.
        if (slicer->IsDead() && piece.ActiveInHierarchy() && !piece.IsDestroyPending()) {
            pieces.push_back(slicer);
        }
    }
    return pieces;
}

// Adds up the debris of all item lists on the stage. Without a stage there are no lists and the
// sum is 0.
std::size_t DebrisCount(const GameProbe& game)
{
    std::size_t count = 0;
    for (LevelStageHittableItemsController* list : StageItems<LevelStageHittableItemsController>(game)) {
        count += list->GetDebrisCount();
    }
    return count;
}

// Walks the roots of the active scene and counts everything outside the effect and bullet pools.
// The number includes whatever else is in the scene at that moment, so two counts can only be
// compared when taken at the same point of a level.
std::size_t SceneObjects(const GameProbe& game)
{
    const Engine::Scene& scene = game.GetWorld().ActiveScene();
    std::size_t count = 0;
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        count += CountObjectsOutsidePools(scene.GetRoot(i));
    }
    return count;
}

// Adds one shared step to the played game and keeps no state of its own. What a test remembers
// between steps lives in its local variables, which the steps capture by reference, so these must
// stay in scope until Play has returned.
class ReactionsFlowTest : public PlayedGameTest {
protected:
    /// Throws at the first barrel of the stage until it has gone off.
    static void BlowUpBarrel(GameScript& script)
    {
        script.Then("the barrel is shot", [](GameProbe& game) {
            const std::vector<BombHittableItem*> barrels = StageItems<BombHittableItem>(game);
            // Two cases share this exit. With no barrels found the result is false and the step
            // keeps waiting for the stage; with the first barrel dead it is true and the step is
            // done. A list of one dead and one live barrel therefore ends the step.
            if (barrels.empty() || !barrels.front()->IsAlive()) {
                return !barrels.empty();
            }
            // Aims half a unit above the barrel's position. The throw's own result is ignored: the
            // step returns false and throws again on the next poll, until the barrel is seen dead
            // above.
            ThrowAt(game, barrels.front()->GetTransform().Position() + Engine::Vec3(0, 0.5f, 0));
            return false;
        });
    }

};

// Weakens one enemy so that a single splitter hit kills it, then follows the dissolve from both
// ends: the material made for it at the moment of death, and the shader left on the renderer once
// the enemy is hidden.
TEST_F(ReactionsFlowTest, ASplitterKillFromATapDissolvesTheEnemyAway)
{
    GameScript script;
    StartLevel(script);
    IEnemyCharacterController* target = nullptr;
    script.Then("a splitter in hand", [](GameProbe& game) { return game.Player() != nullptr; },
        [](GameProbe& game) { game.Player()->SetWeaponItem(EWeaponId::SPLITTER); });
    script.Then("thrown at a weakened enemy", [&](GameProbe& game) {
        const IGunWeaponItem* weapon = Weapon(game);
        const std::vector<IEnemyCharacterController*> alive = StageEnemies(game, true);
        // Setting the weapon and having it in hand are checked apart. Until the weapon reports
        // itself as the splitter nothing is thrown, so the kill cannot come from the weapon held
        // before.
        if (weapon == nullptr || weapon->WeaponId() != EWeaponId::SPLITTER || alive.empty()) {
            return false;
        }
        // Done on the first poll that gets here, so later polls keep aiming at the same enemy even
        // if the list of live ones changes. The damage is all but half a point: an enemy with 10
        // health is dealt 9.5, which leaves 0.5 for the splitter to finish.
        if (target == nullptr) {
            target = alive.front();
            target->AddDamage(target->GetHealth() - 0.5f);
        }
        // The step ends with the first throw that ThrowAt reports as made; the hit itself is
        // awaited by the next step.
        return ThrowAt(game, *target);
    });
    script.Then("the enemy dies", [&](GameProbe&) { return !target->IsAlive(); }, [&](GameProbe&) {
        auto& enemy = dynamic_cast<BaseEnemyCharacterController&>(*target);
        auto* item = enemy.Owner().GetComponent<HittableDissolveCharacterItem>();
        // A failed ASSERT returns from this lambda only, not from the test body, so it guards just
        // the lines below it here.
        ASSERT_NE(item, nullptr);
        ASSERT_FALSE(item->GetRenderers().empty());
        EXPECT_NE(item->GetCharacterDissolver()->GetCreatedMaterial(), nullptr) << "the dissolve is under way";
    });
    // The end of the dissolve is read from the enemy's host object going inactive. The enemy is
    // hidden rather than gone at that point, which is why the last check can still reach its item
    // and renderers.
    script.Then("and dissolves away", [&](GameProbe&) {
        return !dynamic_cast<BaseEnemyCharacterController&>(*target).GetHostObject().ActiveInHierarchy();
    }, [&](GameProbe&) {
        auto* item = dynamic_cast<BaseEnemyCharacterController&>(*target).Owner().GetComponent<HittableDissolveCharacterItem>();
        const Engine::Material* shown = item->GetRenderers().front()->SharedMaterial();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GetShader().Name(), "Dissolve") << "the final look of the splitter";
    });
    // The steps above are only recorded; they run in here. If the script does not get to its end,
    // waitingFor names the step it was stuck on.
    const GameRunResult run = Play(script);
    EXPECT_TRUE(run.finished) << "waiting for: " << run.waitingFor;
}

// Plays the same kill twice, once for each ball, in a separate game with its own script and
// locals. The enemy is swapped for a body that first shows the ball's shader and then bursts, so
// the checks come in that order: look on and particles off, then particles on and look off.
TEST_F(ReactionsFlowTest, AFreezeballOrFireballKillFromATapTurnsTheEnemyIntoItsBodyWhichBursts)
{
    // Pairs a weapon with the name of the shader its victim's body must show.
    struct Ball {
        EWeaponId weapon;
        const char* shader;
    };
    for (const Ball& kind : {Ball{EWeaponId::FREEZEBALL, "Frozen"}, Ball{EWeaponId::FIREBALL, "Burnt"}}) {
        // Adds the shader's name to each failure message, which tells the two rounds of the loop
        // apart.
        SCOPED_TRACE(kind.shader);
        const EWeaponId ball = kind.weapon;
        GameScript script;
        StartLevel(script);
        IEnemyCharacterController* target = nullptr;
        RampedBodyItem* body = nullptr;
        script.Then("the ball in hand", [](GameProbe& game) { return game.Player() != nullptr; },
            [ball](GameProbe& game) { game.Player()->SetWeaponItem(ball); });
        script.Then("thrown at a weakened enemy", [&](GameProbe& game) {
            const IGunWeaponItem* weapon = Weapon(game);
            const std::vector<IEnemyCharacterController*> alive = StageEnemies(game, true);
            if (weapon == nullptr || weapon->WeaponId() != ball || alive.empty()) {
                return false;
            }
            if (target == nullptr) {
                target = alive.front();
                target->AddDamage(target->GetHealth() - 0.5f);
            }
            return ThrowAt(game, *target);
        });
        script.Then("the enemy dies", [&](GameProbe&) { return !target->IsAlive(); });
        script.Then("its body stands in for it, the enemy hidden", [&](GameProbe& game) {
            const std::vector<RampedBodyItem*> bodies = StageItems<RampedBodyItem>(game);
            // Looked up anew on each poll until the step holds; the pointer found last is the one
            // the following steps use.
            body = bodies.empty() ? nullptr : bodies.front();
            // Both halves of the swap are needed: a body on the stage and the enemy's own object
            // hidden. Waiting for the body alone would let a moment pass in which the two are seen
            // together.
            return body != nullptr && !dynamic_cast<BaseEnemyCharacterController&>(*target).GetHostObject().ActiveInHierarchy();
        }, [&](GameProbe&) {
            ASSERT_FALSE(body->GetRenderers().empty());
            const Engine::BaseRenderer* look = body->GetRenderers().front().Get();
            ASSERT_NE(look, nullptr);
            ASSERT_NE(look->SharedMaterial(), nullptr);
            EXPECT_EQ(look->SharedMaterial()->GetShader().Name(), kind.shader) << "the ramped ice or fire";
            // Checked before the burst, so that the next step sees a real change from inactive to
            // active particles.
            EXPECT_FALSE(body->GetParticles()->ActiveSelf());
        });
        script.Then("and bursts into particles", [&](GameProbe&) { return body->GetParticles()->ActiveInHierarchy(); },
            [&](GameProbe&) { EXPECT_FALSE(body->GetRenderers().front()->Enabled()); });
        const GameRunResult run = Play(script);
        EXPECT_TRUE(run.finished) << "waiting for: " << run.waitingFor;
    }
}

// Only the first barrel is ever thrown at, so the second one going off shows that the blast passed
// on. The enemies are counted before the first throw, to be compared with the count after both
// blasts.
TEST_F(ReactionsFlowTest, AShotBarrelSetsOffItsNeighbourKillsWhatIsInReachAndLeavesDebris)
{
    GameScript script;
    StartLevel(script);
    int aliveBefore = 0;
    // The condition holds at once; the step exists to run its action at this point of the script,
    // before any barrel is hit.
    script.Then("enemies counted", [](GameProbe&) { return true; },
        [&](GameProbe& game) { aliveBefore = static_cast<int>(StageEnemies(game, true).size()); });
    BlowUpBarrel(script);
    script.Then("both barrels have gone off", [](GameProbe& game) {
        const std::vector<BombHittableItem*> barrels = StageItems<BombHittableItem>(game);
        // Spent barrels must still be found on the stage for this to hold, and there must be
        // exactly two. If the level's barrels change in number, the step never ends and the run
        // fails here.
        return barrels.size() == 2 && !barrels[0]->IsAlive() && !barrels[1]->IsAlive();
    }, [&](GameProbe& game) {
        EXPECT_GE(DebrisCount(game), 2u);
        ASSERT_NE(EffectsController::Instance(), nullptr);
        ASSERT_NE(EffectsController::Instance()->GetPoolManager(EEffectId::EXPLOSION_DEFAULT), nullptr) << "the blast shows";
        EXPECT_LT(static_cast<int>(StageEnemies(game, true).size()), aliveBefore) << "the enemy beside the barrels dies";
    });
    const GameRunResult run = Play(script);
    EXPECT_TRUE(run.finished) << "waiting for: " << run.waitingFor;
}

// Compares the level at two equal moments, just after the start and just after the restart, for
// leftovers. The same barrel is then blown up again to compare how many effects were ever created
// with the number from the first round.
TEST_F(ReactionsFlowTest, ARestartWhileDebrisFliesAndEffectsPlayLeavesNothingBehindAndReusesThePools)
{
    GameScript script;
    StartLevel(script);
    std::size_t objectsAtStart = 0;
    std::size_t effectsMade = 0;
    script.Then("counted", [](GameProbe&) { return true; }, [&](GameProbe& game) { objectsAtStart = SceneObjects(game); });
    BlowUpBarrel(script);
    script.Then("debris and effects under way", [](GameProbe& game) {
        // Waits for both debris and a playing effect, so that the restart really interrupts them.
        // With either missing, the later checks for zero would prove little.
        return DebrisCount(game) >= 2 && EffectsController::Instance()->GetUsedItemsCount() > 0;
    }, [&](GameProbe& game) {
        // The total made so far, not the number in use. It is taken under the same condition as
        // the second reading at the end, which keeps the two comparable.
        effectsMade = EffectsController::Instance()->GetCreatedItemsCount();
        // Killing the player is the way to the failed screen, whose restart button the next step
        // taps.
        game.KillPlayer();
    });
    script.Then("failed", [](GameProbe& game) { return game.IsOpen<UILevelFailedScreen>(); }, [](GameProbe& game) {
        EXPECT_TRUE(game.TapButton("LevelFailedScreen", LevelScreenButtons::FailedRestart));
    });
    // Queues the opening steps a second time, now for the restarted level, so the counts below are
    // taken at the same point as the first ones.
    StartLevel(script);
    script.Then("the restarted level is as new", [](GameProbe&) { return true; }, [&](GameProbe& game) {
        EXPECT_EQ(EffectsController::Instance()->GetUsedItemsCount(), 0u);
        EXPECT_EQ(DebrisCount(game), 0u);
        // Must be equal, not merely close: one object left over from the interrupted level makes
        // the sum one higher.
        EXPECT_EQ(SceneObjects(game), objectsAtStart);
    });
    BlowUpBarrel(script);
    script.Then("the same blasts again", [](GameProbe& game) {
        return DebrisCount(game) >= 2 && EffectsController::Instance()->GetUsedItemsCount() > 0;
    }, [&](GameProbe&) {
        // If the first blasts had made 6 effects, the total may still be 6 after the second ones,
        // but 7 would mean a new one was made although the pools had used ones to give back.
        EXPECT_LE(EffectsController::Instance()->GetCreatedItemsCount(), effectsMade) << "effects come from their pools again";
    });
    const GameRunResult run = Play(script);
    EXPECT_TRUE(run.finished) << "waiting for: " << run.waitingFor;
}

// Restarts as soon as a burning body is on the stage, before it has to have burst, and then looks
// for both the body itself and any other object left over.
TEST_F(ReactionsFlowTest, ARestartWhileABodyBurnsLeavesNoBodyBehind)
{
    GameScript script;
    StartLevel(script);
    std::size_t objectsAtStart = 0;
    IEnemyCharacterController* target = nullptr;
    // Here the condition itself asks for the fireball, again on each poll, until it is in hand.
    // The objects are counted only then, so the change of weapon is already part of the number.
    script.Then("a fireball in hand", [](GameProbe& game) {
        const IGunWeaponItem* weapon = Weapon(game);
        if (weapon != nullptr && weapon->WeaponId() == EWeaponId::FIREBALL) {
            return true;
        }
        if (game.Player() != nullptr) {
            game.Player()->SetWeaponItem(EWeaponId::FIREBALL);
        }
        return false;
    }, [&](GameProbe& game) { objectsAtStart = SceneObjects(game); });
    script.Then("an enemy burning", [&](GameProbe& game) {
        // Tested first, so that the step ends on the first poll that finds a body, and the player
        // is killed while it is there.
        if (!StageItems<RampedBodyItem>(game).empty()) {
            return true;
        }
        const std::vector<IEnemyCharacterController*> alive = StageEnemies(game, true);
        if (target == nullptr && !alive.empty()) {
            target = alive.front();
            target->AddDamage(target->GetHealth() - 0.5f);
        }
        // Throws go on while the enemy lives. Once it is dead the polls only wait for its body to
        // appear.
        if (target != nullptr && target->IsAlive()) {
            ThrowAt(game, *target);
        }
        return false;
    }, [](GameProbe& game) { game.KillPlayer(); });
    script.Then("failed", [](GameProbe& game) { return game.IsOpen<UILevelFailedScreen>(); }, [](GameProbe& game) {
        EXPECT_TRUE(game.TapButton("LevelFailedScreen", LevelScreenButtons::FailedRestart));
    });
    StartLevel(script);
    script.Then("the restarted level is as new", [](GameProbe&) { return true; }, [&](GameProbe& game) {
        EXPECT_TRUE(StageItems<RampedBodyItem>(game).empty());
        EXPECT_EQ(SceneObjects(game), objectsAtStart);
    });
    const GameRunResult run = Play(script);
    EXPECT_TRUE(run.finished) << "waiting for: " << run.waitingFor;
}

// Throws at the shield alone and compares the carrier's health from before the first throw with
// its health once the shield is broken.
TEST_F(ReactionsFlowTest, AShieldTakesTheHitsMeantForItsEnemyUntilItBreaks)
{
    // The garden's second level has a tomato with a shield.
    StoreInt(_dataDir, Tools::EPlayerPrefsKey::player_level_current, "SIMPLE", 1);
    GameScript script;
    StartLevel(script);
    EnemyCharacterShieldHittableItem* shield = nullptr;
    IEnemyCharacterController* carrier = nullptr;
    float health = 0.0f;
    script.Then("the shielded enemy", [&](GameProbe& game) {
        for (IEnemyCharacterController* enemy : StageEnemies(game, true)) {
            auto& controller = dynamic_cast<BaseEnemyCharacterController&>(*enemy);
            // The cast gives null for an enemy without a shield or with another kind of item, so
            // those are passed over. The shield, its carrier and the health are set together and
            // so belong to the same enemy; with several shielded enemies the last one is kept.
            if (auto* found = dynamic_cast<EnemyCharacterShieldHittableItem*>(controller.GetShieldItem())) {
                shield = found;
                carrier = enemy;
                health = enemy->GetHealth();
            }
        }
        return shield != nullptr;
    });
    script.Then("thrown at the shield until it breaks", [&](GameProbe& game) {
        if (!shield->IsAlive()) {
            return true;
        }
        ThrowAt(game, shield->GetTransform().Position());
        return false;
    }, [&](GameProbe&) {
        // An exact comparison of floats is right here: untouched health keeps the very same value,
        // and any damage let through would change it.
        EXPECT_EQ(carrier->GetHealth(), health) << "the enemy behind took none of it";
        // The broken shield is switched off but its object still exists, so the pointer kept from
        // the first step can be read.
        EXPECT_FALSE(shield->Owner().ActiveSelf());
        ASSERT_NE(EffectsController::Instance(), nullptr);
        EXPECT_NE(EffectsController::Instance()->GetPoolManager(EEffectId::HIT_KNIFE_DEFAULT), nullptr) << "each hit showed its burst";
    });
    const GameRunResult run = Play(script);
    EXPECT_TRUE(run.finished) << "waiting for: " << run.waitingFor;
}

// Follows one full cycle of the trap: the button stops taking shots, the rotor turns, the rotor
// stops, and the button can be shot again.
TEST_F(ReactionsFlowTest, AShotTrapButtonTurnsTheRotorAndTheGardensTrapIsReadyAgain)
{
    // The garden's third level has a reusable rotor trap beside the path.
    StoreInt(_dataDir, Tools::EPlayerPrefsKey::player_level_current, "SIMPLE", 2);
    GameScript script;
    StartLevel(script);
    TrapButtonItem* button = nullptr;
    RotorTrapMechanismItem* rotor = nullptr;
    script.Then("the trap's button is shot", [&](GameProbe& game) {
        const std::vector<TrapButtonItem*> buttons = StageItems<TrapButtonItem>(game);
        const std::vector<RotorTrapMechanismItem*> rotors = StageItems<RotorTrapMechanismItem>(game);
        if (buttons.empty() || rotors.empty()) {
            return false;
        }
        button = buttons.front();
        rotor = rotors.front();
        // The button no longer being interactable is the sign that a shot has landed, so no
        // further throws are made. Until then each poll throws again, 1.15 units above the
        // button's position.
        if (!button->IsInteractable()) {
            return true;
        }
        ThrowAt(game, button->GetTransform().Position() + Engine::Vec3(0, 1.15f, 0));
        return false;
    });
    // This step must come before the wait for the stop. A rotor that has not started is not
    // turning either, so without it the next step could pass before the trap had moved.
    script.Then("the rotor turns", [&](GameProbe&) { return rotor->IsTurning(); });
    script.Then("and stops, ready for another shot", [&](GameProbe&) { return !rotor->IsTurning(); },
        [&](GameProbe&) { EXPECT_TRUE(button->IsInteractable()); });
    const GameRunResult run = Play(script);
    EXPECT_TRUE(run.finished) << "waiting for: " << run.waitingFor;
}

// Sets off the same trap with an enemy held in the blade's way. Three steps share the hold: it is
// first applied once rotor and target are known, then repeated while the button is shot and while
// the blade comes round.
TEST_F(ReactionsFlowTest, ATurningRotorCutsTheEnemyInItsSweep)
{
    StoreInt(_dataDir, Tools::EPlayerPrefsKey::player_level_current, "SIMPLE", 2);
    GameScript script;
    StartLevel(script);
    TrapButtonItem* button = nullptr;
    RotorTrapMechanismItem* rotor = nullptr;
    IEnemyCharacterController* target = nullptr;
    // Held half a blade out from the hub, at the foot of the rotor, until the blade comes round.
    const auto holdInSweep = [&] {
        auto& enemy = dynamic_cast<BaseEnemyCharacterController&>(*target);
        // A dead enemy is left where it is, so the cut is not disturbed by moving it afterwards.
        if (enemy.IsAlive()) {
            enemy.GetMoveTransform().SetPosition(rotor->GetTransform().Position() + Engine::Vec3(1.2f, -0.6f, 0.0f));
        }
    };
    // A fireball cannot cut: every piece comes from the rotor.
    script.Then("a fireball in hand", [](GameProbe& game) { return game.Player() != nullptr; },
        [](GameProbe& game) { game.Player()->SetWeaponItem(EWeaponId::FIREBALL); });
    script.Then("an enemy stands in the rotor's sweep", [&](GameProbe& game) {
        const IGunWeaponItem* weapon = Weapon(game);
        if (weapon == nullptr || weapon->WeaponId() != EWeaponId::FIREBALL) {
            return false;
        }
        const std::vector<TrapButtonItem*> buttons = StageItems<TrapButtonItem>(game);
        const std::vector<RotorTrapMechanismItem*> rotors = StageItems<RotorTrapMechanismItem>(game);
        const std::vector<IEnemyCharacterController*> alive = StageEnemies(game, true);
        if (buttons.empty() || rotors.empty() || alive.empty()) {
            return false;
        }
        button = buttons.front();
        rotor = rotors.front();
        target = alive.front();
        // Called only after rotor and target are set, since the lambda uses both without a check.
        holdInSweep();
        return true;
    });
    script.Then("the trap's button is shot", [&](GameProbe& game) {
        // Repeated on each poll, so that the enemy is put back should it have moved since the last
        // one.
        holdInSweep();
        // Ends on the rotor turning, not on the button being spent, so the next step begins with
        // the blade already in motion.
        if (rotor->IsTurning()) {
            return true;
        }
        if (button->IsInteractable()) {
            ThrowAt(game, button->GetTransform().Position() + Engine::Vec3(0, 1.15f, 0));
        }
        return false;
    });
    script.Then("the enemy is cut into pieces", [&](GameProbe& game) {
        holdInSweep();
        // Death alone is not enough, as it says nothing of how the enemy died; two sliceable
        // bodies on the stage show that it was cut.
        return !target->IsAlive() && StageItems<SliceableBodyCharacterItem>(game).size() >= 2;
    });
    const GameRunResult run = Play(script);
    EXPECT_TRUE(run.finished) << "waiting for: " << run.waitingFor;
}

// Tells the generations of pieces apart by how many cuts they have left: the first halves have 4,
// and a piece with fewer can only come from cutting one of those.
TEST_F(ReactionsFlowTest, AKnifeThroughAHalfOfAnEnemyCutByAKnifeCutsThatHalfAgain)
{
    GameScript script;
    StartLevel(script);
    script.Then("a knife kill cuts an enemy in two", [](GameProbe& game) {
        // Checked before throwing, so the step ends once two pieces show and no further enemy is
        // aimed at.
        if (ShownPieces(game).size() >= 2) {
            return true;
        }
        const std::vector<IEnemyCharacterController*> alive = StageEnemies(game, true);
        if (!alive.empty()) {
            ThrowAt(game, *alive.front());
        }
        return false;
    }, [](GameProbe& game) {
        for (const CharacterSlicer* piece : ShownPieces(game)) {
            EXPECT_EQ(piece->MaxSliceCount(), 4) << "one generation down";
        }
    });
    script.Then("a knife thrown at a half cuts it again", [](GameProbe& game) {
        const std::vector<CharacterSlicer*> pieces = ShownPieces(game);
        for (const CharacterSlicer* piece : pieces) {
            // Any shown piece below 4 ends the step. Pieces of other enemies cut for the first
            // time stay at 4 and do not count.
            if (piece->MaxSliceCount() < 4) {
                return true;
            }
        }
        for (const CharacterSlicer* piece : pieces) {
            // Tries the pieces in turn and stops at the first throw that ThrowAt reports as made,
            // so there is at most one such throw in a poll.
            if (ThrowAt(game, piece->GetTransform().Position())) {
                break;
            }
        }
        return false;
    });
    const GameRunResult run = Play(script);
    EXPECT_TRUE(run.finished) << "waiting for: " << run.waitingFor;
}

// Does for a sliced mesh what the test above does for a character: throws at the uncut melon until
// two shown halves are found, then looks for one decal below each.
TEST_F(ReactionsFlowTest, AKnifeThrownAtTheGardensMelonCutsItAndEachHalfBleeds)
{
    GameScript script;
    StartLevel(script);
    script.Then("a knife thrown at the melon cuts it", [](GameProbe& game) {
        const std::vector<MeshSlicer*> slicers = StageItems<MeshSlicer>(game);
        std::vector<const MeshSlicer*> halves;
        for (const MeshSlicer* slicer : slicers) {
            // The same three tests as in ShownPieces, here for mesh slicers: cut, still shown and
            // not about to be destroyed.
            if (slicer->IsDead() && slicer->Owner().ActiveInHierarchy() && !slicer->Owner().IsDestroyPending()) {
                halves.push_back(slicer);
            }
        }
        // The checks sit inside the condition because the halves are at hand here. They run once,
        // since the step returns true right after them.
        if (halves.size() >= 2) {
            for (const MeshSlicer* half : halves) {
                std::vector<Engine::DecalRenderer*> decals;
                half->Owner().GetComponentsInChildren(decals);
                EXPECT_EQ(decals.size(), 1u) << half->Owner().Name();
            }
            return true;
        }
        for (const MeshSlicer* slicer : slicers) {
            // Only a melon not yet cut is aimed at. After the cut no throw is made, and the polls
            // just wait until both halves are shown.
            if (!slicer->IsDead() && slicer->Owner().ActiveInHierarchy()) {
                // The middle of the melon's ball.
                ThrowAt(game, slicer->GetTransform().Position() + Engine::Vec3(0.0f, 0.22f, 0.0f));
                break;
            }
        }
        return false;
    });
    const GameRunResult run = Play(script);
    EXPECT_TRUE(run.finished) << "waiting for: " << run.waitingFor;
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
