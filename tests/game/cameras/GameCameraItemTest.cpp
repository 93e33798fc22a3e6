/*
 * Checks a camera rig that copies a target's world pose and tilts a child object when the player
 * dies. The fixture builds the rig in the engine's world; the tests then call its event handlers
 * directly and run frames to let time pass. The tilt is read back from the child's local rotation,
 * apart from the pose the rig copies.
 */
#include "EngineFixture.h"

#include "game/cameras/GameCameraItem.h"
#include "core/cameras/PointFollower.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>

namespace Quillmont::PulpBlitz::Game {
namespace {

using Engine::SceneObject;
using Engine::Vec3;

/// The angle in degrees between two rotations.
float AngleBetween(const Engine::Quat& a, const Engine::Quat& b)
{
    // Both q and -q describe the same rotation, so the absolute value picks the shorter arc, and
    // the min keeps a dot rounded above 1 from making acos return NaN. For 30 degrees about z the
    // dot is cos 15, and twice 15 gives 30.
    const float dot = std::min(1.0f, std::abs(glm::dot(a, b)));
    return glm::degrees(2.0f * std::acos(dot));
}

class GameCameraItemTest : public Engine::Testing::EngineFixture {
protected:
    GameCameraItemTest()
    {
        SceneObject& rig = GetWorld().CreateObject("GameCamera");
        diedPoint = &rig.CreateChild("DiedPoint");
        camera = &rig.AddComponent<GameCameraItem>();
        camera->SetDiedPoint(diedPoint);
        camera->SetDiedRotation(Vec3(0, 0, 30));
    }

    /// The died point's tilt away from straight, in degrees.
    float Tilt() const { return AngleBetween(diedPoint->GetTransform().LocalRotation(), Engine::Quat(1, 0, 0, 0)); }
    /// Frames of 1/60 s for `seconds` of real time.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60.0f))); }

    Engine::TweenRunner tweens;
    SceneObject* diedPoint = nullptr;
    GameCameraItem* camera = nullptr;
};

TEST_F(GameCameraItemTest, TheRigAndAPointFollowerCopyTheTargetsWorldPoseEveryFrame)
{
    SceneObject& target = GetWorld().CreateObject("CameraPoint");
    target.GetTransform().SetPosition(Vec3(1, 2, 3));
    target.GetTransform().SetEulerAngles(Vec3(10, 20, 0));
    Tools::PointFollower& follower = GetWorld().CreateObject("Follower").AddComponent<Tools::PointFollower>();
    follower.SetTargetTransform(&target);
    camera->SetTargetTransform(&target);
    RunFrames(1);
    for (const Engine::Transform* node : {&camera->GetTransform(), &follower.GetTransform()}) {
        EXPECT_LT(glm::length(node->Position() - Vec3(1, 2, 3)), 1e-5f);
        EXPECT_LT(AngleBetween(node->Rotation(), target.GetTransform().Rotation()), 0.01f);
    }

    target.GetTransform().SetPosition(Vec3(-4, 0, 0));
    RunFrames(1);
    EXPECT_LT(glm::length(camera->GetTransform().Position() - Vec3(-4, 0, 0)), 1e-5f);

    GetWorld().Destroy(target);
    // With its target destroyed, the rig must hold the last pose it copied.
    RunFrames(2);
    EXPECT_LT(glm::length(camera->GetTransform().Position() - Vec3(-4, 0, 0)), 1e-5f) << "stays where it was";
}

TEST_F(GameCameraItemTest, TheDeathTiltTakesHalfASecondAndStandsStillWhileTimeIsStopped)
{
    camera->OnPlayerDied(nullptr);
    RunSeconds(0.25f);
    const float halfway = Tilt();
    // The bounds ask only for a tilt in progress, so they do not fix an easing curve.
    EXPECT_GT(halfway, 1.0f);
    EXPECT_LT(halfway, 29.0f);

    GetTime().SetTimeScale(0.0f);
    RunSeconds(2.0f);
    EXPECT_NEAR(Tilt(), halfway, 1.0f) << "the continuation offer stops game time";

    GetTime().SetTimeScale(1.0f);
    // With the 0.25 s run before the stop this makes 0.65 s of game time, past the tilt's half
    // second.
    RunSeconds(0.4f);
    EXPECT_NEAR(Tilt(), 30.0f, 0.01f);

    camera->OnPlayerReborn(nullptr);
    RunSeconds(0.6f);
    EXPECT_NEAR(Tilt(), 0.0f, 0.01f);
}

TEST_F(GameCameraItemTest, ANewLevelStraightensAtOnceAndStopsARunningTilt)
{
    camera->OnPlayerDied(nullptr);
    RunSeconds(0.2f);
    ASSERT_GT(Tilt(), 1.0f);
    camera->OnLevelItemSet(3, nullptr);
    // No frame has run since the call, so the tilt must be reset directly, not by a tween.
    EXPECT_NEAR(Tilt(), 0.0f, 0.01f);
    RunSeconds(1.0f);
    EXPECT_NEAR(Tilt(), 0.0f, 0.01f) << "the killed tilt does not come back";
}

} // namespace
} // namespace Quillmont::PulpBlitz::Game
