#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "engine/physics/EForceMode.h"
#include "engine/scene/Component.h"
#include "game/levels/items/ILevelItemComponent.h"

namespace Quillmont::Engine {
class Collider;
class Joint;
class Rigidbody;
class SceneObject;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

/// One bone of a simple ragdoll: a collider and a rigid body jointed to its parent bone. While
/// inactive the bone follows its animation (kinematic, no gravity, its collider a trigger);
/// while active it is a physical body (dynamic, gravity, solid collider).
///
/// Content: `sceneObject` (its own when left out), `collider`, `body`, `characterJoint`
/// (the joint to the parent bone; kept for the content, the logic never moves it); each
/// optional. Main thread only.
class RagdollBodyPartItem : public Engine::Component, public ILevelItemComponent {
public:
    void Visit(Engine::Archive& archive) override;

    [[nodiscard]] bool IsActive() const override { return _isActive; }
    /// `Restart(false)`.
    void Initialize() override;
    /// Stops the body.
    void Restart(bool full) override;
    /// Physical (true) or animated (false); the body comes to rest either way.
    void SetActive(bool value, bool force) override;

    void AddForce(const Engine::Vec3& force, Engine::EForceMode mode);
    void AddForceAtPosition(const Engine::Vec3& force, const Engine::Vec3& position, Engine::EForceMode mode);
    void AddExplosionForce(float force, const Engine::Vec3& position, float radius, float upwards, Engine::EForceMode mode);

    [[nodiscard]] Engine::SceneObject& GetHostObject() const;
    [[nodiscard]] Engine::Collider* GetCollider() const;
    [[nodiscard]] Engine::Rigidbody* GetBody() const;
    [[nodiscard]] Engine::Joint* GetCharacterJoint() const;

private:
    Engine::Ref<Engine::SceneObject> _sceneObject;
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<Engine::Rigidbody> _body;
    Engine::Ref<Engine::Joint> _characterJoint;
    bool _isActive = false;
};

} // namespace Quillmont::PulpBlitz::Game
