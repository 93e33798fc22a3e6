/*
 * Kills each listed enemy kind once by freezing and once by burning, and follows the ramped body
 * that takes its place. A hit on the enemy's own hittable item kills it, its root is hidden, a
 * body with a RampedBodyItem appears under the stage, and that body's particles come on at the
 * end. The fixture sets up both controllers once for all the rounds. Each round therefore has to
 * destroy its enemy and body before the next one searches the stage.
 */
#include "../enemies/EnemyFixture.h"
#include "RampedBullets.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/reactions/burning/BurningCharactersController.h"
#include "game/reactions/freezing/FreezingCharactersController.h"
#include "game/reactions/rampedbodies/RampedBodiesRegistration.h"
#include "game/reactions/rampedbodies/RampedBodyItem.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// The game's own enemies with their freezing and burning bodies, as shipped.
class EnemyRampedBodiesContentTest : public EnemyFixture {
protected:
    EnemyRampedBodiesContentTest()
        : EnemyFixture("pb_enemy_ramped_bodies_tests")
    {
        // The registration is skipped when the registry already knows one of these components, so
        // they are not registered twice.
        if (!components.Contains("FreezableBodyCharacterItem")) {
            RegisterRampedBodiesComponents(components);
        }
        // The config files have to be copied before the store can load them below.
        CopyShippedEnemies({"FreezingCharactersItemsConfigs", "BurningCharactersItemsConfigs"});
        freezingConfigs = store->Load<FreezingCharactersItemsConfigs>("Configs/FreezingCharactersItemsConfigs");
        burningConfigs = store->Load<BurningCharactersItemsConfigs>("Configs/BurningCharactersItemsConfigs");
        // Each controller gets its configs first and is started by the Initialize without
        // arguments second.
        freezing.Initialize(*freezingConfigs);
        freezing.Initialize();
        burning.Initialize(*burningConfigs);
        burning.Initialize();
        // One material serves both the freezing and the burning bullets.
        effect = Engine::Material::Create(Engine::EBuiltinShader::FROZEN, "Effect");
    }
    // The controllers are disposed in the reverse order of their set-up, while the configs and the
    // world still exist.
    ~EnemyRampedBodiesContentTest() override
    {
        burning.LateDispose();
        freezing.LateDispose();
    }

    // Looks only at direct children of the stage and returns the first match or null. Destruction
    // is deferred, so a body already given to Destroy may still be listed and has to be passed
    // over.
    RampedBodyItem* StageBody()
    {
        for (std::size_t i = 0; i < stage.ChildCount(); ++i) {
            Engine::SceneObject& child = stage.GetChild(i);
            if (auto* body = child.GetComponent<RampedBodyItem>(); body != nullptr && !child.IsDestroyPending()) {
                return body;
            }
        }
        return nullptr;
    }

    Engine::SceneObject& stage = GetWorld().CreateObject("Stage");
    // Members are destroyed from last to first, so the configs declared here outlive the
    // controllers that were initialised with them.
    std::shared_ptr<FreezingCharactersItemsConfigs> freezingConfigs;
    std::shared_ptr<BurningCharactersItemsConfigs> burningConfigs;
    FreezingCharactersController freezing;
    BurningCharactersController burning;
    std::unique_ptr<Engine::Material> effect;
    FakeShotInfo shot;
};

TEST_F(EnemyRampedBodiesContentTest, AFreezeballOrFireballKillOfEveryKindRampsItsWholeBodyAndBursts)
{
    for (const bool freeze : {true, false}) {
        for (const char* kind : {"Banana", "Carrot", "Cucumber", "Eggplant", "Grapes", "Onion", "Pineapple", "Tomato"}) {
            SCOPED_TRACE(std::string(kind) + (freeze ? " frozen" : " burnt"));
            Engine::SceneObject& root = Instantiate(std::string("Levels/Common/Enemies/") + kind);
            root.SetParent(&stage, false);
            RunFrames(1);
            auto& enemy = *root.GetComponent<EnemyCharacterController>();
            enemy.Initialize();
            enemy.SetActive(true, false);
            RunFrames(2);
            // Both bullets are built in each round but only one is used. A single hit with -1 must
            // be fatal, whatever health the shipped enemy has.
            FakeFreezeBullet freezeball(-1.0f, effect.get());
            FakeFireBullet fireball(-1.0f, effect.get());
            FakeBullet& ball = freeze ? static_cast<FakeBullet&>(freezeball) : static_cast<FakeBullet&>(fireball);
            // The bullet's own refinement: the hit item of its kind on the struck enemy.
            IHittableItem* item = freeze ? static_cast<IHittableItem*>(root.GetComponent<IFreezableHittableItem>())
                                         : static_cast<IHittableItem*>(root.GetComponent<IBurnableHittableItem>());
            ASSERT_NE(item, nullptr);
            item->SetHit(ball, shot);
            EXPECT_FALSE(enemy.IsAlive());
            // Hiding may take some frames, so the loop waits up to 60 and leaves the verdict to
            // the check after it.
            for (int frames = 0; root.ActiveSelf() && frames < 60; ++frames) {
                RunFrames(1);
            }
            EXPECT_FALSE(root.ActiveSelf()) << "hidden once its body's ramp starts";
            RampedBodyItem* body = StageBody();
            ASSERT_NE(body, nullptr);
            // The list held by the item is compared with the renderers really found under the
            // body. A mesh added to the content but not to the item would keep its old look during
            // the ramp, and the counts would differ.
            std::vector<Engine::MeshRenderer*> shown;
            body->Owner().GetComponentsInChildren(shown);
            EXPECT_EQ(body->GetRenderers().size(), shown.size()) << "every piece of the body ramps";
            for (int frames = 0; !body->GetParticles()->ActiveSelf() && frames < 120; ++frames) {
                RunFrames(1);
            }
            EXPECT_TRUE(body->GetParticles()->ActiveSelf());
            // Without this clean-up the next round's StageBody could return this body, whose
            // particles are already on, and pass for the wrong reason.
            GetWorld().Destroy(body->Owner());
            GetWorld().Destroy(root);
            RunFrames(1);
        }
    }
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
