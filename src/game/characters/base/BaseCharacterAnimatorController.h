#pragma once

#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/scene/Component.h"
#include "game/levels/items/ILevelItemComponent.h"

#include <string>

namespace Quillmont::Engine {
class Rigidbody;
}

namespace Quillmont::Tools {
class AnimatorCallbacksInvoker;
}

namespace Quillmont::PulpBlitz::Game {

/// A character's animation part: keeps the state machine's bool "move" in step with the
/// body's velocity every frame, and hears the text events placed in the character's clips.
///
/// Content: `animator` (the state machine; optional), `animatorCallbacksInvoker` (the
/// relay of clip events; optional), `body` (whose velocity drives "move"; optional).
/// Main thread only.
class BaseCharacterAnimatorController : public Engine::Component, public ILevelItemComponent {
public:
    /// Id of the bool "move".
    static constexpr int MoveId = Engine::Animator::Hash("move");

    void Visit(Engine::Archive& archive) override;

    /// The last value given to `SetActive`; the "move" flag follows the body either way.
    [[nodiscard]] bool IsActive() const override { return _isActive; }
    /// `Restart(false)`.
    void Initialize() override;
    /// Clears "move" when the state machine can take it (see `CanSetParameters`).
    void Restart(bool full) override;
    /// Stores `value` only.
    void SetActive(bool value, bool force) override;

    /// Listens to the clip-event relay, when there is one.
    void Start() override;
    /// The velocity step, whatever `IsActive` is.
    void Update() override;
    void OnDestroy() override;

    /// The velocity step: `SetMoveVelocity(body velocity)`; nothing without a body.
    virtual void SetMoveVelocity();
    /// "move" becomes true for a non-zero `velocity` and false for zero.
    virtual void SetMoveVelocity(const Engine::Vec3& velocity);
    /// A text event of the character's clips; nothing here, characters react to the names
    /// they know.
    virtual void OnAnimatorStringCallback(const std::string& data);

    /// The state machine, or nullptr.
    [[nodiscard]] Engine::Animator* GetAnimator() const { return _animator.Get(); }
    [[nodiscard]] Engine::Rigidbody* GetBody() const;

protected:
    /// The state machine exists, its object is active in the hierarchy and it is enabled, so a
    /// parameter write is taken instead of dropped with a warning.
    [[nodiscard]] bool CanSetParameters() const;
    /// Sets the bool `id` when the state machine can take it.
    void SetBool(int id, bool value) const;

private:
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Tools::AnimatorCallbacksInvoker> _animatorCallbacksInvoker;
    Engine::Ref<Engine::Rigidbody> _body;
    bool _isActive = false;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
