#pragma once

#include "engine/physics/EJointMotion.h"
#include "engine/physics/Joint.h"
#include "engine/physics/JointLimits.h"

namespace Quillmont::Engine {

/// A ragdoll joint: the anchor points stay together, and each rotation axis of the joint frame
/// is locked, limited or free — twist about `Axis` (X) between `TwistLimits`, swing about the
/// Y axis within ±`Swing1Limit` and about Z within ±`Swing2Limit` degrees. An angular drive
/// (spring and damper) turns the body towards `TargetRotation`, which is how a puppet layer
/// makes bodies follow an animation.
class ConfigurableJoint : public Joint {
public:
    /// Twist about X, swing about Y, swing about Z (defaults LIMITED).
    [[nodiscard]] EJointMotion AngularXMotion() const { return _motion[0]; }
    [[nodiscard]] EJointMotion AngularYMotion() const { return _motion[1]; }
    [[nodiscard]] EJointMotion AngularZMotion() const { return _motion[2]; }
    void SetAngularMotion(EJointMotion x, EJointMotion y, EJointMotion z);

    /// Degrees of twist about +X, within [-180, 180] (default -20..20).
    [[nodiscard]] const JointLimits& TwistLimits() const { return _twist; }
    void SetTwistLimits(const JointLimits& limits);
    /// Degrees each way about Y, within [0, 89] (default 30).
    [[nodiscard]] float Swing1Limit() const { return _swing1; }
    void SetSwing1Limit(float degrees);
    /// Degrees each way about Z, within [0, 180] (default 30).
    [[nodiscard]] float Swing2Limit() const { return _swing2; }
    void SetSwing2Limit(float degrees);

    /// The drive on all three rotation axes (default none).
    [[nodiscard]] const JointDrive& AngularDrive() const { return _drive; }
    void SetAngularDrive(const JointDrive& drive);
    /// Rotation of this body's joint frame relative to the connected one the drive turns
    /// towards; identity is the rest pose. Cheap to set every step.
    [[nodiscard]] const Quat& TargetRotation() const { return _target; }
    void SetTargetRotation(const Quat& rotation);

    void Visit(Archive& archive) override;

protected:
    [[nodiscard]] std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& connected, btRigidBody& self,
        const btTransform& frameInConnected, const btTransform& frameInSelf) const override;
    void ApplySettings(btTypedConstraint& constraint) const override;

private:
    EJointMotion _motion[3] = {EJointMotion::LIMITED, EJointMotion::LIMITED, EJointMotion::LIMITED};
    JointLimits _twist{-20.0f, 20.0f};
    float _swing1 = 30.0f;
    float _swing2 = 30.0f;
    JointDrive _drive;
    Quat _target{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Quillmont::Engine
