/*
 * Exercises SimplePoolManager with a template loaded from a scratch content folder into a live
 * world. The fixture writes and loads the template and creates the pool root, then the tests take
 * items with GetItem, give them back with EnqueueItem and compare the free and used counts,
 * parents and poses. A global counter raised in Awake tells a reused instance from a new copy.
 * Several tests destroy objects behind the pool's back to show that dead entries are neither
 * handed out nor counted.
 */
#include "EngineFixture.h"
#include "ScratchContentFolder.h"

#include "core/pools/BaseSimplePoolItem.h"
#include "core/pools/SimplePoolManager.h"
#include "engine/asset/AssetStore.h"
#include "engine/asset/AssetTypeRegistry.h"
#include "engine/asset/ComponentRegistry.h"
#include "engine/scene/World.h"


#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

namespace Quillmont::Tools {
namespace {

namespace fs = std::filesystem;
using Engine::SceneObject;
using Engine::Vec3;

// Shared by all tests in the process, so the fixture sets it back to zero before each one.
int g_created = 0;

/// A pooled item that counts how many copies were ever made.
class PoolBullet : public BaseSimplePoolItem {
public:
    // Runs once for a copy and not again when the instance is taken from the pool a second time.
    void Awake() override { ++g_created; }
};

using Pool = SimplePoolManager<PoolBullet>;

class SimplePoolManagerTest : public Engine::Testing::EngineFixture {
protected:
    SimplePoolManagerTest()
    {
        g_created = 0;
        // The position and rotation are not zero, so a copy that kept the template's pose would be
        // noticed. The child shows that the whole hierarchy is copied.
        _content.Write("Bullets/Knife", R"({"type": "Template", "name": "Knife", "position": [3, 4, 5], "rotation": [0, 90, 0],
                  "components": [{"type": "PoolBullet"}], "children": [{"name": "Trail"}]})");
        // The component type has to be known before the template that names it is loaded.
        _components.Register<PoolBullet>();
        _store = std::make_unique<Engine::AssetStore>(_content.Root(), _components, _assetTypes);
        knife = _store->Load<Engine::Template>("Bullets/Knife");
        poolRoot = &GetWorld().CreateObject("Pool");
        // Away from the origin, so that local and world positions under the root differ.
        poolRoot->GetTransform().SetPosition(Vec3(10, 0, 0));
    }
    ~SimplePoolManagerTest() override
    {
        // The template is let go before the store that loaded it.
        knife.reset();
        _store.reset();
    }

    std::shared_ptr<Engine::Template> knife;
    // Not owned here; the object belongs to the world.
    SceneObject* poolRoot = nullptr;

private:
    Engine::Testing::ScratchContentFolder _content{"pb_pools"};
    Engine::ComponentRegistry _components;
    Engine::AssetTypeRegistry _assetTypes;
    std::unique_ptr<Engine::AssetStore> _store;
};

TEST_F(SimplePoolManagerTest, ReturnedInstancesAreReusedWithAFreshLocalPoseAndNothingPilesUp)
{
    Pool pool(knife, poolRoot);
    SceneObject& holder = GetWorld().CreateObject("Holder");
    PoolBullet* first = pool.GetItem(&holder, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Owner().Parent(), &holder);
    EXPECT_EQ(pool.GetUsedItemsCount(), 1u);
    // Puts the first instance back, so that the loop starts with one free item and never needs a
    // new copy.
    pool.EnqueueItem(first, true, true);
    for (int round = 0; round < 20; ++round) {
        PoolBullet* item = pool.GetItem(&holder, true);
        ASSERT_EQ(item, first) << "round " << round;
        EXPECT_TRUE(item->Owner().ActiveSelf());
        EXPECT_EQ(item->GetTransform().LocalPosition(), Vec3(0.0f));
        EXPECT_EQ(item->GetTransform().LocalScale(), Vec3(1.0f));
        // Spoils the pose on purpose. The checks at the top of the next round pass only if GetItem
        // resets it.
        item->GetTransform().SetLocalPosition(Vec3(1, 2, 3));
        item->GetTransform().SetLocalScale(Vec3(2.0f));
        pool.EnqueueItem(item, true, true);
        EXPECT_FALSE(item->Owner().ActiveSelf());
        EXPECT_EQ(item->Owner().Parent(), poolRoot);
        // Going back under the root changes the local pose, not the world pose. With the holder at
        // the origin, the item stays at (1, 2, 3) in the world, which is (-9, 2, 3) relative to
        // the root at x = 10.
        EXPECT_EQ(item->GetTransform().Position(), holder.GetTransform().Position() + Vec3(1, 2, 3))
            << "the world pose is kept when it goes back under the pool root";
    }
    // The instance was taken 21 times, but only one copy was made.
    EXPECT_EQ(g_created, 1);
    EXPECT_EQ(pool.GetFreeItemsCount(), 1u);
    EXPECT_EQ(pool.GetUsedItemsCount(), 0u);
}

TEST_F(SimplePoolManagerTest, NewCopiesStartAtTheWorldOriginAndAreNotRemembered)
{
    Pool pool(knife, poolRoot);
    PoolBullet* made = pool.CreateItem();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Owner().Parent(), poolRoot);
    // Neither the template's (3, 4, 5) nor the root's x = 10 shows up, so the copy's local
    // position under the root must be (-10, 0, 0).
    EXPECT_EQ(made->GetTransform().Position(), Vec3(0.0f));
    EXPECT_EQ(made->GetTransform().EulerAngles(), Vec3(0.0f));
    EXPECT_NE(made->Owner().Find("Trail"), nullptr);
    // CreateItem enters the copy in neither list; only GetItem and EnqueueItem are seen to change
    // the counts.
    EXPECT_EQ(pool.GetFreeItemsCount() + pool.GetUsedItemsCount(), 0u);
}

