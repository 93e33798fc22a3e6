/*
 * Follows a throw from the tap to the moment the gun is armed again. A tap only starts the throw;
 * the attack event releases the bullet and the reload event makes the gun ready for the next tap.
 * The fixture listens to the gun's shot event and keeps bullet, shot id and ray for each shot, and
 * the tests read those records while frames run. They also cover how restarts affect the shot
 * counter and how switching the gun off affects its animator.
 */
#include "WeaponsFixture.h"

#include "engine/animation/Animator.h"
#include "game/weapons/guns/GunWeaponAnimatorController.h"

#include <glm/geometric.hpp>

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

/// Records the bullets a gun fires, in order.
class FiringTest : public WeaponsFixture {
protected:
    struct Shot {
        BaseBulletItem* bullet;
        int shotId;
        Engine::Ray ray;
    };

    const Engine::Vec3 Eye{0.0f, 1.5f, -5.0f};
    std::vector<Shot> shots;

    FiringTest()
    {
        MakeShooter();
        Listen();
        Config(EBulletId::KNIFE_DEFAULT).SetShotSoundId(ESoundId::WEAPON_KNIFE_SHOT);
        ApplyConfigs();
    }

    // Listens to the gun held at the moment of the call. When a restart hands out another gun,
    // Listen has to be called again or its shots go unrecorded.
    void Listen()
    {
        Gun().onShotBullet.Add([this](IBulletItem& bullet, IShotInfo& shot) {
            shots.push_back({dynamic_cast<BaseBulletItem*>(&bullet), shot.GetShotId(), shot.GetShotRay()});
        });
    }

    void Tap(const Engine::Vec3& at) { shooter->CheckClick(RayTo(Eye, at)); }
};

TEST_F(FiringTest, TheAttackEventFiresAndTheReloadEventArmsAgain)
{
    Target("Target", Engine::Vec3(0.0f, 1.5f, 30.0f), Engine::Vec3(2.0f));
    Tap(Engine::Vec3(0.0f, 1.5f, 30.0f));
    EXPECT_TRUE(shots.empty()) << "the bullet leaves at the throw's attack event, not at the tap";

    ASSERT_TRUE(RunUntil([&] { return !shots.empty(); }, 1.0f));
    EXPECT_FALSE(Gun().IsReadyToFire()) << "still throwing";
    ASSERT_NE(shots[0].bullet, nullptr);
    EXPECT_TRUE(shots[0].bullet->IsActive());
    EXPECT_EQ(shots[0].shotId, 0);
    EXPECT_EQ(shooter->sounds, std::vector<ESoundId>{ESoundId::WEAPON_KNIFE_SHOT});

    ASSERT_TRUE(RunUntil([&] { return Gun().IsReadyToFire(); }, 1.0f));
    EXPECT_EQ(shots.size(), 1u) << "one throw, one bullet";
    Tap(Engine::Vec3(0.0f, 1.5f, 30.0f));
    ASSERT_TRUE(RunUntil([&] { return shots.size() == 2; }, 1.0f));
    EXPECT_EQ(shots[1].shotId, 1);
    // A bullet in flight is still in use, so the second throw has to get a different one.
    EXPECT_NE(shots[1].bullet, shots[0].bullet) << "the first is still in flight";
}

TEST_F(FiringTest, TheShotLeavesTheFirePointTowardsTheAimPoint)
{
    // The target is off to the side and lower than the eye, so the line from the fire point to the
    // aim point differs from the tap's own ray. A shot that just copied the tap's direction would
    // fail.
    Target("Target", Engine::Vec3(2.0f, 1.0f, 20.0f), Engine::Vec3(2.0f));
    Tap(Engine::Vec3(2.0f, 1.0f, 20.0f));
    ASSERT_TRUE(RunUntil([&] { return !shots.empty(); }, 1.0f));

    const Engine::Vec3 firePoint = Gun().GetFirePoint()->GetTransform().Position();
    const Engine::Vec3 aimPoint = Gun().GetCurrentFireRaycastHit()->point;
    EXPECT_LT(glm::distance(shots[0].ray.origin, firePoint), 1e-4f);
    EXPECT_LT(glm::distance(shots[0].ray.direction, glm::normalize(aimPoint - firePoint)), 1e-4f);
    EXPECT_LT(glm::distance(shots[0].bullet->GetTransform().Forward(), shots[0].ray.direction), 1e-3f);
}

TEST_F(FiringTest, AnAttackEventWithoutAnAimOnlyArmsTheGun)
{
    Gun().SetActive(true, false);
    // Calls the animation callback by hand with no tap before it, so there is no aim to shoot at.
    // The gun must still end up armed.
    Gun().OnAttackCallback();
    EXPECT_TRUE(Gun().IsReadyToFire());
    EXPECT_TRUE(shots.empty());
}

TEST_F(FiringTest, AFullRestartCountsShotsFromZeroAgain)
{
    Target("Target", Engine::Vec3(0.0f, 1.5f, 30.0f), Engine::Vec3(2.0f));
    // Waits for the gun to be ready again after the shot, because the next round's tap needs an
    // armed gun.
    const auto shootOnce = [&] {
        shots.clear();
        Listen();
        Tap(Engine::Vec3(0.0f, 1.5f, 30.0f));
        EXPECT_TRUE(RunUntil([&] { return !shots.empty(); }, 1.0f));
        EXPECT_TRUE(RunUntil([&] { return Gun().IsReadyToFire(); }, 1.0f));
    };
    shootOnce();
    const BaseGunWeaponItem* first = &Gun();
    // A full restart hands out the pool's oldest gun: after two, the first is back, and it
    // has counted a shot before.
    shooter->Restart(true);
    shooter->SetActive(true, false);
    shooter->Restart(true);
    shooter->SetActive(true, false);
    // Guards the premise of the next check: a gun that had never fired would count from zero
    // anyway and prove nothing.
    ASSERT_EQ(&Gun(), first) << "the gun pool no longer hands the first gun back";
    shootOnce();
    // This gun was given a listener in the first round too, so a count of 1 also shows that the
    // full restart dropped the old one.
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].shotId, 0);

    // And the same gun restarted in place.
    shootOnce();
    EXPECT_EQ(shots[0].shotId, 1);
    shooter->Restart(false);
    shootOnce();
    EXPECT_EQ(shots[0].shotId, 2) << "a partial restart keeps counting";
    // Restarts the gun itself and not the shooter, so the same gun stays in hand. The ids on it
    // run 0, 1, 2 and now 0 again.
    Gun().Restart(true);
    shootOnce();
    EXPECT_EQ(shots[0].shotId, 0);
}

TEST_F(FiringTest, TheThrowRunsOnRealTimeOnlyWhileTheGunIsOn)
{
    Engine::Animator* animator = Gun().GetWeaponAnimatorController()->GetAnimator();
    ASSERT_NE(animator, nullptr);
    // Unscaled time keeps the throw at its normal pace when the game's time scale changes.
    EXPECT_EQ(animator->UpdateMode(), Engine::EAnimatorUpdateMode::UNSCALED);
    shooter->SetActive(false, false);
    EXPECT_EQ(animator->UpdateMode(), Engine::EAnimatorUpdateMode::NORMAL);
    EXPECT_FALSE(Gun().IsReadyToFire()) << "a gun switched off is not armed";
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
