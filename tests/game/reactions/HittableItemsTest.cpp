/*
 * Checks how breakable props react to bullets, blasts and restarts on one small stage built from
 * templates written in the constructor. Strikes go through Hit into SetHit, and the tests then
 * read the item's health, its active state, the knife's fate and the debris. The barrels reach
 * their neighbours through their explosion, so the distances on the stage decide which items a
 * test affects. The item list owns the stage-wide restart, which also clears debris and pending
 * chains. Frames last 0.02 s, which matters wherever a test waits for the 0.1 s chain delay.
 */
#include "ReactionsFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/reactions/debris/DestroyedItemsConfigs.h"
#include "game/reactions/debris/DestroyedItemsController.h"
#include "game/weapons/items/BombHittableItem.h"
#include "game/weapons/items/BoxHittableItem.h"
#include "game/weapons/items/GlassHittableItem.h"
#include "game/weapons/items/LevelStageHittableItemsController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// A stage's item list over a crate (two colliders), a glass pane and two barrels, the second
/// of which chains, with debris for boxes.
class HittableItemsTest : public ReactionsFixture {
protected:
    HittableItemsTest()
    {
        // The hit component sits on the root and the colliders on two children, so one crate can
        // be met twice by an overlap search. With centres at -0.2 and 0.2 and a width of 0.4 they
        // form one block from -0.4 to 0.4. Gravity is off, so that only a blast moves the crate.
        Write("Items/Crate", R"({"type": "Template", "name": "Crate", "layer": 12, "components": [
            {"type": "BoxHittableItem", "rigidbody": "#Rigidbody", "hittableItemId": "BOX_DESTROYABLE", "health": 2},
            {"type": "Rigidbody", "mass": 1, "useGravity": false}],
            "children": [{"name": "Left", "position": [-0.2, 0, 0], "components": [{"type": "BoxCollider", "size": [0.4, 0.4, 0.4]}]},
                         {"name": "Right", "position": [0.2, 0, 0], "components": [{"type": "BoxCollider", "size": [0.4, 0.4, 0.4]}]}]})");
        // A health of 3 lets the pane survive a knife of damage 1, which separates "does not hold
        // the knife" from "broke".
        Write("Items/Glass", R"({"type": "Template", "name": "Glass", "layer": 12, "components": [
            {"type": "GlassHittableItem", "hittableItemId": "GLASS_DESTROYABLE", "health": 3, "setBulletAsChild": false},
            {"type": "BoxCollider", "size": [1, 1, 0.1]}]})");
        // The radius of 3 covers the whole stage around the first barrel: crate and glass are 1.5
        // away and the second barrel 2. A chainDelay of 0.1 s is about five frames.
        Write("Items/Barrel", R"({"type": "Template", "name": "Barrel", "layer": 12, "components": [
            {"type": "BombHittableItem", "rigidbody": "#Rigidbody", "hittableItemId": "BARREL_BOMB", "health": 1,
             "explosionRadius": 3, "explosionForce": 50, "damage": 2, "chainDelay": 0.1},
            {"type": "Rigidbody", "mass": 1, "useGravity": false}, {"type": "BoxCollider", "size": [0.5, 0.5, 0.5]}]})");
        Write("Items/Debris", R"({"type": "Template", "name": "Debris", "children": [{"name": "Piece"}]})");
        // The list names its items as child name, "#" and component type, so renaming a child
        // breaks its entry. The two barrels share a template and differ only by position and the
        // chainReaction override.
        Write("Test/Stage", R"({"type": "Template", "name": "Stage", "components": [
            {"type": "LevelStageHittableItemsController", "rootItems": "Debris",
             "items": ["Crate#BoxHittableItem", "Glass#GlassHittableItem", "Barrel#BombHittableItem", "Chained#BombHittableItem"]}],
            "children": [{"name": "Debris"},
                {"template": "Items/Crate", "name": "Crate", "position": [1.5, 0, 0]},
                {"template": "Items/Glass", "name": "Glass", "position": [-1.5, 0, 0]},
                {"template": "Items/Barrel", "name": "Barrel", "position": [0, 0, 0]},
                {"template": "Items/Barrel", "name": "Chained", "position": [0, 0, 2], "overrides": {"#BombHittableItem": {"chainReaction": true}}}]})");
        // Only boxes get a debris config here, so debris counts in the tests concern the crate
        // alone.
        DestroyedItemConfig debris;
        debris.SetAssetPath("Items/Debris");
        debrisConfigs.SetItemConfig(EHittableItemId::BOX_DESTROYABLE, debris);
        // The debris controller is started before the stage exists. It is declared after
        // debrisConfigs, so it is also destroyed before them.
        destroyed = std::make_unique<DestroyedItemsController>();
        destroyed->Initialize(debrisConfigs);
        destroyed->Initialize();

        stage = &Instantiate("Test/Stage");
        list = stage->GetComponent<LevelStageHittableItemsController>();
        list->Initialize();
        // There is one box and one pane, so a search by type is enough; the two barrels have to be
        // told apart by name.
        crate = stage->GetComponentInChildren<BoxHittableItem>();
        glass = stage->GetComponentInChildren<GlassHittableItem>();
        barrel = Find("Barrel")->GetComponent<BombHittableItem>();
        chained = Find("Chained")->GetComponent<BombHittableItem>();
        RunFrames(1);
    }

    // Searches direct children only and returns null for an unknown name. The callers use the
    // result without a check, so the name has to be on the stage.
    Engine::SceneObject* Find(const std::string& name) const
    {
        for (std::size_t i = 0; i < stage->ChildCount(); ++i) {
            if (stage->GetChild(i).Name() == name) {
                return &stage->GetChild(i);
            }
        }
        return nullptr;
    }

    /// A strike as bullets deliver it: through the one entry of the hit contract.
    void Hit(IHittableItem& item, IBulletItem& bullet) { item.SetHit(bullet, shot); }

    // Each call adds a new "Knife" object to the world for the transform; that object stays there
    // after the fake itself is gone.
    std::unique_ptr<FakeKnife> Knife(float damage)
    {
        return std::make_unique<FakeKnife>(damage, GetWorld().CreateObject("Knife").GetTransform());
    }

    DestroyedItemsConfigs debrisConfigs;
    std::unique_ptr<DestroyedItemsController> destroyed;
    Engine::SceneObject* stage = nullptr;
    LevelStageHittableItemsController* list = nullptr;
    BoxHittableItem* crate = nullptr;
    GlassHittableItem* glass = nullptr;
    BombHittableItem* barrel = nullptr;
    BombHittableItem* chained = nullptr;
    FakeShotInfo shot;
};

