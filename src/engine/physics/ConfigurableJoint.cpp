/*
 * Keeps a ragdoll joint's settings and turns them into a Bullet six-degree-of-freedom constraint.
 * The setters clean their input, store it and call SettingsChanged, which runs ApplySettings on a
 * constraint that is already built. ApplySettings rewrites the limits and the drive in full each
 * time, so the order of the setter calls doesn't matter. Stored angles are in degrees and become
 * radians only there.
 */
#include "engine/physics/ConfigurableJoint.h"

#include "engine/asset/Archive.h"
#include "engine/physics/internal/BulletMath.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace Quillmont::Engine {

namespace {

// Infinities and NaN take the fallback; NaN has to be caught first because the comparisons inside
// std::clamp are false for it. The fallback is returned unclamped, so pass one that lies in range.
float Clean(float value, float low, float high, float fallback)
{
    return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}

} // namespace

void ConfigurableJoint::SetAngularMotion(EJointMotion x, EJointMotion y, EJointMotion z)
{
    _motion[0] = x;
    _motion[1] = y;
    _motion[2] = z;
    SettingsChanged();
}

void ConfigurableJoint::SetTwistLimits(const JointLimits& limits)
{
    // Cleaned before sorting, so the stored pair is ordered and in range: min 200 and max -30
    // become {-30, 180}.
    const float a = Clean(limits.min, -180.0f, 180.0f, 0.0f);
    const float b = Clean(limits.max, -180.0f, 180.0f, 0.0f);
    _twist = {std::min(a, b), std::max(a, b)};
    SettingsChanged();
}

void ConfigurableJoint::SetSwing1Limit(float degrees)
{
    // The middle angle of an XYZ decomposition must stay short of 90 degrees.
    _swing1 = Clean(degrees, 0.0f, 89.0f, 0.0f);
    SettingsChanged();
}

void ConfigurableJoint::SetSwing2Limit(float degrees)
{
    _swing2 = Clean(degrees, 0.0f, 180.0f, 0.0f);
    SettingsChanged();
}

void ConfigurableJoint::SetAngularDrive(const JointDrive& drive)
{
    _drive = {Clean(drive.spring, 0.0f, 1e9f, 0.0f), Clean(drive.damper, 0.0f, 1e9f, 0.0f)};
    SettingsChanged();
}

void ConfigurableJoint::SetTargetRotation(const Quat& rotation)
{
    // A quaternion of almost no length has no direction to normalize, so the previous target
    // stays.
    if (!PhysicsInternal::IsFinite(rotation) || glm::length(rotation) < 1e-6f) {
        return;
    }
    _target = glm::normalize(rotation);
    SettingsChanged();
}

void ConfigurableJoint::Visit(Archive& archive)
{
    Joint::Visit(archive);
    archive.Field("angularXMotion", _motion[0]);
    archive.Field("angularYMotion", _motion[1]);
    archive.Field("angularZMotion", _motion[2]);
    JointLimits twist = _twist;
    float swing1 = _swing1;
    float swing2 = _swing2;
    JointDrive drive = _drive;
    archive.Field("twistLimits", twist);
    archive.Field("swing1Limit", swing1);
    archive.Field("swing2Limit", swing2);
    archive.Field("angularDrive", drive);
    archive.Field("targetRotation", _target);
    // The local copies let values read from the archive pass through the same cleaning as values
    // set by code.
    if (archive.IsReading()) {
        SetTwistLimits(twist);
        SetSwing1Limit(swing1);
        SetSwing2Limit(swing2);
        SetAngularDrive(drive);
    }
}

std::unique_ptr<btTypedConstraint> ConfigurableJoint::CreateConstraint(btRigidBody& connected, btRigidBody& self,
    const btTransform& frameInConnected, const btTransform& frameInSelf) const
{
    // RO_XYZ must match the XYZ decomposition used for the drive target in ApplySettings, and it
    // makes Y the middle angle.
    return std::make_unique<btGeneric6DofSpring2Constraint>(connected, self, frameInConnected, frameInSelf, RO_XYZ);
}

void ConfigurableJoint::ApplySettings(btTypedConstraint& constraint) const
{
    // The cast relies on CreateConstraint building exactly this type.
    auto& joint = static_cast<btGeneric6DofSpring2Constraint&>(constraint);
    // Equal linear bounds of zero lock translation, which keeps the two anchor points together.
    joint.setLinearLowerLimit(btVector3(0, 0, 0));
    joint.setLinearUpperLimit(btVector3(0, 0, 0));

    const float low[3] = {_twist.min, -_swing1, -_swing2};
    const float high[3] = {_twist.max, _swing1, _swing2};
    btVector3 lower;
    btVector3 upper;
    for (int axis = 0; axis < 3; ++axis) {
        switch (_motion[axis]) {
        case EJointMotion::LOCKED:
            lower[axis] = upper[axis] = 0.0f;
            break;
        case EJointMotion::LIMITED:
            lower[axis] = glm::radians(low[axis]);
            upper[axis] = glm::radians(high[axis]);
            break;
        case EJointMotion::FREE:
            // A lower bound above the upper one leaves the axis free.
            lower[axis] = 1.0f;
            upper[axis] = -1.0f;
            break;
        }
    }
    joint.setAngularLowerLimit(lower);
    joint.setAngularUpperLimit(upper);

    // The drive's target in the constraint's own angles: the XYZ decomposition of the
    // relative rotation it measures.
    btVector3 target;
    // Gives radians, the unit the angular equilibrium points use.
    btGeneric6DofSpring2Constraint::matrixToEulerXYZ(btMatrix3x3(PhysicsInternal::ToBt(_target)), target);
    // A damper alone also counts as a drive: it resists motion with zero stiffness.
    const bool driven = _drive.spring > 0.0f || _drive.damper > 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // Bullet numbers the translations 0 to 2 and the rotations 3 to 5.
        const int dof = 3 + axis;
        joint.enableSpring(dof, driven);
        joint.setStiffness(dof, _drive.spring);
        joint.setDamping(dof, _drive.damper);
        joint.setEquilibriumPoint(dof, target[axis]);
    }
}

} // namespace Quillmont::Engine
