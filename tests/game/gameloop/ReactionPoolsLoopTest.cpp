// Ten shipped levels played by the autoplay bot in-process, its real throws killing, burning,
// freezing and cutting enemies and breaking what stands around them: effect instances go back
// to their pools and play again, level after level, every bullet in the scene is a pool's, and
// nothing a level made (debris, bodies) outlives it.
#include "GameLoopFixture.h"
#include "SceneObjectCounts.h"

#include "engine/object/EnumNames.h"
#include "engine/scene/Scene.h"
#include "game/reactions/debris/DestroyedItemScatter.h"
#include "game/reactions/effects/BaseEffectItem.h"
#include "game/reactions/effects/EffectsController.h"
#include "game/reactions/rampedbodies/RampedBodyItem.h"
#include "game/reactions/slicing/SliceableBodyCharacterItem.h"
#include "game/weapons/bullets/BaseBulletItem.h"
#include "game/weapons/bullets/BulletsController.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

constexpr int Levels = 10;

/// What one level starts with, counted on the first frame it is ready.
struct LevelStart {
    int index = -1;
    /// Instances each pool has made, free or in use, by id.
    std::map<int, std::size_t> effects;
    std::map<int, std::size_t> bullets;
    /// Effect instances in use as the level starts (a new level takes them all back).
    std::size_t effectsInUse = 0;
    /// Effect and bullet components in the scene, pooled or not.
    std::size_t effectItems = 0;
    std::size_t bulletItems = 0;
    /// Debris and freezing, burning or slicing bodies outside the level: none is left when a
    /// level starts.
    std::size_t debris = 0;
    std::size_t bodies = 0;
    /// Scene objects outside the pools and the root that holds the level and its location
    /// (whose scenery differs from location to location).
    std::size_t otherObjects = 0;

    [[nodiscard]] std::size_t PooledEffects() const
    {
        std::size_t sum = 0;
        for (const auto& [id, count] : effects) {
            sum += count;
        }
        return sum;
    }
    [[nodiscard]] std::size_t PooledBullets() const
    {
        std::size_t sum = 0;
        for (const auto& [id, count] : bullets) {
            sum += count;
        }
        return sum;
    }
};

std::string Describe(const LevelStart& start)
{
    std::ostringstream out;
    out << "level " << start.index << ": effects";
    for (const auto& [id, count] : start.effects) {
        out << " " << id << "=" << count;
    }
    out << "; bullets";
    for (const auto& [id, count] : start.bullets) {
        out << " " << id << "=" << count;
    }
    out << "; effect items " << start.effectItems << ", bullet items " << start.bulletItems << ", debris " << start.debris
        << ", bodies " << start.bodies << ", other objects " << start.otherObjects;
    return out.str();
}

bool IsUnder(const Engine::SceneObject& object, const Engine::SceneObject* ancestor)
{
    for (const Engine::SceneObject* at = &object; at != nullptr; at = at->Parent()) {
        if (at == ancestor) {
            return true;
        }
    }
    return false;
}

/// `T` components in the scene, switched on or off, outside `level` when it is given.
template <class T>
std::size_t ComponentsInScene(const Engine::Scene& scene, const Engine::SceneObject* level = nullptr)
{
    std::size_t count = 0;
    std::vector<T*> found;
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        found.clear();
        scene.GetRoot(i).GetComponentsInChildren(found, true);
        for (const T* component : found) {
            count += level == nullptr || !IsUnder(component->Owner(), level) ? 1 : 0;
        }
    }
    return count;
}