TEST_F(HittableItemsTest, AKnifeThatOnlyDamagesSticksWhileTheOneThatBreaksIsPooledAndDebrisTakesThePlace)
{
    // The crate is moved off its authored place so that the debris check below can tell the place
    // of breaking from the place in the template.
    crate->GetTransform().SetPosition(Engine::Vec3(1.5f, 0.25f, 0.5f));
    int hits = 0;
    crate->onHit.Add([&](BaseHittableItem&) { ++hits; });

    auto first = Knife(1.0f);
    Hit(*crate, *first);
    EXPECT_EQ(first->stuck, 1);
    EXPECT_FALSE(first->SwitchedOff());
    EXPECT_TRUE(crate->IsAlive());

    // The first knife took the health from 2 to 1 and stuck; this one takes it to 0, so the crate
    // breaks and the knife is not left hanging on a hidden object.
    auto second = Knife(1.0f);
    Hit(*crate, *second);
    EXPECT_EQ(second->stuck, 0);
    EXPECT_TRUE(second->SwitchedOff());
    EXPECT_FALSE(crate->IsAlive());
    EXPECT_FALSE(crate->IsActive());
    EXPECT_FALSE(crate->Owner().ActiveSelf()) << "hidden";
    EXPECT_EQ(hits, 1) << "the breaking hit finds the item already switched off";

    ASSERT_EQ(list->GetDebrisCount(), 1u);
    ASSERT_EQ(Find("Debris")->ChildCount(), 1u);
    EXPECT_EQ(Find("Debris")->GetChild(0).GetTransform().Position(), Engine::Vec3(1.5f, 0.25f, 0.5f));

    auto late = Knife(1.0f);
    Hit(*crate, *late);
    EXPECT_TRUE(late->SwitchedOff()) << "a broken item only pools bullets";
    EXPECT_EQ(hits, 1);
}

TEST_F(HittableItemsTest, NegativeDamageBreaksAtOnceAndItemsWithoutHealthNeverBreak)
{
    // A negative damage is a special value, not an amount: plain subtraction would raise the
    // pane's health from 3 to 4.
    auto killer = Knife(-1.0f);
    Hit(*glass, *killer);
    EXPECT_FALSE(glass->IsAlive());

    Write("Items/Wall", R"({"type": "Template", "name": "Wall", "components": [{"type": "BoxHittableItem", "health": 0}]})");
    // The wall is not in the stage's list, so the test has to initialise it and switch it on
    // itself.
    auto& wall = *Instantiate("Items/Wall").GetComponent<BoxHittableItem>();
    wall.Initialize();
    wall.SetActive(true, false);
    // With health 0 even the -1 that breaks a pane at once does nothing, and each knife sticks as
    // in an item that survived.
    for (float damage : {1.0f, 100.0f, -1.0f}) {
        auto knife = Knife(damage);
        Hit(wall, *knife);
        EXPECT_EQ(knife->stuck, 1) << damage;
    }
    EXPECT_TRUE(wall.IsAlive());
}

