/*
 * Plays effects through the controller and checks that their instances are pooled, reused, stopped
 * and placed as expected. The constructor writes particle templates, maps effect ids to their
 * paths and initialises the controller with that map. PlayEffect takes an instance from the pool
 * of its id, and the instance goes back when its particles end, which the tests follow through the
 * used, free and created counts. Frames have to run for a burst to finish, while Restart and the
 * placing of a blood splat are checked at once.
 */
#include "GameContentFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/reactions/effects/BloodSplatEffectItem.h"
#include "game/reactions/effects/EffectsController.h"
#include "game/reactions/effects/EffectsItemsConfigs.h"
#include "game/reactions/effects/ParticlesEffectItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// A burst of `seconds` (or a looping system) as an effect template.
std::string ParticlesTemplate(const std::string& item, const std::string& id, float seconds, bool looping,
    const std::string& extra = "", const std::string& children = "")
{
    // `extra` and `children` are pasted straight after a finished value, so each must be empty or
    // begin with its own comma. With a rate of 0 the particles come from the burst alone, so a
    // system that does not loop can run out.
    return R"({"type": "Template", "name": "Fx", "components": [
        {"type": ")" + item + R"(", "effectId": ")" + id + "\"" + extra + R"(},
        {"type": "ParticleSystem", "looping": )" + (looping ? "true" : "false") + R"(, "duration": )" +
        std::to_string(seconds) + R"(, "rateOverTime": 0, "bursts": [{"time": 0, "count": 3}],
         "startLifetime": 0.1, "startSpeed": 1}]
        )" + children + "}";
}

class EffectsControllerTest : public GameContentFixture {
protected:
    EffectsControllerTest()
        : GameContentFixture("pb_effects_tests")
    {
        Write("Fx/Hit", ParticlesTemplate("HitEffectItem", "HIT_DEFAULT", 0.1f, false));
        Write("Fx/Loop", ParticlesTemplate("HitEffectItem", "EXPLOSION_DEFAULT", 0.5f, true));
        // Authored with another id than the one it is listed under.
        Write("Fx/Stray", ParticlesTemplate("HitEffectItem", "HIT_DEFAULT", 0.1f, false));
        Write("Fx/Blood", ParticlesTemplate("BloodSplatEffectItem", "HIT_BLOOD_RED", 0.1f, false,
                              R"(, "splatTransform": "Splat", "groundLayerMask": 1)", R"(, "children": [{"name": "Splat"}])"));
        // The map has to be complete before Initialize receives it. HIT_KNIFE_KILL leads to a
        // template that names HIT_DEFAULT, and HIT_FIREBALL_KILL to a path that is not written
        // above; the tests below depend on both.
        configs.SetItemConfig(EEffectId::HIT_DEFAULT, Config("Fx/Hit"));
        configs.SetItemConfig(EEffectId::EXPLOSION_DEFAULT, Config("Fx/Loop"));
        configs.SetItemConfig(EEffectId::HIT_KNIFE_KILL, Config("Fx/Stray"));
        configs.SetItemConfig(EEffectId::HIT_BLOOD_RED, Config("Fx/Blood"));
        configs.SetItemConfig(EEffectId::HIT_FIREBALL_KILL, Config("Fx/Missing"));
        effects = &GetWorld().CreateObject("Effects").AddComponent<EffectsController>();
        effects->Initialize(configs);
        RunFrames(1);
    }

    static EffectItemConfig Config(const std::string& path)
    {
        EffectItemConfig config;
        config.SetAssetPath(path);
        return config;
    }

    /// The instances of `id` switched on under the controller.
    std::vector<BaseEffectItem*> Playing(EEffectId id) const
    {
        std::vector<BaseEffectItem*> items;
        effects->Owner().GetComponentsInChildren(items, true);
        // An instance counts as playing only while its own object is switched on, which leaves out
        // those resting in a pool. The id compared is the one the item reports, which need not be
        // the one it was played under.
        std::erase_if(items, [id](BaseEffectItem* item) { return item->EffectId() != id || !item->Owner().ActiveSelf(); });
        return items;
    }

    EffectsItemsConfigs configs;
    EffectsController* effects = nullptr;
};

TEST_F(EffectsControllerTest, InstancesReturnToTheirPoolWhenTheirParticlesEndAndAreReused)
{
    effects->PlayEffect(EEffectId::HIT_DEFAULT, Engine::Vec3(1, 2, 3), Engine::Quat(1, 0, 0, 0));
    // The first instance is still running here, so it cannot be reused and a second one has to be
    // made.
    effects->PlayEffect(EEffectId::HIT_DEFAULT, Engine::Vec3(4, 5, 6), Engine::Quat(1, 0, 0, 0));
    ASSERT_EQ(Playing(EEffectId::HIT_DEFAULT).size(), 2u);
    EXPECT_EQ(effects->GetUsedItemsCount(), 2u);
    // Index 1 is taken to be the later play, so the search must return the instances in the order
    // they were made.
    EXPECT_EQ(Playing(EEffectId::HIT_DEFAULT)[1]->GetTransform().Position(), Engine::Vec3(4, 5, 6));

    // The 30 frames have to outlast the 0.1 s burst and its particles, which live 0.1 s.
    RunFrames(30);
    EXPECT_TRUE(Playing(EEffectId::HIT_DEFAULT).empty());
    EXPECT_EQ(effects->GetUsedItemsCount(), 0u);
    EXPECT_EQ(effects->GetPoolManager(EEffectId::HIT_DEFAULT)->GetFreeItemsCount(), 2u);

    effects->PlayEffect(EEffectId::HIT_DEFAULT, Engine::Vec3(0), Engine::Quat(1, 0, 0, 0));
    effects->PlayEffect(EEffectId::HIT_DEFAULT, Engine::Vec3(0), Engine::Quat(1, 0, 0, 0));
    EXPECT_EQ(effects->GetCreatedItemsCount(), 2u) << "the next two plays reuse the pooled two";
    RunFrames(30);
    EXPECT_EQ(effects->GetUsedItemsCount(), 0u) << "reused instances finish again";
}

