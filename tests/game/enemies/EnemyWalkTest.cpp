/*
 * Checks how an enemy walks to a target point, from the move vector it is given through its body's
 * velocity to where it ends up. The tests follow one order: set a target, switch the enemy or its
 * list active, run some frames, then read the result. Before it is switched active the enemy has a
 * target and a vector but stands still with a kinematic body. Arrival clears the target, and the
 * last test has a stage list hand one shared target to three enemies.
 */
#include "EnemyFixture.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

class EnemyWalkTest : public EnemyFixture {
protected:
    EnemyWalkTest()
        : EnemyFixture("pb_enemy_walk_tests")
    {
    }
};

TEST_F(EnemyWalkTest, TheFirstStepUsesTheFullVectorToTheTargetAndLaterStepsTheUnitDirection)
{
    EnemyCharacterController& enemy = MakeEnemy();
    enemy.SetTargetPoint(&MakePoint(Engine::Vec3(0.0f, 0.0f, 4.0f)));
    EXPECT_EQ(Move(enemy).GetCurrentMoveVector(), Engine::Vec3(0.0f, 0.0f, 4.0f));
    enemy.SetActive(true, false);
    // The velocity checks below presuppose a body that physics moves, so the test stops here if it
    // is still kinematic.
    ASSERT_FALSE(Body(enemy).IsKinematic());

    // The first frame uses the whole offset (0, 0, 4): length 4 times speed 1 gives 4. It also
    // leaves a vector of length 1 behind, so the second frame gives 1 times 1.
    RunFrames(1);
    EXPECT_NEAR(Body(enemy).Velocity().z, 4.0f, 1e-4f) << "full vector x speed";
    EXPECT_NEAR(glm::length(Move(enemy).GetCurrentMoveVector()), 1.0f, 1e-5f);
    RunFrames(1);
    EXPECT_NEAR(Body(enemy).Velocity().z, 1.0f, 1e-4f) << "unit direction x speed";
    EXPECT_NEAR(Body(enemy).Velocity().x, 0.0f, 1e-4f);
}

TEST_F(EnemyWalkTest, AnEnemyThatArrivesStopsForGoodUntilGivenATargetAgain)
{
    EnemyCharacterController& enemy = MakeEnemy();
    // Arrival is accepted within 0.1 of the target, so the enemy has to cover about 0.5 of these
    // 0.6 units within the 60 frames.
    Engine::SceneObject& target = MakePoint(Engine::Vec3(0.0f, 0.0f, 0.6f));
    std::vector<Engine::SceneObject*> arrivals;
    // Collecting the points in a list shows a missing arrival, a repeated one and a wrong point
    // alike.
    Move(enemy).onComeDestination.Add([&arrivals](Engine::SceneObject& point) { arrivals.push_back(&point); });
    enemy.SetTargetPoint(&target);
    enemy.SetActive(true, false);

    RunFrames(60);
    ASSERT_EQ(arrivals, std::vector<Engine::SceneObject*>{&target});
    const Engine::Vec3 stop = enemy.GetMoveTransform().Position();
    EXPECT_LE(glm::distance(stop, target.GetTransform().Position()), 0.1f + 1e-4f);
    EXPECT_EQ(Move(enemy).GetTargetPoint(), nullptr);
    EXPECT_EQ(Body(enemy).Velocity(), Engine::Vec3(0.0f));
    RunFrames(30);
    EXPECT_EQ(enemy.GetMoveTransform().Position(), stop) << "stays put";
    EXPECT_EQ(arrivals.size(), 1u);

    // SetActive is not called again: the new target alone has to start the walk.
    enemy.SetTargetPoint(&MakePoint(Engine::Vec3(0.0f, 0.0f, 3.0f)));
    RunFrames(10);
    EXPECT_GT(enemy.GetMoveTransform().Position().z, stop.z + 0.1f) << "a new target sets it walking";
}

