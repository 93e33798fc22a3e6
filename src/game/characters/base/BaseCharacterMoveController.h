#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "game/levels/items/ILevelItemComponent.h"

namespace Quillmont::Engine {
class Rigidbody;
class SceneObject;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

/// A character's movement part. It moves its own node: `SetPosition` places it, the physics
/// step drives the rigid body's velocity with the wanted move vector, and every frame the
/// rotation node turns its forward towards that vector by a bounded straight-line step.
///
/// Content: `body` (the rigid body whose velocity is driven; optional), `rotationTransform`
/// (the node that is turned, often a child; its own node when left out), `rotationSpeed`
/// [45] (how far the end point of the unit forward may move per second; 0 or more). Main thread only.
class BaseCharacterMoveController : public Engine::Component, public ILevelItemComponent {
public:
    void Visit(Engine::Archive& archive) override;

    /// Movement and turning run only while true.
    [[nodiscard]] bool IsActive() const override { return _isActive; }
    /// `Restart(false)`.
    void Initialize() override;
    /// The move vector and the body's velocity become zero, whatever `full` is.
    void Restart(bool full) override;
    /// Stores `value`; `force` also stops the body (velocity and angular velocity zero).
    void SetActive(bool value, bool force) override;

    /// The turning step, while active.
    void Update() override;
    /// The velocity step, while active.
    void FixedUpdate() override;

    /// The velocity step: `MoveByVector(current move vector)`.
    virtual void MoveByVector();
    /// Sets the body's velocity (metres per second) to `vector`.
    virtual void MoveByVector(const Engine::Vec3& vector);
    /// Places the moved node at `node`'s world position, then faces `node`'s forward.
    virtual void SetPosition(const Engine::Transform& node);
    /// Places the moved node at `position` (world metres); the body's velocity and the move
    /// vector become zero.
    virtual void SetPosition(const Engine::Vec3& position);
    /// The rotation node's world rotation becomes `rotation`.
    virtual void SetRotation(const Engine::Quat& rotation);
    /// The rotation node faces `forward` (normalised, kept upright); the zero vector is ignored.
    virtual void SetRotation(const Engine::Vec3& forward);
    /// The turning step: `RotateByVector(current move vector, scaled frame time)`.
    virtual void RotateByVector();
    /// Moves the end point of the rotation node's unit forward towards the end point of
    /// `vector` by at most rotation speed × `deltaTime` along the straight line between them,
    /// and faces the result. Nothing for the exact zero vector, nor when the forward already
    /// equals `vector`. `vector` is not normalised first, so a long vector pulls the same way
    /// but is never reached.
    virtual void RotateByVector(const Engine::Vec3& vector, float deltaTime);

    /// The body the velocity step drives, or nullptr.
    [[nodiscard]] Engine::Rigidbody* GetRigidbody() const;
    /// The node that is turned (its own node when none is set).
    [[nodiscard]] Engine::Transform& GetRotationTransform() const;
    [[nodiscard]] float GetRotationSpeed() const { return _rotationSpeed; }
    /// The wanted velocity, also the direction to face.
    [[nodiscard]] const Engine::Vec3& GetCurrentMoveVector() const { return _currentMoveVector; }
    void SetCurrentMoveVector(const Engine::Vec3& value) { _currentMoveVector = value; }

private:
    void StopBody(bool angularToo) const;

    Engine::Ref<Engine::Rigidbody> _body;
    Engine::Ref<Engine::SceneObject> _rotationTransform;
    float _rotationSpeed = 45.0f;
    Engine::Vec3 _currentMoveVector{0.0f};
    bool _isActive = false;
};

} // namespace Quillmont::PulpBlitz::Game
