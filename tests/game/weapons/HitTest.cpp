/*
 * Checks what happens when a bullet strikes: which receiver takes the hit, where the bullet ends
 * up, which effects and sounds play, and what state it carries into its next flight. Tests of the
 * strike itself launch a bullet directly along a ray and read the strikes recorded by the test
 * receivers. Tests of effects and sounds go through the shooter, which records what it was asked
 * to play. A receiver's reaction decides what becomes of the bullet, so it is set before the
 * frames in which the strike happens. Distances are chosen so that the frames run are enough to
 * reach the target.
 */
#include "WeaponsFixture.h"

#include "engine/physics/Collider.h"
#include "game/weapons/bullets/FireballBulletItem.h"
#include "game/weapons/bullets/FreezeBulletItem.h"
#include "game/weapons/bullets/IBurningBulletItem.h"
#include "game/weapons/bullets/IDissolveBulletItem.h"
#include "game/weapons/bullets/IForceBulletItem.h"
#include "game/weapons/bullets/IFreezingBulletItem.h"
#include "game/weapons/bullets/ISliceableBulletItem.h"
#include "game/weapons/bullets/KnifeBulletItem.h"
#include "game/weapons/hits/IBurnableHittableItem.h"
#include "game/weapons/hits/IDissolveHittableItem.h"
#include "game/weapons/hits/IForceHittableItem.h"
#include "game/weapons/hits/IFreezableHittableItem.h"
#include "game/weapons/hits/ISliceableHittableItem.h"
#include "game/weapons/hits/ISolidHittableItem.h"

#include <glm/geometric.hpp>

namespace Quillmont::PulpBlitz::Game::Testing {

using SolidHittable = TestKindHittableItem<ISolidHittableItem, ISolidBulletItem>;
using ForceHittable = TestKindHittableItem<IForceHittableItem, IForceBulletItem>;
using SliceableHittable = TestKindHittableItem<ISliceableHittableItem, ISliceableBulletItem>;
using FreezableHittable = TestKindHittableItem<IFreezableHittableItem, IFreezingBulletItem>;
using BurnableHittable = TestKindHittableItem<IBurnableHittableItem, IBurningBulletItem>;
using DissolveHittable = TestKindHittableItem<IDissolveHittableItem, IDissolveBulletItem>;

namespace {

// The extra receivers a case can add to a target beside the general one it already has.
enum class EKind { SOLID, FORCE, SLICEABLE, FREEZABLE, BURNABLE, DISSOLVE };

class HitTest : public WeaponsFixture {
protected:
    const Engine::Ray Flight{Engine::Vec3(0.0f, 1.0f, 0.0f), Engine::Vec3(0.0f, 0.0f, 1.0f)};

    static void AddKind(Engine::SceneObject& object, EKind kind)
    {
        // The text passed to each receiver is the name its strikes are recorded under, and the
        // table of cases compares against these names.
        switch (kind) {
        case EKind::SOLID: object.AddComponent<SolidHittable>("solid"); break;
        case EKind::FORCE: object.AddComponent<ForceHittable>("force"); break;
        case EKind::SLICEABLE: object.AddComponent<SliceableHittable>("sliceable"); break;
        case EKind::FREEZABLE: object.AddComponent<FreezableHittable>("freezable"); break;
        case EKind::BURNABLE: object.AddComponent<BurnableHittable>("burnable"); break;
        case EKind::DISSOLVE: object.AddComponent<DissolveHittable>("dissolve"); break;
        }
    }