TEST_F(EffectsControllerTest, ANewLevelStopsEveryEffectStillPlayingAndLoopingOnesUntilThen)
{
    effects->PlayEffect(EEffectId::EXPLOSION_DEFAULT, Engine::Vec3(0), Engine::Quat(1, 0, 0, 0));
    effects->PlayEffect(EEffectId::HIT_DEFAULT, Engine::Vec3(0), Engine::Quat(1, 0, 0, 0));
    RunFrames(120);
    EXPECT_EQ(Playing(EEffectId::EXPLOSION_DEFAULT).size(), 1u) << "a looping system never finishes by itself";

    // The first hit has ended during the 120 frames, so another is started: Restart then has to
    // stop a looping effect and a burst cut off midway, and no frame runs before the checks.
    effects->PlayEffect(EEffectId::HIT_DEFAULT, Engine::Vec3(0), Engine::Quat(1, 0, 0, 0));
    effects->Restart(true);
    EXPECT_EQ(effects->GetUsedItemsCount(), 0u);
    EXPECT_TRUE(Playing(EEffectId::EXPLOSION_DEFAULT).empty());
    EXPECT_TRUE(Playing(EEffectId::HIT_DEFAULT).empty());
}

TEST_F(EffectsControllerTest, IdsWithoutAnEffectPlayNothingAndMakeNoPool)
{
    // There are two ways to have no effect: NONE and LIGHTNING_STRIKE_RED have no config, while
    // HIT_FIREBALL_KILL has one whose template cannot be found. Both must end with a null pool and
    // no instance.
    for (const EEffectId id : {EEffectId::NONE, EEffectId::LIGHTNING_STRIKE_RED, EEffectId::HIT_FIREBALL_KILL}) {
        SCOPED_TRACE(Engine::EnumNameOrNumber(id));
        effects->PlayEffect(id, Engine::Vec3(0), Engine::Quat(1, 0, 0, 0));
        EXPECT_EQ(effects->GetPoolManager(id), nullptr);
    }
    EXPECT_EQ(effects->GetCreatedItemsCount(), 0u);
}

TEST_F(EffectsControllerTest, AnInstanceGoesBackToThePoolItWasPlayedFromWhateverIdItsTemplateNames)
{
    effects->PlayEffect(EEffectId::HIT_KNIFE_KILL, Engine::Vec3(0), Engine::Quat(1, 0, 0, 0));
    RunFrames(30);
    // The template names HIT_DEFAULT, so an instance returned by its own id would miss this pool
    // and leave it with 1 used and 0 free.
    const auto* pool = effects->GetPoolManager(EEffectId::HIT_KNIFE_KILL);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->GetUsedItemsCount(), 0u);
    EXPECT_EQ(pool->GetFreeItemsCount(), 1u);
}

TEST_F(EffectsControllerTest, ABloodSplatLandsOnTheGroundBelowOrFarBelowAboveAHole)
{
    Engine::SceneObject& ground = GetWorld().CreateObject("Ground");
    ground.GetTransform().SetPosition(Engine::Vec3(0, -0.5f, 0));
    // A centre at -0.5 and a height of 1 put the top of the ground at y = 0; the box reaches from
    // -2 to 2 in x and z.
    ground.AddComponent<Engine::BoxCollider>().SetSize(Engine::Vec3(4, 1, 4));
    RunFrames(1);

    struct Case {
        const char* name;
        Engine::Vec3 hit;
        Engine::Vec3 splat;
    };
    // Over the ground the splat lies at 0.1, just above the top at 0. At x = 10 there is no
    // ground, and the splat ends up 10 below the hit: 1.5 - 10 = -8.5, with no 0.1 added. In both
    // rows x and z stay those of the hit.
    const Case cases[] = {
        {"over the ground", Engine::Vec3(0.5f, 1.5f, 0.5f), Engine::Vec3(0.5f, 0.1f, 0.5f)},
        {"over a hole", Engine::Vec3(10, 1.5f, 0), Engine::Vec3(10, -8.5f, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        effects->PlayEffect(EEffectId::HIT_BLOOD_RED, c.hit, Engine::Quat(1, 0, 0, 0));
        std::vector<BaseEffectItem*> playing = Playing(EEffectId::HIT_BLOOD_RED);
        // Calling back() on an empty vector is undefined, so the test has to stop here if nothing
        // plays.
        ASSERT_FALSE(playing.empty());
        auto* blood = dynamic_cast<BloodSplatEffectItem*>(playing.back());
        ASSERT_NE(blood, nullptr);
        const Engine::Vec3 splat = blood->GetSplatObject()->GetTransform().Position();
        EXPECT_NEAR(splat.x, c.splat.x, 1e-4f);
        EXPECT_NEAR(splat.y, c.splat.y, 1e-4f);
        EXPECT_NEAR(splat.z, c.splat.z, 1e-4f);
        // Gives this effect time to end, so the next case may be served by the same instance and
        // must then place its splat anew.
        RunFrames(30);
    }
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
