#pragma once

#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "engine/physics/EForceMode.h"
#include "engine/scene/Component.h"
#include "game/characters/ragdoll/RagdollBodyItem.h"
#include "game/levels/items/ILevelItemComponent.h"

namespace Quillmont::Engine {
class Collider;
class Rigidbody;
class SceneObject;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

/// Switches a character between its own collider and body and a simple ragdoll. While
/// inactive the ragdoll's bones follow the animation and the character's own collider is
/// solid; while active the bones are physical, the own collider becomes a trigger (it still
/// detects, it no longer props the body up) and the own body follows gravity.
///
/// Content: `sceneObject` (its own when left out), `collider` (the character's own),
/// `body` (the character's own), `bodyItem` (`RagdollBodyItem`); each optional.
/// Main thread only.
class RagdollBodyController : public Engine::Component, public ILevelItemComponent {
public:
    void Visit(Engine::Archive& archive) override;

    [[nodiscard]] bool IsActive() const override { return _isActive; }
    /// Initialises the skeleton, then `Restart(false)`.
    void Initialize() override;
    /// Puts the node back at its parent's origin, unturned, and stops the own body; a full
    /// restart also restarts the skeleton.
    void Restart(bool full) override;
    /// Ragdoll on (true) or off (false).
    void SetActive(bool value, bool force) override;
    /// Pushes the own body, and every bone too when `fullBody`.
    void AddForce(const Engine::Vec3& force, Engine::EForceMode mode, bool fullBody);

    [[nodiscard]] Engine::SceneObject& GetHostObject() const;
    [[nodiscard]] Engine::Collider* GetCollider() const;
    [[nodiscard]] Engine::Rigidbody* GetBody() const;
    [[nodiscard]] RagdollBodyItem* GetBodyItem() const { return _bodyItem.Get(); }

private:
    Engine::Ref<Engine::SceneObject> _sceneObject;
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<Engine::Rigidbody> _body;
    Engine::Ref<RagdollBodyItem> _bodyItem;
    bool _isActive = false;
};

} // namespace Quillmont::PulpBlitz::Game
