#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

#include <memory>

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace Quillmont::Engine {

class PhysicsWorld;
class Rigidbody;

/// Base of the joint components: ties the `Rigidbody` on this object to a connected body (or
/// to its place in the world when there is none). The joint frame sits at `Anchor` with its
/// X axis along `Axis` and its Y axis towards `SecondaryAxis`, in this object's local space;
/// the connected side's frame is taken from the pose when the joint is first built, so the
/// bodies keep their relative pose as the rest pose. Built at the next physics step once both
/// bodies are simulated; rebuilt after a change of body, anchor or axes.
class Joint : public Component {
public:
    Joint();
    ~Joint() override;

    /// The other body, or nullptr to hold this body to the world.
    [[nodiscard]] Rigidbody* ConnectedBody() const;
    void SetConnectedBody(Rigidbody* body);
    /// Joint position in this object's local space (default origin).
    [[nodiscard]] const Vec3& Anchor() const { return _anchor; }
    void SetAnchor(const Vec3& localPoint);
    /// Primary (twist, hinge) axis in this object's local space (default +X).
    [[nodiscard]] const Vec3& Axis() const { return _axis; }
    void SetAxis(const Vec3& localAxis);
    /// Secondary axis in this object's local space (default +Y); made perpendicular to `Axis`.
    [[nodiscard]] const Vec3& SecondaryAxis() const { return _secondaryAxis; }
    void SetSecondaryAxis(const Vec3& localAxis);
    /// Whether the two bodies still collide with each other (default false).
    [[nodiscard]] bool EnableCollision() const { return _enableCollision; }
    void SetEnableCollision(bool value);

    /// True while the joint acts in the simulation.
    [[nodiscard]] bool IsBuilt() const { return _constraint != nullptr; }
    /// Whether the solver works on the joint (default true). Switched off, the joint stays
    /// built with its rest pose but holds nothing and costs nothing, e.g. between two bodies
    /// that are placed by game code anyway; switched back on it wakes its bodies.
    [[nodiscard]] bool IsSolved() const { return _solved; }
    void SetSolved(bool value);

    void OnEnable() override;
    void OnDisable() override;
    void Visit(Archive& archive) override;

protected:
    /// The Bullet constraint between `connected` (body A) and this object's body (body B);
    /// the frames are in each Bullet body's frame.
    [[nodiscard]] virtual std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& connected, btRigidBody& self,
        const btTransform& frameInConnected, const btTransform& frameInSelf) const = 0;
    /// Pushes limits, drives and the like into a built constraint.
    virtual void ApplySettings(btTypedConstraint& /*constraint*/) const {}
    /// Subclasses call this after changing a setting; applied at once when built.
    void SettingsChanged();
    [[nodiscard]] btTypedConstraint* Constraint() const { return _constraint.get(); }

private:
    friend class PhysicsWorld;

    void Build(PhysicsWorld& world);
    void DestroyConstraint(PhysicsWorld& world);
    [[nodiscard]] bool Uses(ObjectId body) const;
    /// Starts over from the current pose the next time the joint is built.
    void Reconfigure();

    std::unique_ptr<btTypedConstraint> _constraint;
    std::unique_ptr<btTransform> _connectedFrame;
    Ref<Rigidbody> _connected;
    ObjectId _builtSelf;
    ObjectId _builtConnected;
    Vec3 _anchor{0.0f};
    Vec3 _axis{1.0f, 0.0f, 0.0f};
    Vec3 _secondaryAxis{0.0f, 1.0f, 0.0f};
    bool _enableCollision = false;
    bool _solved = true;
    bool _registered = false;
    bool _warned = false;
};

} // namespace Quillmont::Engine