    /// Overloads of every strike recorded on `object`'s receivers, in component order.
    static std::vector<std::string> StrikesOn(const Engine::SceneObject& object)
    {
        std::vector<std::string> all;
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            // Components that are not test receivers, such as the collider, fail the cast and are
            // passed over.
            if (auto* item = dynamic_cast<TestHittableItem*>(&object.GetComponentAt(i))) {
                for (const auto& strike : item->strikes) {
                    all.push_back(strike.overload);
                }
            }
        }
        return all;
    }
};

TEST_F(HitTest, EachBulletKindLandsOnTheReceiverThatBestMatchesIt)
{
    struct Case {
        const char* name;
        EBulletId bullet;
        std::vector<EKind> kinds;
        const char* struck;
    };
    // A bullet looks for receivers along its own line of kinds and lands on the furthest one
    // present. A knife goes from general to solid to sliceable and passes over a missing step; a
    // freezeball goes through force to freezable; a splitter knows neither force nor solid, so it
    // falls back to general unless a dissolving receiver is there.
    const std::vector<Case> cases = {
        {"a knife on a general receiver only", EBulletId::KNIFE_DEFAULT, {}, "general"},
        {"a knife prefers the solid receiver", EBulletId::KNIFE_DEFAULT, {EKind::SOLID}, "solid"},
        {"a knife ends on the cuttable one", EBulletId::KNIFE_DEFAULT, {EKind::SOLID, EKind::SLICEABLE}, "sliceable"},
        {"a knife skips a missing solid step", EBulletId::KNIFE_DEFAULT, {EKind::SLICEABLE, EKind::FORCE}, "sliceable"},
        {"a fireball ends on the burnable one", EBulletId::FIREBALL_DEFAULT,
            {EKind::SLICEABLE, EKind::FORCE, EKind::BURNABLE, EKind::FREEZABLE}, "burnable"},
        {"a freezeball stops at force without a freezable one", EBulletId::FREEZEBALL_DEFAULT,
            {EKind::FORCE, EKind::BURNABLE}, "force"},
        {"a freezeball ends on the freezable one", EBulletId::FREEZEBALL_DEFAULT, {EKind::FREEZABLE}, "freezable"},
        {"a splitter ignores force receivers", EBulletId::SPLITTER_DEFAULT, {EKind::FORCE, EKind::SOLID}, "general"},
        {"a splitter ends on the dissolving one", EBulletId::SPLITTER_DEFAULT, {EKind::FORCE, EKind::DISSOLVE}, "dissolve"},
    };
    // Used as the x coordinate of the lane and its target. It grows by 5 for each of the nine
    // cases, from 5 to 45, and the boxes are 1 m wide, so a flight meets only its own target.
    float z = 5.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case on its own lane, so that earlier targets are out of the way.
        const Engine::Ray lane{Engine::Vec3(z, 1.0f, 0.0f), Engine::Vec3(0.0f, 0.0f, 1.0f)};
        auto& general = Target(c.name, Engine::Vec3(z, 1.0f, 4.0f), Engine::Vec3(1.0f));
        for (const EKind kind : c.kinds) {
            AddKind(general.Owner(), kind);
        }
        Launch(c.bullet, lane);
        Frames(15);
        // Comparing with a list of one shows two things at once: the right receiver was struck,
        // and no other receiver on the object was struck as well.
        EXPECT_EQ(StrikesOn(general.Owner()), std::vector<std::string>{c.struck});
        z += 5.0f;
    }
}

TEST_F(HitTest, AStrikeOnAChildColliderReachesTheItemOnAnAncestor)
{
    // The item's own box is tiny and stands at z = 20. Fifteen frames carry the knife 7.5 m at
    // most, so a recorded strike can have come only through the arm at z = 5.
    auto& item = Target("Body", Engine::Vec3(0.0f, 1.0f, 20.0f), Engine::Vec3(0.1f));
    Engine::SceneObject& arm = item.Owner().CreateChild("Arm");
    // The child needs the layer set for itself, because sweeps pick colliders by the layer of
    // their object.
    arm.SetLayer(ItemLayer);
    arm.GetTransform().SetPosition(Engine::Vec3(0.0f, 1.0f, 5.0f));
    arm.AddComponent<Engine::BoxCollider>().SetSize(Engine::Vec3(1.0f));
    Launch(EBulletId::KNIFE_DEFAULT, Flight);
    Frames(15);
    EXPECT_EQ(item.strikes.size(), 1u);
}

