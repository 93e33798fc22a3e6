#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/JointLimits.h"

namespace Quillmont::Engine {

/// Lets this body turn about `Axis` only, relative to the connected body (or the world),
/// optionally between `Limits`.
class HingeJoint : public Joint {
public:
    /// Whether `Limits` applies (default false: turns freely).
    [[nodiscard]] bool UseLimits() const { return _useLimits; }
    void SetUseLimits(bool value);
    /// Degrees of this body's turn about +Axis (right-handed) relative to the rest pose.
    [[nodiscard]] const JointLimits& Limits() const { return _limits; }
    /// Clamped to [-180, 180] and ordered.
    void SetLimits(const JointLimits& limits);
    /// The current turn in degrees, as the limits measure it; 0 while not built.
    [[nodiscard]] float Angle() const;

    void Visit(Archive& archive) override;

protected:
    [[nodiscard]] std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& connected, btRigidBody& self,
        const btTransform& frameInConnected, const btTransform& frameInSelf) const override;
    void ApplySettings(btTypedConstraint& constraint) const override;

private:
    JointLimits _limits;
    bool _useLimits = false;
};

} // namespace Quillmont::Engine
