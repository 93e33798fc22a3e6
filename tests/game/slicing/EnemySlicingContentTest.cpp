/*
 * Kills each listed shipped enemy with a test knife and checks the cut made from its real slicing
 * body. The fixture copies the enemies and the slicing configs, loads the configs and starts the
 * controller, which must happen before an enemy is struck. Each kind is then placed under the
 * stage, brought to life, struck and watched until it is hidden. Its two pieces are gathered from
 * the stage, measured and destroyed, so that the next kind starts with an empty stage.
 */
#include "../enemies/EnemyFixture.h"
#include "TestKnife.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/reactions/hits/HittableSliceablePuppetCharacterItem.h"
#include "game/reactions/slicing/CharacterSlicer.h"
#include "game/reactions/slicing/SlicingCharactersController.h"
#include "game/reactions/slicing/SlicingRegistration.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// The game's own enemies and slicing bodies, as shipped.
class EnemySlicingContentTest : public EnemyFixture {
protected:
    EnemySlicingContentTest()
        : EnemyFixture("pb_enemy_slicing_tests")
    {
        // Registration is skipped when the base fixture has already brought in these components.
        if (!components.Contains("SliceableBodyCharacterItem")) {
            RegisterSlicingComponents(components);
        }
        // The slicing configs are copied along with the enemies, because the load on the next line
        // reads that copy.
        CopyShippedEnemies({"SlicingCharactersItemsConfigs"});
        configs = store->Load<SlicingCharactersItemsConfigs>("Configs/SlicingCharactersItemsConfigs");
        controller.Initialize(*configs);
        controller.Initialize();
    }
    ~EnemySlicingContentTest() override { controller.LateDispose(); }

    Engine::SceneObject& stage = GetWorld().CreateObject("Stage");
    // Declared before the controller and so destroyed after it, as the controller was initialised
    // with a reference to these configs.
    std::shared_ptr<SlicingCharactersItemsConfigs> configs;
    SlicingCharactersController controller;
    FakeShotInfo shot;
};

TEST_F(EnemySlicingContentTest, AKnifeKillOfEveryKindCutsItsBodyIntoTwoPiecesAndHidesIt)
{
    for (const char* kind : {"Banana", "Carrot", "Cucumber", "Eggplant", "Grapes", "Onion", "Pineapple", "Tomato"}) {
        SCOPED_TRACE(kind);
        Engine::SceneObject& root = Instantiate(std::string("Levels/Common/Enemies/") + kind);
        // Pieces appear under the character's parent, so this is what makes them findable among
        // the stage's children.
        root.SetParent(&stage, false);
        RunFrames(1);
        auto& enemy = *root.GetComponent<EnemyCharacterController>();
        enemy.Initialize();
        enemy.SetActive(true, false);
        RunFrames(2);
        // The height is taken from the transform that moves the enemy, not from the root, so the
        // plane meets the body where it really stands.
        const Engine::Vec3 chest = enemy.GetMoveTransform().Position() + Engine::Vec3(0.0f, 0.6f, 0.0f);
        TestKnife& knife = GetWorld().CreateObject("Knife").AddComponent<TestKnife>();
        knife.plane = Engine::Plane(Engine::Vec3(1.0f, 0.1f, 0.0f), chest);
        knife.push = {200.0f, chest + Engine::Vec3(0.0f, 0.0f, -0.5f), 3.0f};
        auto& item = *root.GetComponent<HittableSliceablePuppetCharacterItem>();
        static_cast<IHittableItem&>(item).SetHit(static_cast<IBulletItem&>(knife), shot);
        EXPECT_FALSE(enemy.IsAlive());
        int frames = 0;
        // The wait ends after 60 frames at the latest, so a cut that never ends fails the check
        // below instead of hanging the test.
        while (root.ActiveSelf() && frames++ < 60) {
            RunFrames(1);
        }
        EXPECT_FALSE(root.ActiveSelf()) << "hidden once its body is cut";
        // One more frame lets the push show up as velocity on the new pieces.
        RunFrames(1);
        std::vector<Engine::SceneObject*> pieces;
        for (std::size_t i = 0; i < stage.ChildCount(); ++i) {
            Engine::SceneObject& child = stage.GetChild(i);
            if (!child.IsDestroyPending() && child.GetComponent<CharacterSlicer>() != nullptr) {
                pieces.push_back(&child);
                EXPECT_NE(child.GetComponentInChildren<Engine::MeshRenderer>(), nullptr);
            }
        }
        ASSERT_EQ(pieces.size(), 2u);
        // The halves part along the cut, whichever way the push sends the pair, and stay in view.
        Engine::Vec3 apart(0.0f);
        for (Engine::SceneObject* piece : pieces) {
            const Engine::Vec3 velocity = piece->GetComponent<Engine::Rigidbody>()->Velocity();
            const bool positive = knife.plane.GetDistanceToPoint(piece->GetTransform().Position()) > 0.0f;
            // Velocities on the negative side are flipped before adding, so the push shared by
            // both halves cancels and their parting speed remains. For example, 3 m/s on the
            // positive side and 1 m/s on the negative side, both along x, give 2 m/s apart.
            apart += positive ? velocity : -velocity;
            EXPECT_LT(glm::length(velocity), 6.0f) << piece->Name();
            EXPECT_GT(glm::length(piece->GetComponent<Engine::Rigidbody>()->AngularVelocity()), 1.0f) << piece->Name() << " turns";
            piece->GetWorld().Destroy(*piece);
        }
        EXPECT_GT(glm::dot(apart, knife.plane.normal), 1.0f) << "apart along the cut's normal, in metres a second";
        GetWorld().Destroy(root);
        RunFrames(1);
    }
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
