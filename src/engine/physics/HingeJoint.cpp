#include "engine/physics/HingeJoint.h"

#include "engine/asset/Archive.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <utility>

namespace Quillmont::Engine {

namespace {
// Bullet hinges turn about the frame's Z axis; ours about the joint frame's X axis. This turns
// a joint frame into a hinge frame: X <- Y, Y <- Z, Z <- X.
const btTransform& JointToHinge()
{
    static const btTransform swap(btMatrix3x3(0, 0, 1, 1, 0, 0, 0, 1, 0));
    return swap;
}
} // namespace

void HingeJoint::SetUseLimits(bool value)
{
    _useLimits = value;
    SettingsChanged();
}

void HingeJoint::SetLimits(const JointLimits& limits)
{
    _limits.min = std::clamp(std::min(limits.min, limits.max), -180.0f, 180.0f);
    _limits.max = std::clamp(std::max(limits.min, limits.max), -180.0f, 180.0f);
    SettingsChanged();
}

float HingeJoint::Angle() const
{
    auto* hinge = static_cast<btHingeConstraint*>(Constraint());
    // Bullet measures the connected side turning against this one: the opposite sign.
    return hinge != nullptr ? -glm::degrees(hinge->getHingeAngle()) : 0.0f;
}

void HingeJoint::Visit(Archive& archive)
{
    Joint::Visit(archive);
    bool useLimits = _useLimits;
    JointLimits limits = _limits;
    archive.Field("useLimits", useLimits);
    archive.Field("limits", limits);
    if (archive.IsReading()) {
        _useLimits = useLimits;
        SetLimits(limits);
    }
}

std::unique_ptr<btTypedConstraint> HingeJoint::CreateConstraint(btRigidBody& connected, btRigidBody& self,
    const btTransform& frameInConnected, const btTransform& frameInSelf) const
{
    return std::make_unique<btHingeConstraint>(connected, self, frameInConnected * JointToHinge(), frameInSelf * JointToHinge(), false);
}

void HingeJoint::ApplySettings(btTypedConstraint& constraint) const
{
    auto& hinge = static_cast<btHingeConstraint&>(constraint);
    if (_useLimits) {
        hinge.setLimit(glm::radians(-_limits.max), glm::radians(-_limits.min));
    } else {
        // A lower bound above the upper one leaves the hinge free.
        hinge.setLimit(1.0f, -1.0f);
    }
}

} // namespace Quillmont::Engine
