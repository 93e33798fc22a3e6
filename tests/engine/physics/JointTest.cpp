#include "PhysicsFixture.h"

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"

#include <btBulletDynamicsCommon.h>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Quillmont::Engine {
namespace {

using Testing::EBody;
using Testing::PhysicsFixture;

class JointTest : public PhysicsFixture {
protected:
    /// Runs `steps` steps, calling `probe` after each.
    template <class Probe>
    void Watch(int steps, Probe&& probe)
    {
        for (int i = 0; i < steps; ++i) {
            RunSteps(1);
            probe();
        }
    }
};

// Turn of a node about +Y, in degrees, from where its +X axis points.
float Yaw(const Transform& t)
{
    const Vec3 x = t.Rotation() * Vec3(1.0f, 0.0f, 0.0f);
    return glm::degrees(std::atan2(-x.z, x.x));
}

TEST_F(JointTest, HingedDoorTurnsOnlyWithinItsLimitsAboutItsAnchor)
{
    // A 1 x 2 m door hinged to the world along its left edge, opening -10..45 degrees.
    SceneObject& door = Box("Door", Vec3(0.5f, 1.0f, 0.0f), Vec3(1.0f, 2.0f, 0.1f), EBody::DYNAMIC);
    door.GetComponent<Rigidbody>()->SetUseGravity(false);
    auto& hinge = door.AddComponent<HingeJoint>();
    hinge.SetAnchor(Vec3(-0.5f, 0.0f, 0.0f));
    hinge.SetAxis(Vec3(0.0f, 1.0f, 0.0f));
    hinge.SetUseLimits(true);
    hinge.SetLimits({-10.0f, 45.0f});
    auto& body = *door.GetComponent<Rigidbody>();
    RunSteps(1);
    ASSERT_TRUE(hinge.IsBuilt());

    // The solver corrects a limit once it is passed, so a step may overshoot by the distance
    // it travels; beyond that the door must not go.
    for (const float push : {3.0f, -3.0f}) {
        float lowest = 0.0f;
        float highest = 0.0f;
        float allowance = 0.5f;
        Watch(60, [&] {
            const Transform& t = door.GetTransform();
            const float yaw = Yaw(t);
            lowest = std::min(lowest, yaw);
            highest = std::max(highest, yaw);
            EXPECT_LE(yaw, 45.0f + allowance);
            EXPECT_GE(yaw, -10.0f - allowance);
            EXPECT_NEAR(hinge.Angle(), yaw, 1.0f) << "the joint measures the turn the way the node shows it";
            EXPECT_LT(glm::length(t.TransformPoint(Vec3(-0.5f, 0.0f, 0.0f)) - Vec3(0.0f, 1.0f, 0.0f)), 0.03f)
                << "the hinge edge stays in place";
            allowance = 0.5f + glm::degrees(std::abs(body.AngularVelocity().y) * STEP);
            // Keep pushing the free edge into the limit.
            body.AddForceAtPosition(-push * (t.Rotation() * Vec3(0.0f, 0.0f, 1.0f)), t.TransformPoint(Vec3(0.5f, 0.0f, 0.0f)));
        });
        if (push > 0.0f) {
            EXPECT_GT(highest, 44.0f) << "it opens up to the limit";
        } else {
            EXPECT_LT(lowest, -9.0f);
        }
        EXPECT_NEAR(hinge.Angle(), push > 0.0f ? 45.0f : -10.0f, 1.0f) << "and rests against it";
    }
}

TEST_F(JointTest, RagdollJointKeepsSwingAndTwistWithinLimits)
{
    // A limb hanging from a kinematic shoulder, joint axis along the limb, kicked sideways.
    SceneObject& shoulder = Box("Shoulder", Vec3(0.0f, 5.0f, 0.0f), Vec3(0.3f), EBody::KINEMATIC);
    SceneObject& limb = Box("Limb", Vec3(0.0f, 4.35f, 0.0f), Vec3(0.2f, 1.0f, 0.2f), EBody::DYNAMIC);
    auto& joint = limb.AddComponent<ConfigurableJoint>();
    joint.SetConnectedBody(shoulder.GetComponent<Rigidbody>());
    joint.SetAnchor(Vec3(0.0f, 0.5f, 0.0f));
    joint.SetAxis(Vec3(0.0f, -1.0f, 0.0f));
    joint.SetSecondaryAxis(Vec3(1.0f, 0.0f, 0.0f));
    joint.SetTwistLimits({-20.0f, 20.0f});
    joint.SetSwing1Limit(30.0f);
    joint.SetSwing2Limit(30.0f);
    auto& body = *limb.GetComponent<Rigidbody>();
    RunSteps(1);
    ASSERT_TRUE(joint.IsBuilt());
    body.SetVelocity(Vec3(6.0f, 0.0f, 3.0f));
    body.SetAngularVelocity(Vec3(0.0f, 8.0f, 0.0f));

    // The joint frame: X down the limb, Y along +x. The shoulder does not turn, so the
    // relative rotation the limits act on is J^-1 * limb rotation * J, in the joint's own
    // angle decomposition.
    const glm::mat3 frame(Vec3(0.0f, -1.0f, 0.0f), Vec3(1.0f, 0.0f, 0.0f), Vec3(0.0f, 0.0f, 1.0f));
    const Quat j = glm::quat_cast(frame);
    Vec3 widest(0.0f);
    Watch(150, [&] {
        const Quat relative = glm::inverse(j) * limb.GetTransform().Rotation() * j;
        btVector3 angles;
        btGeneric6DofSpring2Constraint::matrixToEulerXYZ(btMatrix3x3(btQuaternion(relative.x, relative.y, relative.z, relative.w)), angles);
        for (int axis = 0; axis < 3; ++axis) {
            widest[axis] = std::max(widest[axis], std::abs(glm::degrees(angles[axis])));
        }
        const Vec3 top = limb.GetTransform().TransformPoint(Vec3(0.0f, 0.5f, 0.0f));
        EXPECT_LT(glm::length(top - Vec3(0.0f, 4.85f, 0.0f)), 0.03f) << "the limb stays on the shoulder";
    });
    EXPECT_GT(widest.x, 10.0f) << "the kick twisted it";
    EXPECT_LT(widest.x, 20.0f + 2.5f);
    EXPECT_GT(std::max(widest.y, widest.z), 20.0f) << "and swung it";
    EXPECT_LT(widest.y, 30.0f + 2.5f);
    EXPECT_LT(widest.z, 30.0f + 2.5f);
}

TEST_F(JointTest, AngularDriveTurnsTheBodyTowardsItsTargetRotation)
{
    SceneObject& limb = Box("Limb", Vec3(0.0f, 2.0f, 0.0f), Vec3(0.2f, 1.0f, 0.2f), EBody::DYNAMIC);
    auto& body = *limb.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    auto& joint = limb.AddComponent<ConfigurableJoint>();
    joint.SetAnchor(Vec3(0.0f, 0.5f, 0.0f));
    joint.SetAngularMotion(EJointMotion::FREE, EJointMotion::FREE, EJointMotion::FREE);
    joint.SetAngularDrive({40.0f, 2.0f});
    const Quat target = glm::angleAxis(glm::radians(35.0f), glm::normalize(Vec3(0.0f, 0.3f, 1.0f)));
    joint.SetTargetRotation(target);
    RunSteps(250);
    const Quat turned = limb.GetTransform().Rotation(); // the joint frame is the node's own at rest
    EXPECT_LT(glm::degrees(glm::angle(glm::inverse(target) * turned)), 3.0f);

    joint.SetTargetRotation(Quat(1.0f, 0.0f, 0.0f, 0.0f));
    RunSteps(250);
    EXPECT_LT(glm::degrees(glm::angle(limb.GetTransform().Rotation())), 3.0f) << "and back to rest";
}

TEST_F(JointTest, FixedJointHoldsTheRelativePose)
{
    Ground();
    SceneObject& base = Box("Base", Vec3(0.0f, 4.0f, 0.0f), Vec3(1.0f), EBody::DYNAMIC);
    SceneObject& arm = Box("Arm", Vec3(1.0f, 4.5f, 0.0f), Vec3(1.0f, 0.2f, 0.2f), EBody::DYNAMIC);
    arm.GetComponent<Rigidbody>()->SetMass(0.1f);
    arm.AddComponent<FixedJoint>().SetConnectedBody(base.GetComponent<Rigidbody>());
    SceneObject& lamp = Box("Lamp", Vec3(5.0f, 3.0f, 0.0f), Vec3(0.3f), EBody::DYNAMIC);
    lamp.AddComponent<FixedJoint>(); // held to the world where it is
    RunSteps(150);
    const Vec3 armInBase = base.GetTransform().InverseTransformPoint(arm.GetTransform().Position());
    EXPECT_LT(glm::length(armInBase - Vec3(1.0f, 0.5f, 0.0f)), 0.02f);
    EXPECT_LT(base.GetTransform().Position().y, 1.0f) << "the pair fell together";
    EXPECT_LT(glm::length(lamp.GetTransform().Position() - Vec3(5.0f, 3.0f, 0.0f)), 0.02f);
}

TEST_F(JointTest, SolverIterationsReachTheSolverAndFewerLetAChainStretchMore)
{
    EXPECT_EQ(Physics().SolverIterations(), 10) << "Bullet's own default";
    Physics().SetSolverIterations(0);
    EXPECT_EQ(Physics().SolverIterations(), 1) << "at least one pass";
    // A chain of light links held to the world at its top with a heavy weight at the end:
    // the solver's passes are what keep each joint from giving under it.
    const auto chainEndDrop = [this](float x, int iterations) {
        Physics().SetSolverIterations(iterations);
        Rigidbody* above = nullptr;
        SceneObject* end = nullptr;
        for (int i = 0; i < 6; ++i) {
            SceneObject& link = Box("Link", Vec3(x, 10.0f - static_cast<float>(i) * 0.5f, 0.0f), Vec3(0.2f), EBody::DYNAMIC);
            link.GetComponent<Rigidbody>()->SetMass(i == 5 ? 20.0f : 1.0f);
            link.AddComponent<FixedJoint>().SetConnectedBody(above); // none: held to the world
            above = link.GetComponent<Rigidbody>();
            end = &link;
        }
        RunSteps(50);
        return 7.5f - end->GetTransform().Position().y;
    };
    const float tight = chainEndDrop(0.0f, 10);
    const float loose = chainEndDrop(5.0f, 1);
    EXPECT_GT(loose, tight * 2.0f + 0.01f) << "one pass: " << loose << " m, ten: " << tight << " m";
}

TEST_F(JointTest, JointOfADestroyedConnectedBodyStopsActingWithoutCrashing)
{
    SceneObject& base = Box("Base", Vec3(0.0f, 4.0f, 0.0f), Vec3(1.0f), EBody::KINEMATIC);
    SceneObject& arm = Box("Arm", Vec3(1.0f, 4.0f, 0.0f), Vec3(1.0f), EBody::DYNAMIC);
    auto& joint = arm.AddComponent<FixedJoint>();
    joint.SetConnectedBody(base.GetComponent<Rigidbody>());
    RunSteps(10);
    ASSERT_TRUE(joint.IsBuilt());
    EXPECT_NEAR(arm.GetTransform().Position().y, 4.0f, 0.02f);
    GetWorld().Destroy(base);
    RunSteps(30);
    EXPECT_FALSE(joint.IsBuilt());
    EXPECT_LT(arm.GetTransform().Position().y, 3.5f) << "free to fall";
}

} // namespace
} // namespace Quillmont::Engine
