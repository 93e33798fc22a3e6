// The shipped effects: every effect id, hit bursts, blood, explosions and lightning strikes
// alike, plays from its own template and is back in its pool once its particles end.
#include "GameContentFixture.h"

#include "engine/object/EnumNames.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/reactions/effects/EffectsController.h"
#include "game/reactions/effects/EffectsItemsConfigs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

// Runs against the shipped content folder instead of templates written by the test, so a failure
// here points at content as much as at code.
class ShippedEffectsContentTest : public GameContentFixture {
protected:
    ShippedEffectsContentTest()
        : GameContentFixture("pb_shipped_effects_tests")
    {
        // Replaces the store before the load below, which has to read from the shipped folder.
        store = std::make_unique<Engine::AssetStore>(PB_CONTENT_DIR, components, assetTypes);
        configs = store->Load<EffectsItemsConfigs>("Configs/EffectsItemsConfigs");
        effects = &GetWorld().CreateObject("Effects").AddComponent<EffectsController>();
        // A failed load leaves the controller uninitialised; the test asserts `configs` before it
        // plays anything.
        if (configs != nullptr) {
            effects->Initialize(*configs);
        }
        RunFrames(1);
    }

    std::shared_ptr<EffectsItemsConfigs> configs;
    // Owned by its scene object, not by the fixture.
    EffectsController* effects = nullptr;
};

TEST_F(ShippedEffectsContentTest, EveryEffectPlaysFromItsOwnTemplateAndIsBackInItsPoolWhenItsParticlesEnd)
{
    ASSERT_NE(configs, nullptr);
    // Walks the enum's own entries, so a newly added id is covered at once and fails until it has
    // a template.
    for (const auto& [id, name] : Engine::EnumTraits<EEffectId>::entries) {
        if (id == EEffectId::NONE) {
            continue;
        }
        SCOPED_TRACE(std::string(name));
        effects->PlayEffect(id, {0, 1, 0}, Engine::Quat(1, 0, 0, 0));
        const EffectsController::EffectsPool* pool = effects->GetPoolManager(id);
        ASSERT_NE(pool, nullptr) << "a template to play";
        ASSERT_EQ(pool->GetUsedItemsCount(), 1u);
        std::vector<BaseEffectItem*> items;
        effects->Owner().GetComponentsInChildren(items, true);
        // The search includes inactive objects, so resting pool instances are dropped here. One
        // active item must remain, which also means an effect that never ended makes the next id
        // fail.
        std::erase_if(items, [](const BaseEffectItem* item) { return !item->IsActive(); });
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items.front()->EffectId(), id) << "the template is authored for its own id";
        const auto* particles = items.front()->Owner().GetComponent<Engine::ParticleSystem>();
        ASSERT_NE(particles, nullptr);
        // The particle count is read after a frame, giving the system time to emit.
        RunFrames(1);
        EXPECT_GT(particles->ParticleCount(), 0u) << "something to see";
        // A few seconds at most: a looping or endless effect would never give its instance back.
        for (int frame = 0; frame < 600 && pool->GetUsedItemsCount() > 0; ++frame) {
            RunFrames(1);
        }
        EXPECT_EQ(pool->GetUsedItemsCount(), 0u) << "back in its pool";
        // `items` still points at the returned instance, which the pool switches off and does not
        // destroy.
        EXPECT_FALSE(items.front()->Owner().ActiveSelf());
    }
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
