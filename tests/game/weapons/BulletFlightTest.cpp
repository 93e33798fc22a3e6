/*
 * Flies bullets through a small physics world and checks how each flight ends: in a strike, or in
 * the pool once the life time is over. The knife tests fire through the shooter's gun with
 * ThrowAt, while the fireball tests call Launch with a ray of their own. A test that changes a
 * configuration calls ApplyConfigs before it fires, then steps frames and reads the targets'
 * recorded strikes, the bullet's state or the pool counts.
 */
#include "WeaponsFixture.h"

#include "engine/physics/Collider.h"
#include "game/weapons/bullets/RaycastHitsPool.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

class BulletFlightTest : public WeaponsFixture {
protected:
    const Engine::Vec3 Eye{0.0f, 1.5f, -5.0f};

    /// The shooter throws one knife at `at` and the frames run until it has left the gun.
    BaseBulletItem& ThrowAt(const Engine::Vec3& at)
    {
        // The shooter is made at the first throw, so here it is built after the test has called
        // ApplyConfigs.
        if (shooter == nullptr) {
            MakeShooter();
        }
        BaseBulletItem* thrown = nullptr;
        Gun().onShotBullet.Add([&thrown](IBulletItem& bullet, IShotInfo&) { thrown = dynamic_cast<BaseBulletItem*>(&bullet); });
        shooter->CheckClick(RayTo(Eye, at));
        if (!RunUntil([&] { return thrown != nullptr; }, 1.0f)) {
            // ASSERT macros need a void function and this one returns a reference, so a knife that
            // never leaves the gun ends the test by exception.
            throw std::runtime_error("nothing thrown");
        }
        return *thrown;
    }
};

TEST_F(BulletFlightTest, ABulletThatHitsNothingFliesForExactlyItsLifeTimeAndIsPooledWithoutEffect)
{
    Config(EBulletId::KNIFE_DEFAULT).SetLifeTime(0.5f);
    Config(EBulletId::KNIFE_DEFAULT).SetHitEffectId(EEffectId::HIT_KNIFE_DEFAULT);
    Config(EBulletId::KNIFE_DEFAULT).SetHitSoundId(ESoundId::WEAPON_KNIFE_HIT);
    ApplyConfigs();
    // Aimed at a target beyond the 12.5 m the knife covers in its life; on the way it passes a
    // hittable item just outside its sphere and a wall on a layer it does not test.
    auto& far = Target("Far", Engine::Vec3(0.0f, 1.5f, 60.0f), Engine::Vec3(2.0f));
    auto& beside = Target("Beside", Engine::Vec3(0.5f, 1.5f, 6.0f), Engine::Vec3(0.4f));
    Wall("Glass", Engine::Vec3(0.0f, 1.5f, 4.0f), Engine::Vec3(4.0f, 4.0f, 0.1f), 5);
    BaseBulletItem& bullet = ThrowAt(Engine::Vec3(0.0f, 1.5f, 60.0f));
    const Engine::Vec3 origin = bullet.GetShotInfo()->GetShotRay().origin;
    int frames = 0;
    int overAt = -1;
    bullet.onLifeTimeIsOver.Add([&](IBulletItem&) { overAt = frames; });
    // Runs 40 frames although the life ends in frame 25, so a bullet that kept flying would be 7.5
    // m too far at the check below. The count goes up before the frame runs, so an event in the
    // 25th frame reads 25.
    while (frames < 40) {
        ++frames;
        Frames(1);
    }

    EXPECT_EQ(overAt, 25) << "0.5 s at 0.02 s a frame";
    EXPECT_NEAR(glm::distance(bullet.GetTransform().Position(), origin), 25.0f * 0.5f, 1e-3f)
        << "25 m/s for 0.5 s, then it stopped";
    EXPECT_FALSE(bullet.IsHitted());
    EXPECT_TRUE(far.strikes.empty());
    EXPECT_TRUE(beside.strikes.empty());
    EXPECT_FALSE(bullet.IsActive());
    EXPECT_FALSE(bullet.Owner().ActiveSelf()) << "hidden in its pool";
    EXPECT_EQ(bullets->FindBulletsPoolManager(EBulletId::KNIFE_DEFAULT)->GetFreeItemsCount(), 1u);
    EXPECT_EQ(bullets->FindBulletsPoolManager(EBulletId::KNIFE_DEFAULT)->GetUsedItemsCount(), 0u);
    EXPECT_TRUE(shooter->effects.empty()) << "no hit effect";
    EXPECT_TRUE(std::ranges::find(shooter->sounds, ESoundId::WEAPON_KNIFE_HIT) == shooter->sounds.end()) << "no hit sound";
}