TEST_F(SimplePoolManagerTest, AFreeInstanceDestroyedElsewhereIsSkippedAndReplaced)
{
    Pool pool(knife, poolRoot);
    PoolBullet* flushed = pool.GetItem(true);
    // Taken before the first one is returned, so the pool has to make a second instance.
    PoolBullet* pending = pool.GetItem(true);
    pool.EnqueueItem(flushed, true, true);
    pool.EnqueueItem(pending, true, true);
    // Covers both stages of destruction: this object is fully gone after the flush, while the next
    // one is only marked and still exists in memory.
    GetWorld().Destroy(flushed->Owner());
    GetWorld().FlushDestroys();
    GetWorld().Destroy(pending->Owner()); // still marked, not yet freed

    PoolBullet* fresh = pool.GetItem(true);
    ASSERT_NE(fresh, nullptr);
    // Two copies from the start of the test plus the replacement.
    EXPECT_EQ(g_created, 3) << "both dead instances were passed over";
    // The dead entries were removed as they were passed over, not left in the free list.
    EXPECT_EQ(pool.GetFreeItemsCount(), 0u);
    EXPECT_EQ(pool.GetUsedItemsCount(), 1u);
}

TEST_F(SimplePoolManagerTest, ReturningTheSameInstanceTwiceKeepsOneFreeEntry)
{
    Pool pool(knife, poolRoot);
    PoolBullet* item = pool.GetItem(true);
    pool.EnqueueItem(item, true, false);
    pool.EnqueueItem(item, true, false);
    EXPECT_EQ(pool.GetFreeItemsCount(), 1u);
    PoolBullet* again = pool.GetItem(true);
    // The free list is empty again after the previous take, so this one has to be a new copy.
    PoolBullet* other = pool.GetItem(true);
    EXPECT_EQ(again, item);
    EXPECT_NE(other, item) << "a second entry would hand the same instance out twice";
}

TEST_F(SimplePoolManagerTest, ClearUsedItemsReturnsTheLivingOnesOnly)
{
    Pool pool(knife, poolRoot);
    std::set<PoolBullet*> living;
    living.insert(pool.GetItem(true));
    living.insert(pool.GetItem(true));
    PoolBullet* lost = pool.GetItem(true);
    GetWorld().Destroy(lost->Owner());
    GetWorld().FlushDestroys();

    pool.ClearUsedItems(true, true);
    // The destroyed item leaves the used list too, though it does not join the free one.
    EXPECT_EQ(pool.GetUsedItemsCount(), 0u);
    EXPECT_EQ(pool.GetFreeItemsCount(), 2u);
    for (PoolBullet* item : living) {
        EXPECT_FALSE(item->Owner().ActiveSelf());
        EXPECT_EQ(item->Owner().Parent(), poolRoot);
    }
    pool.DisableCreateItems(false);
    // Two living items are free, so the one handed out must be one of them.
    EXPECT_TRUE(living.count(pool.GetItem(false)) == 1);
}

TEST_F(SimplePoolManagerTest, WithoutATemplateNothingIsMadeAndNothingBreaks)
{
    Pool empty({}, poolRoot);
    EXPECT_FALSE(empty.IsActive());
    EXPECT_EQ(empty.GetItem(true), nullptr);
    EXPECT_EQ(empty.CreateItem(), nullptr);
    // Returning null must be ignored and leave the counts alone.
    empty.EnqueueItem(nullptr, true, true);
    EXPECT_EQ(empty.GetUsedItemsCount(), 0u);

    // A live component as the template: copies its object, and ends with it.
    PoolBullet& original = GetWorld().CreateObject("Original").AddComponent<PoolBullet>();
    Pool live(&original, poolRoot);
    EXPECT_TRUE(live.IsActive());
    PoolBullet* copy = live.GetItem(true);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &original);
    // The pool does not keep its template alive. Once the original is gone it becomes inactive and
    // hands out nothing.
    GetWorld().Destroy(original.Owner());
    GetWorld().FlushDestroys();
    EXPECT_FALSE(live.IsActive());
    EXPECT_EQ(live.GetItem(true), nullptr);
}

} // namespace
} // namespace Quillmont::Tools
