#pragma once

#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "game/weapons/items/IInteractiveItem.h"

#include <vector>

namespace Quillmont::Engine {
class Collider;
class SceneObject;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

/// The common part of a stage's interactive objects. Restarting shows the item but does not
/// switch it on: its stage's list does that.
///
/// Content: `sceneObject` (what is shown and hidden; its own object when left out),
/// `rigidbody` (optional), `colliders` (switched together by `SetCollidersState`). Main
/// thread only.
class BaseInteractiveItem : public Engine::Component, public virtual IInteractiveItem {
public:
    void Visit(Engine::Archive& archive) override;

    [[nodiscard]] bool IsActive() const override { return _isActive; }
    /// Drops the subscribers of `onActive`, then `Restart(false)`.
    void Initialize() override;
    /// Shows the item.
    void Restart(bool full) override;
    /// Stores the value and raises `onActive`.
    void SetActive(bool value, bool force) override;
    /// Shows or hides the item's object.
    void SetVisible(bool value) override;
    /// True: the body falls and tumbles freely; false: kinematic, without gravity, every axis
    /// frozen.
    void SetInteractive(bool value) override;
    /// Enables or disables every listed collider.
    virtual void SetCollidersState(bool value);

    /// The object shown and hidden.
    [[nodiscard]] Engine::SceneObject& GetHostObject() const;
    [[nodiscard]] Engine::Rigidbody* GetRigidbody() const { return _rigidbody.Get(); }

private:
    Engine::Ref<Engine::SceneObject> _sceneObject;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    std::vector<Engine::Ref<Engine::Collider>> _colliders;
    bool _isActive = false;
};

} // namespace Quillmont::PulpBlitz::Game