TEST_F(BulletFlightTest, AGunPoolsItsBulletWhenItsLifeRunsOut)
{
    Config(EBulletId::KNIFE_DEFAULT).SetLifeTime(0.4f);
    Config(EBulletId::KNIFE_DEFAULT).SetHitEffectId(EEffectId::HIT_KNIFE_DEFAULT);
    ApplyConfigs();
    // Far beyond the 10 m the knife covers in its life.
    Target("Far", Engine::Vec3(0.0f, 1.5f, 60.0f), Engine::Vec3(2.0f));
    BaseBulletItem& bullet = ThrowAt(Engine::Vec3(0.0f, 1.5f, 60.0f));
    ASSERT_TRUE(RunUntil([&] { return !bullet.IsActive(); }, 1.0f));

    EXPECT_FALSE(bullet.Owner().ActiveSelf()) << "hidden in its pool";
    EXPECT_EQ(bullets->FindBulletsPoolManager(EBulletId::KNIFE_DEFAULT)->GetFreeItemsCount(), 1u);
    EXPECT_TRUE(shooter->effects.empty()) << "no hit effect when the life runs out";
}

TEST_F(BulletFlightTest, ABulletOutlivingItsTargetFliesOnAndIsPooled)
{
    Config(EBulletId::KNIFE_DEFAULT).SetLifeTime(1.0f);
    ApplyConfigs();
    auto& target = Target("Target", Engine::Vec3(0.0f, 1.5f, 18.0f), Engine::Vec3(1.0f));
    BaseBulletItem& bullet = ThrowAt(Engine::Vec3(0.0f, 1.5f, 18.0f));
    // At 0.5 m a frame the knife moves about 1 m in the next two frames, so the target is gone
    // long before it could be reached. A life of 1 s gives 25 m of flight, enough to pass z = 18.
    GetWorld().Destroy(target.Owner());
    Frames(2);

    ASSERT_TRUE(RunUntil([&] { return !bullet.IsActive(); }, 2.0f));
    EXPECT_FALSE(bullet.IsHitted()) << "nothing left to strike";
    EXPECT_GT(bullet.GetTransform().Position().z, 18.0f) << "it flew on through where the target was";
    EXPECT_EQ(bullets->FindBulletsPoolManager(EBulletId::KNIFE_DEFAULT)->GetFreeItemsCount(), 1u);
}

TEST_F(BulletFlightTest, AFastBulletDoesNotPassThroughAThinTarget)
{
    // 600 m/s covers 12 m a frame; the target is 2 cm thick.
    Config(EBulletId::FIREBALL_DEFAULT).SetMoveSpeed(600.0f);
    ApplyConfigs();
    auto& thin = Target("Thin", Engine::Vec3(0.0f, 1.0f, 30.0f), Engine::Vec3(1.0f, 1.0f, 0.02f));
    const Engine::Ray ray{Engine::Vec3(0.0f, 1.0f, 0.0f), Engine::Vec3(0.0f, 0.0f, 1.0f)};
    BaseBulletItem& bullet = Launch(EBulletId::FIREBALL_DEFAULT, ray);
    // Eight frames cover 96 m. The first steps end at z = 12, 24 and 36, so testing end positions
    // alone would miss the target at 30; the step between them has to be swept.
    Frames(8);

    ASSERT_EQ(thin.strikes.size(), 1u);
    EXPECT_TRUE(bullet.IsHitted());
    ASSERT_TRUE(bullet.GetShotInfo()->GetHitRaycastHit().has_value());
    // Half the 0.02 m thickness puts the front face at z = 29.99, and a radius of 0.15 stops the
    // sphere's centre at 29.84. The expected z is that of the centre, not of the contact on the
    // face.
    EXPECT_NEAR(bullet.GetShotInfo()->GetHitRaycastHit()->point.z, 30.0f - 0.01f - 0.15f, 1e-3f)
        << "struck where the sphere met the front face, on the flight line";
}

TEST_F(BulletFlightTest, SweepsBorrowHitBuffersAndGiveThemBack)
{
    Launch(EBulletId::FIREBALL_DEFAULT, Engine::Ray{Engine::Vec3(0.0f, 1.0f, 0.0f), Engine::Vec3(0.0f, 0.0f, 1.0f)});
    Frames(2);
    // Taken after two frames of flight, when a sweep has already returned a buffer. The later
    // count is compared with this one and not with a fixed number, because the pool may hold
    // buffers from earlier use.
    const std::size_t free = RaycastHitsPool::FreeCount();
    EXPECT_GE(free, 1u);
    Frames(30);
    EXPECT_EQ(RaycastHitsPool::FreeCount(), free) << "every step's buffer came back, and no new one was made";
}

TEST_F(BulletFlightTest, OfTwoCollidersAtTheSameDistanceTheFirstListedIsStruck)
{
    // Both boxes have the same place and size, so distance cannot choose between them. The
    // expectations name the one created first, so the order of these two lines matters.
    auto& first = Target("First", Engine::Vec3(0.0f, 1.0f, 5.0f), Engine::Vec3(1.0f));
    auto& second = Target("Second", Engine::Vec3(0.0f, 1.0f, 5.0f), Engine::Vec3(1.0f));
    Launch(EBulletId::FIREBALL_DEFAULT, Engine::Ray{Engine::Vec3(0.0f, 1.0f, 0.0f), Engine::Vec3(0.0f, 0.0f, 1.0f)});
    Frames(20);

    EXPECT_EQ(first.strikes.size(), 1u);
    EXPECT_TRUE(second.strikes.empty()) << "one hit per flight";
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