LevelStart Count(const GameProbe& game)
{
    LevelStart start;
    start.index = game.LevelIndex();
    if (const EffectsController* effects = EffectsController::Instance()) {
        for (const auto& [id, name] : Engine::EnumTraits<EEffectId>::entries) {
            if (const EffectsController::EffectsPool* pool = effects->GetPoolManager(id)) {
                start.effects[static_cast<int>(id)] = pool->GetUsedItemsCount() + pool->GetFreeItemsCount();
            }
        }
        start.effectsInUse = effects->GetUsedItemsCount();
    }
    if (const BulletsController* bullets = game.Find<BulletsController>()) {
        for (const auto& [id, name] : Engine::EnumTraits<EBulletId>::entries) {
            if (const BulletsController::BulletsPool* pool = bullets->FindBulletsPoolManager(id)) {
                start.bullets[static_cast<int>(id)] = pool->GetUsedItemsCount() + pool->GetFreeItemsCount();
            }
        }
    }
    const Engine::Scene& scene = game.GetWorld().ActiveScene();
    const auto* levelItem = dynamic_cast<const Engine::Component*>(game.Level());
    const Engine::SceneObject* level = levelItem != nullptr ? &levelItem->Owner() : nullptr;
    start.effectItems = ComponentsInScene<BaseEffectItem>(scene);
    start.bulletItems = ComponentsInScene<BaseBulletItem>(scene);
    start.debris = ComponentsInScene<DestroyedItemScatter>(scene, level);
    start.bodies = ComponentsInScene<RampedBodyItem>(scene, level) + ComponentsInScene<SliceableBodyCharacterItem>(scene, level);
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        const Engine::SceneObject& root = scene.GetRoot(i);
        start.otherObjects += level != nullptr && IsUnder(*level, &root) ? 0 : CountObjectsOutsidePools(root);
    }
    return start;
}

TEST(ReactionPoolsLoop, OverTenLevelsEffectsPlayAgainFromTheirPoolsAndNoLevelLeavesAnythingBehind)
{
    const Engine::Testing::TempFolder folder("pb-reaction-pools");
    Project::Game::LaunchOptions options = HeadlessOptions(folder / "data", 60 * 60 * 6);
    options.autoplay = true;
    options.levels = Levels;
    options.seed = 1;
    std::vector<LevelStart> starts;
    // Every effect instance seen, by instance id (never reused): whether it played at the end
    // of the last frame and the level it last started playing in. How often instances started
    // playing, and how often again in the level of their last start (back in their pool as
    // soon as they ended, not only when the next level comes).
    struct Seen {
        bool playing = false;
        int level = -1;
    };
    std::map<int, Seen> instances;
    int plays = 0;
    int playsAgainInALevel = 0;
    std::vector<BaseEffectItem*> found;
    GameScript script;
    script.Always([&](GameProbe& game) {
        const Engine::Scene& scene = game.GetWorld().ActiveScene();
        for (std::size_t i = 0; i < scene.RootCount(); ++i) {
            found.clear();
            scene.GetRoot(i).GetComponentsInChildren(found, true);
            for (const BaseEffectItem* item : found) {
                Seen& seen = instances[item->InstanceId()];
                if (item->IsActive() && !seen.playing) {
                    ++plays;
                    playsAgainInALevel += seen.level == game.LevelIndex() ? 1 : 0;
                    seen.level = game.LevelIndex();
                }
                seen.playing = item->IsActive();
            }
        }
        if (game.LevelReady() && (starts.empty() || starts.back().index != game.LevelIndex())) {
            starts.push_back(Count(game));
        }
    });
    // Held open: the run ends through its level count.
    script.Then("the run ends", [](GameProbe&) { return false; });
    const GameRunResult run = PlayGame(options, script);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(starts.size(), static_cast<std::size_t>(Levels)) << "the bot played every level";

    // Counted once the first two levels have filled the pools.
    const LevelStart& third = starts[2];
    for (const LevelStart& start : starts) {
        SCOPED_TRACE(Describe(start));
        EXPECT_EQ(start.effectsInUse, 0u) << "a new level takes every effect back";
        EXPECT_EQ(start.effectItems, start.PooledEffects()) << "every effect in the scene is one of the pools'";
        EXPECT_LE(start.bulletItems, start.PooledBullets()) << "every bullet in the scene came from a pool";
        EXPECT_EQ(start.debris, 0u) << "debris goes with its level";
        EXPECT_EQ(start.bodies, 0u) << "bodies go with their level";
        if (start.index > third.index) {
            EXPECT_EQ(start.otherObjects, third.otherObjects) << "nothing piles up outside the levels";
        }
    }
    const LevelStart& last = starts.back();
    EXPECT_GE(last.PooledEffects(), 10u) << "the bot's kills played their effects";
    EXPECT_EQ(instances.size(), last.PooledEffects()) << "every instance ever made is still in its pool";
    EXPECT_GT(plays, 3 * static_cast<int>(instances.size())) << "instances play again and again";
    EXPECT_GT(playsAgainInALevel, plays / 4) << "and again in the same level";
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
