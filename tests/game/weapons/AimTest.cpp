/*
 * Checks what a gun aims at when the player taps. A test places boxes in the world, hands the
 * shooter a tap as a ray from Eye or, in the last test, as a screen point, and then reads the hit
 * the gun has stored. That stored hit is set at the tap itself, before a bullet leaves, so it can
 * be read without running a frame. It stays empty when the tap meets nothing the bullet could
 * strike.
 */
#include "WeaponsFixture.h"

#include "engine/physics/Collider.h"

namespace Quillmont::PulpBlitz::Game::Testing {
namespace {

class AimTest : public WeaponsFixture {
protected:
    const Engine::Vec3 Eye{0.0f, 1.5f, -5.0f};

    AimTest() { MakeShooter(); }

    [[nodiscard]] const Engine::Collider* AimedCollider() const
    {
        const auto& aim = Gun().GetCurrentFireRaycastHit();
        // Null means that no aim is stored or that the stored handle gives no collider, so the
        // tests assert non-null before they ask for the owner.
        return aim.has_value() ? aim->collider.Get() : nullptr;
    }
};

TEST_F(AimTest, ATapAimsAtTheNearestThingTheBulletCouldTouch)
{
    // The far box is created first, so choosing by order of creation would pick the wrong one. The
    // front faces lie at z = 11 and z = 5.
    Target("Far", Engine::Vec3(0.0f, 1.5f, 12.0f), Engine::Vec3(2.0f));
    auto& nearTarget = Target("Near", Engine::Vec3(0.0f, 1.5f, 6.0f), Engine::Vec3(2.0f));
    shooter->CheckClick(RayTo(Eye, Engine::Vec3(0.0f, 1.5f, 0.0f)));

    ASSERT_NE(AimedCollider(), nullptr);
    EXPECT_EQ(&AimedCollider()->Owner(), &nearTarget.Owner());
    EXPECT_FALSE(Gun().IsReadyToFire()) << "the throw has started";
}

TEST_F(AimTest, OnEqualDistancesTheFirstListedHitIsAimedAt)
{
    // Two boxes in the same place: the sweep meets both at exactly the same distance.
    auto& first = Target("First", Engine::Vec3(0.0f, 1.5f, 5.0f), Engine::Vec3(1.0f));
    Target("Second", Engine::Vec3(0.0f, 1.5f, 5.0f), Engine::Vec3(1.0f));
    shooter->CheckClick(RayTo(Eye, Engine::Vec3(0.0f, 1.5f, 0.0f)));

    ASSERT_NE(AimedCollider(), nullptr);
    EXPECT_EQ(&AimedCollider()->Owner(), &first.Owner());
}

TEST_F(AimTest, TheAimPointLiesOnTheRayEvenWhenTheSphereOnlyGrazesAnEdge)
{
    // The box's edge is 0.1 m beside the ray, inside the 0.15 m sphere.
    Target("Edge", Engine::Vec3(0.2f, 1.5f, 5.0f), Engine::Vec3(0.2f, 0.2f, 1.0f));
    const Engine::Ray ray = RayTo(Eye, Engine::Vec3(0.0f, 1.5f, 0.0f));
    shooter->CheckClick(ray);

    const auto& aim = Gun().GetCurrentFireRaycastHit();
    ASSERT_TRUE(aim.has_value());
    // The aim point is the sphere's centre at contact, not the touched edge at x = 0.1, so x stays
    // 0. The ray runs straight along z, which makes the point's z equal to -5 plus the distance.
    EXPECT_NEAR(aim->point.x, 0.0f, 1e-4f);
    EXPECT_NEAR(aim->point.y, 1.5f, 1e-4f);
    EXPECT_NEAR(aim->point.z, Eye.z + aim->distance, 1e-4f);
}

TEST_F(AimTest, ATapThatTouchesNothingOfTheBulletsLayersFiresNothingAndStaysArmed)
{
    // On the player's layer, which no bullet sweeps.
    Target("Off mask", Engine::Vec3(0.0f, 1.5f, 6.0f), Engine::Vec3(2.0f), PlayerLayer);
    shooter->CheckClick(RayTo(Eye, Engine::Vec3(0.0f, 1.5f, 0.0f)));
    // Time has to pass here: a throw wrongly started by the tap would show up later as an unarmed
    // gun or a bullet pool.
    Frames(30);

    EXPECT_TRUE(Gun().IsReadyToFire());
    EXPECT_FALSE(Gun().GetCurrentFireRaycastHit().has_value());
    EXPECT_EQ(bullets->FindBulletsPoolManager(EBulletId::KNIFE_DEFAULT), nullptr) << "no bullet was asked for";
}

TEST_F(AimTest, ASecondTapBeforeTheReloadIsIgnored)
{
    auto& left = Target("Left", Engine::Vec3(-3.0f, 1.5f, 6.0f), Engine::Vec3(1.0f));
    Target("Right", Engine::Vec3(3.0f, 1.5f, 6.0f), Engine::Vec3(1.0f));
    shooter->CheckClick(RayTo(Eye, Engine::Vec3(-3.0f, 1.5f, 6.0f)));
    // Two frames keep the second tap inside the throw that the first one started. The boxes stand
    // 6 m apart, so each ray meets one box and the aim tells which tap counted.
    Frames(2);
    shooter->CheckClick(RayTo(Eye, Engine::Vec3(3.0f, 1.5f, 6.0f)));

    ASSERT_NE(AimedCollider(), nullptr);
    EXPECT_EQ(&AimedCollider()->Owner(), &left.Owner());
}

TEST_F(AimTest, TapsGoThroughTheGameCameraOnlyWhileTheControllerIsOn)
{
    Engine::SceneObject& cameraObject = GetWorld().CreateObject("GameCamera");
    // The object stays inactive until its position, camera and camera type are set, so activation
    // meets a finished game camera.
    cameraObject.SetActive(false);
    cameraObject.GetTransform().SetPosition(Eye);
    cameraObject.AddComponent<Engine::Camera>();
    cameraObject.AddComponent<Tools::CameraItem>().SetCameraType(Tools::ECameraType::GAME);
    cameraObject.SetActive(true);
    auto& ahead = Target("Ahead", Engine::Vec3(0.0f, 1.5f, 8.0f), Engine::Vec3(1.0f));

    shooter->SetActive(false, false);
    shooter->OnClick(Engine::Vec2(0.5f, 0.5f));
    EXPECT_FALSE(Gun().GetCurrentFireRaycastHit().has_value()) << "switched off";

    shooter->SetActive(true, false);
    // The same click as before, with the box in place both times, so the switch alone makes the
    // difference.
    shooter->OnClick(Engine::Vec2(0.5f, 0.5f));
    ASSERT_NE(AimedCollider(), nullptr);
    EXPECT_EQ(&AimedCollider()->Owner(), &ahead.Owner()) << "the screen centre looks straight ahead";
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game::Testing
