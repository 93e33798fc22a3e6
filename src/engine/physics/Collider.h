#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <memory>

class btCollisionShape;
class btTransform;

namespace Quillmont::Engine {

class PhysicsWorld;
class Rigidbody;
namespace PhysicsInternal {
struct ColliderState;
}

/// Base of the collider components: a shape in its object's local space that moves with the
/// nearest `Rigidbody` on its object or an ancestor, and stays static where there is none.
/// Solid colliders block and push; triggers only report overlaps and are never seen by
/// queries. A collider is simulated while it is enabled and its object active; changes to
/// its fields take effect at the next physics step or query.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// A trigger reports `OnTriggerEnter`/`OnTriggerExit` and never touches anything.
    [[nodiscard]] bool IsTrigger() const { return _isTrigger; }
    /// Takes effect at the next step. Overlaps with trigger volumes carry on through the
    /// switch; a solid contact that becomes a trigger overlap is a trigger enter.
    void SetIsTrigger(bool value);

    /// Centre of the shape in the object's local space (scaled with the object).
    [[nodiscard]] const Vec3& Center() const { return _center; }
    void SetCenter(const Vec3& value);

    /// The body this collider moves with: the nearest simulated `Rigidbody` on its object or
    /// an ancestor; nullptr for a static collider. Valid for the current call only.
    [[nodiscard]] Rigidbody* AttachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    void Visit(Archive& archive) override;

protected:
    /// The Bullet shape for the object's lossy `scale`, or nullptr (after a log line) when the
    /// fields give no usable shape. Sizes must come out positive and finite.
    [[nodiscard]] virtual std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale) const = 0;
    /// Subclasses call this when a field the shape depends on changes.
    void MarkShapeDirty();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    [[nodiscard]] Rigidbody* FindBody() const;
    [[nodiscard]] Rigidbody* PlacedBody() const;
    /// Puts the shape where it belongs now (body child, trigger on a body, static object).
    void Place(PhysicsWorld& world);
    /// Takes the shape out of the simulation.
    void Unplace(PhysicsWorld& world);
    /// Follows moves of the node made since the last step; queues a new placement when the
    /// layer, scale or owning body changed.
    void SyncPose(PhysicsWorld& world);
    /// Records the node's stamp after the body it rides on was written back.
    void AcceptPose();
    void MoveTriggerWithBody(const btTransform& bodyNodePose);
    [[nodiscard]] btTransform OffsetFrom(const Rigidbody& body) const;
    [[nodiscard]] btTransform StaticPose() const;

    std::unique_ptr<PhysicsInternal::ColliderState> _state;
    Vec3 _center{0.0f};
    bool _isTrigger = false;
};

} // namespace Quillmont::Engine