TEST_F(EnemyWalkTest, AWaitingEnemyIsKinematicAndDoesNotWalk)
{
    EnemyCharacterController& enemy = MakeEnemy();
    // The target is set while the enemy waits, so standing still cannot come from having nowhere
    // to go.
    enemy.SetTargetPoint(&MakePoint(Engine::Vec3(0.0f, 0.0f, 4.0f)));
    EXPECT_TRUE(Body(enemy).IsKinematic());
    RunFrames(10);
    EXPECT_EQ(enemy.GetMoveTransform().Position(), Engine::Vec3(0.0f));

    enemy.SetActive(true, false);
    RunFrames(10);
    enemy.SetActive(false, false);
    EXPECT_TRUE(Body(enemy).IsKinematic()) << "switched off, it cannot be shoved away";
    const Engine::Vec3 stop = enemy.GetMoveTransform().Position();
    RunFrames(10);
    EXPECT_EQ(enemy.GetMoveTransform().Position(), stop);
}

TEST_F(EnemyWalkTest, TheStageListSendsItsEnemiesToItsTargetPointAtInitialisation)
{
    // The three enemies start in different places, so the one target gives each its own direction.
    // The order in characterControllers decides the index used with GetCharacterItem.
    Write("Test/Stage", R"({"type": "Template", "name": "Stage",
        "children": [
            {"name": "Target", "position": [0, 0, -5]},
            {"name": "Enemies", "components": [{"type": "LevelStageEnemiesController", "characterTargetPoint": "Target",
                "characterControllers": ["Enemies/A", "Enemies/B", "Enemies/C"]}],
             "children": [
                {"template": "Test/Enemy", "name": "A", "position": [-3, 0, 0]},
                {"template": "Test/Enemy", "name": "B", "position": [3, 0, 0]},
                {"template": "Test/Enemy", "name": "C", "position": [0, 0, 4]}]}
        ]})");
    Engine::SceneObject& stage = Instantiate("Test/Stage");
    RunFrames(1);
    auto& list = *stage.GetComponentInChildren<LevelStageEnemiesController>();
    list.Initialize();
    const Engine::Vec3 target(0.0f, 0.0f, -5.0f);
    for (int i = 0; i < list.CharactersCount(); ++i) {
        auto& enemy = *dynamic_cast<EnemyCharacterController*>(list.GetCharacterItem(i));
        SCOPED_TRACE(enemy.GetHostObject().Name());
        EXPECT_EQ(Move(enemy).GetTargetPoint(), stage.Find("Target"));
        const Engine::Vec3 toTarget = target - enemy.GetMoveTransform().Position();
        // No step has been taken yet, so the vector is still the full offset: A at (-3, 0, 0) gets
        // (3, 0, -5) and C at (0, 0, 4) gets (0, 0, -9).
        EXPECT_EQ(Move(enemy).GetCurrentMoveVector(), toTarget);
        // A dot product above 0.999 lets the facing be off by about 2.5 degrees.
        EXPECT_GT(glm::dot(Move(enemy).GetRotationTransform().Forward(), glm::normalize(toTarget)), 0.999f);
        // Having a target does not start the walk; the list's SetActive further down does.
        EXPECT_FALSE(enemy.IsActive());
    }

    // A and B stand equally far from the origin: the later one in the list is the answer.
    EXPECT_EQ(list.GetNextAliveCharacter(Engine::Vec3(0.0f)), list.GetCharacterItem(1));
    // Distances are kept by index so that each enemy is compared with its own start: A begins
    // sqrt(34), about 5.83, from the target and has to be nearer than 5.63 after 20 frames.
    std::vector<float> before;
    for (int i = 0; i < list.CharactersCount(); ++i) {
        before.push_back(glm::distance(list.GetCharacterItem(i)->GetMoveTransform().Position(), target));
    }
    list.SetActive(true, false);
    RunFrames(20);
    for (int i = 0; i < list.CharactersCount(); ++i) {
        const Engine::Vec3 now = list.GetCharacterItem(i)->GetMoveTransform().Position();
        EXPECT_LT(glm::distance(now, target), before[static_cast<std::size_t>(i)] - 0.2f) << "walking to the target";
    }
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
