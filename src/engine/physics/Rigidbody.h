#pragma once

#include "engine/math/Math.h"
#include "engine/physics/EForceMode.h"
#include "engine/physics/ERigidbodyConstraints.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>

class btTransform;

namespace Quillmont::Engine {

class Collider;
class PhysicsWorld;
namespace PhysicsInternal {
struct BodyState;
}

/// Puts its object under the physics simulation. The colliders on this object and on
/// descendants without a body of their own form its shape. A dynamic body is moved by the
/// simulation and written back to the node after each step; a kinematic body follows its node
/// (moved by the game) and pushes dynamic bodies out of its way. Setting the node's world pose
/// teleports the body at the next step and keeps its velocity. Main thread only.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    /// Kilograms, > 0 (default 1).
    [[nodiscard]] float Mass() const { return _mass; }
    void SetMass(float kilograms);
    /// Linear drag per second, >= 0 (default 0): velocity shrinks by 1 / (1 + drag * step).
    [[nodiscard]] float Drag() const { return _drag; }
    void SetDrag(float value);
    /// Angular drag per second, >= 0 (default 0.05), applied like `Drag`.
    [[nodiscard]] float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float value);
    /// Whether the world's gravity pulls this body (default true).
    [[nodiscard]] bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool value);
    /// A kinematic body ignores forces and follows its node. Turning it dynamic keeps the
    /// pose and starts it at rest.
    [[nodiscard]] bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool value);
    /// World axes the simulation may not move or turn the body along (default NONE).
    [[nodiscard]] ERigidbodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(ERigidbodyConstraints value);
    /// Bodies that share a non-zero group never touch each other, whatever their layers (the
    /// parts of one ragdoll). Default 0: no group. Takes effect at the next step.
    [[nodiscard]] std::uint32_t CollisionGroup() const { return _collisionGroup; }
    void SetCollisionGroup(std::uint32_t group);

    /// Metres per second of the centre of mass.
    [[nodiscard]] Vec3 Velocity() const;
    /// Wakes the body; ignored for a kinematic body and for non-finite values.
    void SetVelocity(const Vec3& metresPerSecond);
    /// Radians per second, world axes.
    [[nodiscard]] Vec3 AngularVelocity() const;
    /// Wakes the body; ignored for a kinematic body and for non-finite values.
    void SetAngularVelocity(const Vec3& radiansPerSecond);

    /// A sleeping body is left out of the simulation until something wakes it (a force, a
    /// velocity write, a joint, a moving body touching it). It still reports contacts and
    /// triggers it is already in.
    [[nodiscard]] bool IsSleeping() const;
    void Sleep();
    void WakeUp();
    /// Speeds (metres and radians per second) below which the body counts as resting and,
    /// after `SleepDelay()` of rest with the bodies it touches or is jointed to, falls asleep.
    /// Default 0.15 and 0.2; jointed bodies that jitter a little at rest want higher ones.
    void SetSleepThresholds(float linear, float angular);
    /// Seconds of rest after which the body may fall asleep (with everything it touches or is
    /// jointed to at rest too), `MAX_SLEEP_DELAY` by default. Shorter delays suit bodies
    /// whose settling nobody watches, like a ragdoll lying still; values are kept within
    /// (0, `MAX_SLEEP_DELAY`], non-finite ones refused.
    void SetSleepDelay(float seconds);
    [[nodiscard]] float SleepDelay() const { return _sleepDelay; }
    /// The longest and default rest before sleep, seconds.
    static constexpr float MAX_SLEEP_DELAY = 2.0f;
    /// The next move of a kinematic body's node is a jump, not a motion: the body gets no
    /// velocity from it and pushes nothing along the way. Ignored for a dynamic body, whose
    /// node moves are always jumps.
    void JumpKinematicOnNextMove();

    /// Pushes the body at its centre of mass at the next step (see `EForceMode`). Wakes it;
    /// ignored for a kinematic body and for non-finite values.
    void AddForce(const Vec3& force, EForceMode mode = EForceMode::FORCE);
    /// As `AddForce`, applied at the world point `position`, which also turns the body.
    void AddForceAtPosition(const Vec3& force, const Vec3& position, EForceMode mode = EForceMode::FORCE);
    /// Pushes the body away from `centre`: along centre -> centre of mass, with magnitude
    /// force * (1 - distance / radius), nothing at or beyond `radius`, full force whatever the
    /// distance when radius <= 0. `upwards` moves the apparent centre down by that many metres,
    /// which lifts what it pushes. The default mode is a force over one step, not an impulse.
    void AddExplosionForce(float force, const Vec3& centre, float radius, float upwards = 0.0f,
        EForceMode mode = EForceMode::FORCE);

    /// World position of the centre of mass (the node's position until the body is simulated).
    [[nodiscard]] Vec3 WorldCenterOfMass() const;

    void OnEnable() override;
    void OnDisable() override;
    void Visit(Archive& archive) override;

private:
    friend class PhysicsWorld;
    friend class Collider;
    friend class Joint;

    [[nodiscard]] bool IsSimulated() const;
    void CreateState(PhysicsWorld& world);
    /// Rebuilds mass, inertia and the centre of mass from the compound's children.
    void RebuildMass(PhysicsWorld& world);
    void ApplyMassProperties();
    void ApplyFactors();
    void ApplyGravity(const Vec3& gravity);
    /// Before the step: teleports or moves the body when game code moved its node, applies
    /// queued forces and drag, moves its triggers along.
    void PreStep(PhysicsWorld& world, float step);
    /// After the step: writes the pose of an awake dynamic body to its node.
    void WriteBack();
    /// Re-adds the Bullet body, so the broadphase sees new flags or a new layer.
    void Readd(PhysicsWorld& world);
    void AddImpulses(const Vec3& linear, const Vec3& angular, bool asForce);
    [[nodiscard]] btTransform NodePose() const;

    std::unique_ptr<PhysicsInternal::BodyState> _state;
    Vec3 _velocity{0.0f};
    Vec3 _angularVelocity{0.0f};
    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    ERigidbodyConstraints _constraints = ERigidbodyConstraints::NONE;
    std::uint32_t _collisionGroup = 0;
    /// Negative: the physics layer's defaults.
    float _linearSleepSpeed = -1.0f;
    float _angularSleepSpeed = -1.0f;
    float _sleepDelay = MAX_SLEEP_DELAY;
};

} // namespace Quillmont::Engine
