#pragma once

#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/scene/Component.h"
#include "game/characters/base/ICharacterController.h"

namespace Quillmont::Engine {
class SceneObject;
}

namespace Quillmont::PulpBlitz::Game {

class BaseCharacterAnimatorController;
class BaseCharacterMoveController;
class CharacterHealthController;

/// The common controller every character is built on. It owns three optional parts, the
/// movement, animation and health parts, and drives their life cycle in a fixed order; an
/// absent part is skipped in every step. Death comes from the health part (once per life):
/// the animation and movement parts are switched off and `onDead` is raised with the
/// character; the controller itself stays active until its owner switches it off.
///
/// Content: `sceneObject` (the object shown and hidden; its own when left out),
/// `rootTransform` (the character's root node; its own when left out), `moveController`,
/// `animatorController`, `healthController`, `characterType`, `characterItem`.
/// Main thread only.
class BaseCharacterController : public Engine::Component, public virtual ICharacterController {
public:
    void Visit(Engine::Archive& archive) override;

    // Life cycle.
    /// Set only by `Restart` (false) and `SetActive`.
    [[nodiscard]] bool IsActive() const override { return _isActive; }
    /// `InitializeCallbacks`, then the animation, movement and health parts (the controller
    /// listens to the health part's death exactly once), then `Restart(false)`.
    void Initialize() override;
    /// Drops every subscriber of `onDead` and `onReborn`.
    virtual void InitializeCallbacks();
    /// Inactive and shown; `full` also restarts the health, animation and movement parts.
    void Restart(bool full) override;
    /// Switching on shows the character first; then the health, animation and movement parts
    /// get the same switch; last `IsActive` takes `value`.
    void SetActive(bool value, bool force) override;
    /// Shows or hides the host object.
    void SetVisible(bool value) override;

    // Health.
    [[nodiscard]] bool IsAlive() const override;
    /// Forwards to the health part, sign and all (a negative value heals).
    void AddDamage(float value) override;
    [[nodiscard]] float GetHealth() const override;
    [[nodiscard]] float GetMaxHealth() const override;
    /// `Restart(true)`, then `OnReborn`.
    void Reborn() override;

    // Identity and parts.
    [[nodiscard]] ECharacterType CharacterType() const override { return _characterType; }
    [[nodiscard]] ECharacterId CharacterId() const override { return _characterItem; }
    /// The movement part's node; the controller's own node without a movement part.
    [[nodiscard]] Engine::Transform& GetMoveTransform() const override;
    /// The movement part's body, or nullptr.
    [[nodiscard]] Engine::Rigidbody* GetMoveRigidbody() const override;
    /// The object `SetVisible` shows and hides.
    [[nodiscard]] Engine::SceneObject& GetHostObject() const;
    /// The character's root node.
    [[nodiscard]] Engine::Transform& GetRootTransform() const;
    [[nodiscard]] virtual CharacterHealthController* GetHealthController() const;
    [[nodiscard]] BaseCharacterMoveController* GetMoveController() const;
    [[nodiscard]] BaseCharacterAnimatorController* GetAnimatorController() const;

protected:
    BaseCharacterController() = default;
    BaseCharacterController(ECharacterType characterType, ECharacterId characterItem)
        : _characterType(characterType)
        , _characterItem(characterItem)
    {
    }

    virtual void InitializeHealth();
    virtual void RestartHealth(bool full);
    virtual void SetActiveHealth(bool value, bool force);
    /// Subscribed to the health part's `onDead`.
    virtual void OnDead(IDamageableItem& damageableItem);
    /// Raises `onReborn` with the character.
    virtual void OnReborn();

    virtual void InitializeAnimator();
    virtual void RestartAnimations(bool full);
    virtual void SetActiveAnimations(bool value, bool force);

    virtual void InitializeMoving();
    virtual void RestartMoving(bool full);
    virtual void SetActiveMoving(bool value, bool force);

private:
    Engine::Ref<Engine::SceneObject> _sceneObject;
    Engine::Ref<Engine::SceneObject> _rootTransform;
    Engine::Ref<BaseCharacterMoveController> _moveController;
    Engine::Ref<BaseCharacterAnimatorController> _animatorController;
    Engine::Ref<CharacterHealthController> _healthController;
    ECharacterType _characterType = ECharacterType::NONE;
    ECharacterId _characterItem = ECharacterId::NONE;
    bool _isActive = false;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