TEST_F(HitTest, ASolidBulletSticksAtTheHitPointFacingItsFlight)
{
    auto& item = Target("Crate", Engine::Vec3(0.0f, 1.0f, 6.0f), Engine::Vec3(1.0f));
    item.reaction = EHitReaction::STICK;
    // The doubled scale shows whether the knife really becomes a child of the crate, since it
    // would otherwise keep a world scale of 1.
    item.Owner().GetTransform().SetLocalScale(Engine::Vec3(2.0f));
    const Engine::Ray slanted = RayTo(Engine::Vec3(0.5f, 1.3f, 0.0f), Engine::Vec3(0.0f, 1.0f, 6.0f));
    auto& knife = dynamic_cast<KnifeBulletItem&>(Launch(EBulletId::KNIFE_DEFAULT, slanted));
    ASSERT_NE(knife.GetContainerTransform(), nullptr);
    // Four frames are 2 m at most, well short of the crate, so the knife can be looked at in
    // flight. The container below the bullet's root does the spinning, which leaves the root's
    // forward axis on the flight direction.
    Frames(4);
    ASSERT_FALSE(knife.IsHitted());
    EXPECT_GT(glm::length(knife.GetContainerTransform()->GetTransform().LocalEulerAngles()), 1.0f) << "it spins in flight";
    Frames(16);
    ASSERT_TRUE(knife.IsHitted());

    const Engine::RaycastHit& hit = *knife.GetShotInfo()->GetHitRaycastHit();
    EXPECT_EQ(knife.Owner().Parent(), &item.Owner());
    EXPECT_LT(glm::distance(knife.GetTransform().Position(), hit.point), 1e-4f);
    const Engine::Ray& sweep = *knife.GetShotInfo()->GetHitRay();
    EXPECT_LT(glm::distance(hit.point, sweep.GetPoint(hit.distance)), 1e-4f) << "on the centre line of the last sweep";
    // The cross product with a unit direction has the length of the point's distance from the
    // line, so a value near 0 puts the hit on the flight path.
    EXPECT_LT(glm::length(glm::cross(hit.point - slanted.origin, slanted.direction)), 1e-3f) << "on the flight line";
    EXPECT_LT(glm::distance(knife.GetTransform().Forward(), slanted.direction), 1e-4f);
    EXPECT_LT(glm::distance(knife.GetTransform().LossyScale(), Engine::Vec3(2.0f)), 1e-4f) << "scales with its target";
    EXPECT_LT(glm::distance(knife.GetContainerTransform()->GetTransform().LocalEulerAngles(), Engine::Vec3(0.0f)), 1e-3f)
        << "the spin gave way to the strike pose";
    EXPECT_TRUE(knife.Owner().ActiveSelf()) << "it stays visible in the target";
    // More frames run after the strike to show that neither flight nor spin goes on moving the
    // knife.
    Frames(10);
    EXPECT_LT(glm::distance(knife.GetTransform().Position(), hit.point), 1e-4f) << "and stays put";
}

TEST_F(HitTest, ABulletStrikingSomethingNotHittableIsPooledAndTheHitStillShows)
{
    MakeShooter();
    Config(EBulletId::KNIFE_DEFAULT).SetHitEffectId(EEffectId::HIT_KNIFE_DEFAULT);
    Config(EBulletId::KNIFE_DEFAULT).SetHitSoundId(ESoundId::WEAPON_KNIFE_HIT);
    ApplyConfigs();
    Wall("Wall", Engine::Vec3(0.0f, 1.5f, 8.0f), Engine::Vec3(4.0f, 4.0f, 0.5f));
    shooter->CheckClick(RayTo(Engine::Vec3(0.0f, 1.5f, -5.0f), Engine::Vec3(0.0f, 1.5f, 8.0f)));
    int hits = 0;
    // Subscribing after the tap is early enough, because the knife leaves only at the throw's
    // attack event. A wall has no receiver, yet the event still comes, with a null item.
    shooter->onBulletHit.Add([&](IBulletItem&, IShotInfo& shot) {
        ++hits;
        EXPECT_EQ(shot.GetHittableItem(), nullptr);
    });
    ASSERT_TRUE(RunUntil([&] { return hits > 0; }, 2.0f));

    EXPECT_EQ(shooter->effects, std::vector<EEffectId>{EEffectId::HIT_KNIFE_DEFAULT});
    // The wall is 0.5 m thick, so its front face is at 7.75, and the centre of the 0.15 m sphere
    // stops at 7.6.
    EXPECT_NEAR(shooter->effectPositions[0].z, 8.0f - 0.25f - 0.15f, 0.01f) << "where the knife met the wall";
    EXPECT_EQ(shooter->sounds.back(), ESoundId::WEAPON_KNIFE_HIT);
    BulletsController::BulletsPool* pool = bullets->FindBulletsPoolManager(EBulletId::KNIFE_DEFAULT);
    EXPECT_EQ(pool->GetFreeItemsCount(), 1u);
    // One free bullet and none in use means that the knife went back to its pool although no item
    // was there to answer the strike.
    EXPECT_EQ(pool->GetUsedItemsCount(), 0u);
}