TEST_F(HittableItemsTest, GlassWithoutBulletAsChildNeverHoldsAKnife)
{
    auto knife = Knife(1.0f);
    Hit(*glass, *knife);
    EXPECT_EQ(knife->stuck, 0);
    EXPECT_TRUE(knife->SwitchedOff());
    EXPECT_TRUE(glass->IsAlive());
}

TEST_F(HittableItemsTest, ARestartedBrokenItemIsWholeAndShownButStaysOffAndAFullRestartClearsItsDebris)
{
    auto knife = Knife(-1.0f);
    Hit(*crate, *knife);
    ASSERT_FALSE(crate->IsAlive());
    ASSERT_EQ(list->GetDebrisCount(), 1u);

    // Restarting the item alone restores health and visibility but not activity. Switching it on
    // is left to the list, as the second half shows.
    crate->Restart(true);
    EXPECT_TRUE(crate->IsAlive());
    EXPECT_EQ(crate->GetCurrentHealth(), 2.0f);
    EXPECT_TRUE(crate->Owner().ActiveSelf());
    EXPECT_FALSE(crate->IsActive());

    list->Restart(true);
    // The children are counted only after a frame, because destroyed objects leave the tree later
    // than the call.
    RunFrames(1);
    EXPECT_EQ(list->GetDebrisCount(), 0u);
    EXPECT_EQ(Find("Debris")->ChildCount(), 0u);
    EXPECT_TRUE(crate->IsActive()) << "the list switches its items on";
}

TEST_F(HittableItemsTest, ABarrelBreaksGlassPushesTheCrateOnceAndLeavesAnotherBarrelWhole)
{
    std::vector<IExplosibleItem*> reached;
    // The casts bring both sides to the same interface pointer type, so the comparison is by item.
    // The barrel must not list itself.
    barrel->GetExplosionItems(reached);
    EXPECT_EQ(std::count(reached.begin(), reached.end(), static_cast<IExplosibleItem*>(crate)), 1)
        << "a crate with two colliders in reach is listed once";
    EXPECT_EQ(std::count(reached.begin(), reached.end(), static_cast<IExplosibleItem*>(barrel)), 0);

    auto knife = Knife(1.0f);
    Hit(*barrel, *knife);
    EXPECT_FALSE(barrel->IsAlive());
    // The blast's damage of 2 is below the pane's health of 3, so the pane breaks by being in
    // reach and not by losing its health.
    EXPECT_FALSE(glass->IsAlive()) << "glass in reach breaks";
    EXPECT_TRUE(crate->IsAlive());
    EXPECT_EQ(crate->GetCurrentHealth(), 2.0f) << "boxes are pushed, not hurt";
    // Two frames are 0.04 s: enough for the push to show, yet short of the 0.1 s delay, so the
    // second barrel must still be whole.
    RunFrames(2);
    EXPECT_GT(crate->GetTransform().Position().x, 1.5f) << "pushed away from the blast";
    EXPECT_TRUE(chained->IsAlive()) << "set off only later, by its chain";

    // Twelve frames in all make 0.24 s, well past the delay.
    RunFrames(10);
    EXPECT_FALSE(chained->IsAlive()) << "a chaining barrel goes off after its delay";
}

TEST_F(HittableItemsTest, AChainPendingWhenTheStageRestartsNeverGoesOff)
{
    auto knife = Knife(1.0f);
    Hit(*barrel, *knife);
    ASSERT_TRUE(chained->IsAlive());
    // The restart comes before a single frame has run, so the chain is still waiting. The 20
    // frames after it are 0.4 s, four times the delay.
    list->Restart(true);
    RunFrames(20);
    EXPECT_TRUE(chained->IsAlive());
    EXPECT_TRUE(barrel->IsAlive());
}

TEST_F(HittableItemsTest, ABarrelThatIsNotAuthoredToChainIsPushedButNotSetOff)
{
    // The plain barrel now stands 2 beyond the chaining one, inside its radius of 3 and on the far
    // side, so the push must raise z above 4. The flag counts on the barrel that is reached, not
    // on the one that explodes.
    barrel->GetTransform().SetPosition(Engine::Vec3(0, 0, 4));
    RunFrames(1);
    auto knife = Knife(1.0f);
    Hit(*chained, *knife);
    RunFrames(20);
    EXPECT_FALSE(chained->IsAlive());
    EXPECT_TRUE(barrel->IsAlive());
    EXPECT_GT(barrel->GetTransform().Position().z, 4.0f);
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