TEST_F(HitTest, AnEffectOrSoundSharedByBulletAndItemPlaysOnceAndDifferentOnesBoth)
{
    struct Case {
        const char* name;
        EEffectId itemEffect;
        ESoundId itemSound;
        std::vector<EEffectId> effects;
        std::vector<ESoundId> sounds;
    };
    // The bullet's own effect and sound are the same in all three cases and come first in the
    // expected lists. The item's are added after them only where they differ, and effects and
    // sounds are compared separately.
    const std::vector<Case> cases = {
        {"both the same", EEffectId::HIT_KNIFE_DEFAULT, ESoundId::WEAPON_KNIFE_HIT, {EEffectId::HIT_KNIFE_DEFAULT},
            {ESoundId::WEAPON_KNIFE_HIT}},
        {"both different", EEffectId::HIT_BLOOD_RED, ESoundId::CHARACTER_ENEMY_HIT,
            {EEffectId::HIT_KNIFE_DEFAULT, EEffectId::HIT_BLOOD_RED}, {ESoundId::WEAPON_KNIFE_HIT, ESoundId::CHARACTER_ENEMY_HIT}},
        {"same effect, other sound", EEffectId::HIT_KNIFE_DEFAULT, ESoundId::CHARACTER_ENEMY_HIT,
            {EEffectId::HIT_KNIFE_DEFAULT}, {ESoundId::WEAPON_KNIFE_HIT, ESoundId::CHARACTER_ENEMY_HIT}},
    };
    MakeShooter();
    Config(EBulletId::KNIFE_DEFAULT).SetHitEffectId(EEffectId::HIT_KNIFE_DEFAULT);
    Config(EBulletId::KNIFE_DEFAULT).SetHitSoundId(ESoundId::WEAPON_KNIFE_HIT);
    ApplyConfigs();
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& item = Target(c.name, Engine::Vec3(x, 1.5f, 8.0f), Engine::Vec3(1.0f));
        item.effectId = c.itemEffect;
        item.soundId = c.itemSound;
        // A tap during the previous throw would be ignored, so each case waits until the gun is
        // armed again.
        ASSERT_TRUE(RunUntil([&] { return Gun().IsReadyToFire(); }, 1.0f));
        shooter->effects.clear();
        shooter->CheckClick(RayTo(Engine::Vec3(x, 1.5f, -5.0f), Engine::Vec3(x, 1.5f, 8.0f)));
        ASSERT_TRUE(RunUntil([&] { return !item.strikes.empty(); }, 2.0f));
        // The shooter records an entry for the shot even when the id is NONE, and it comes first
        // because the shot precedes the hit. Removing it leaves only the sounds of the strike.
        shooter->sounds.erase(shooter->sounds.begin()); // the shot's own sound (none is configured)
        EXPECT_EQ(shooter->effects, c.effects);
        EXPECT_EQ(shooter->sounds, c.sounds);
        shooter->sounds.clear();
        x += 4.0f;
    }
}

TEST_F(HitTest, ANegativeDamageReachesTheStruckItemAsItIs)
{
    Config(EBulletId::FIREBALL_DEFAULT).SetDamage(-1.0f);
    ApplyConfigs();
    auto& item = Target("Enemy", Engine::Vec3(0.0f, 1.0f, 5.0f), Engine::Vec3(1.0f));
    // The last argument is the shot id, which must arrive at the receiver together with the
    // damage. A value of 7 cannot be mistaken for a counter that starts at 0.
    Launch(EBulletId::FIREBALL_DEFAULT, Flight, 7);
    Frames(15);
    ASSERT_EQ(item.strikes.size(), 1u);
    EXPECT_FLOAT_EQ(item.strikes[0].damage, -1.0f);
    EXPECT_EQ(item.strikes[0].shotId, 7);
}

TEST_F(HitTest, ABulletFiredAgainFromThePoolStartsClean)
{
    auto& item = Target("Crate", Engine::Vec3(0.0f, 1.0f, 5.0f), Engine::Vec3(1.0f));
    item.reaction = EHitReaction::KEEP;
    BaseBulletItem& first = Launch(EBulletId::FIREBALL_DEFAULT, Flight);
    int oldHits = 0;
    first.onCollisionHit.Add([&](IBulletItem&, IShotInfo&) { ++oldHits; });
    Frames(15);
    ASSERT_TRUE(first.IsHitted());
    ASSERT_EQ(oldHits, 1);
    // The bullet goes back by hand, still marked as hit and with the listener attached, which is
    // exactly the state the next launch has to clear.
    bullets->EnqueueBulletItem(first);

    // The old target stands where the new one goes and would otherwise share its place in the
    // second flight.
    GetWorld().Destroy(item.Owner());
    auto& next = Target("Next", Engine::Vec3(0.0f, 1.0f, 5.0f), Engine::Vec3(1.0f));
    BaseBulletItem& again = Launch(EBulletId::FIREBALL_DEFAULT, Flight, 1);
    // The remaining checks depend on this: a newly made bullet would have no hit and no listeners
    // anyway, and would prove nothing about reuse.
    ASSERT_EQ(&again, &first) << "the pool hands the same bullet out again";
    EXPECT_FALSE(again.IsHitted());
    EXPECT_FALSE(again.onCollisionHit.HasSubscribers());
    EXPECT_FALSE(again.onLifeTimeIsOver.HasSubscribers());
    Frames(15);
    EXPECT_EQ(next.strikes.size(), 1u);
    EXPECT_EQ(oldHits, 1) << "the earlier flight's listener heard nothing";
}

TEST_F(HitTest, AKnifeCutsAlongItsOwnSlightlyTiltedPlaneAndPushesAtTheItemsHeight)
{
    auto& item = Target<SliceableHittable>("Melon", Engine::Vec3(0.0f, 1.0f, 5.0f), Engine::Vec3(1.0f));
    auto& knife = dynamic_cast<KnifeBulletItem&>(Launch(EBulletId::KNIFE_DEFAULT, Flight));
    item.reaction = EHitReaction::KEEP;
    Frames(15);
    ASSERT_TRUE(knife.IsHitted());
    // The plane is asked for repeatedly so that the limits are shown to hold for each call and not
    // for one tilt alone.
    for (int i = 0; i < 20; ++i) {
        const Engine::Plane plane = knife.GetPlane();
        EXPECT_NEAR(glm::length(plane.normal), 1.0f, 1e-5f);
        EXPECT_NEAR(plane.GetDistanceToPoint(knife.GetTransform().Position()), 0.0f, 1e-4f);
        const Engine::Vec3 right = knife.GetTransform().Right();
        // Adding 0.3 of height to a unit vector pointing right gives a cosine of 1 / sqrt(1.09),
        // about 0.958, so 0.95 lets the strongest tilt through and little more.
        EXPECT_GT(glm::dot(plane.normal, right), 0.95f) << "tilted by at most 0.3 of height";
    }
    // The item is moved up after the strike to tell two heights apart. The hit lies at about y =
    // 1, so a push at y = 3 must take its height from the item and only x and z from the hit
    // point.
    item.Owner().GetTransform().SetPosition(Engine::Vec3(0.0f, 3.0f, 5.0f));
    const PostSliceForce push = knife.GetPostSliceForce(item, *knife.GetShotInfo());
    const Engine::Vec3 hitPoint = knife.GetShotInfo()->GetHitRaycastHit()->point;
    EXPECT_FLOAT_EQ(push.force, 1000.0f * 0.2f);
    EXPECT_LT(glm::distance(push.position, Engine::Vec3(hitPoint.x, 3.0f, hitPoint.z)), 1e-4f);
    EXPECT_FLOAT_EQ(push.radius, 1.0f);

    // The ice stands 10 m to the side, clear of the melon and the knife, and the freezeball gets a
    // ray of its own there.
    auto& ice = Target<FreezableHittable>("Ice", Engine::Vec3(10.0f, 1.0f, 5.0f), Engine::Vec3(1.0f));
    ice.reaction = EHitReaction::KEEP;
    auto& freezeball = dynamic_cast<FreezeBulletItem&>(
        Launch(EBulletId::FREEZEBALL_DEFAULT, Engine::Ray{Engine::Vec3(10.0f, 1.0f, 0.0f), Engine::Vec3(0.0f, 0.0f, 1.0f)}));
    Frames(15);
    ASSERT_TRUE(freezeball.IsHitted());
    // The same calculation with 0.1 in place of 0.2 gives 100 where the knife gave 200.
    EXPECT_FLOAT_EQ(freezeball.GetPostSliceForce(ice, *freezeball.GetShotInfo()).force, 1000.0f * 0.1f) << "a freeze pushes gentler";
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
