#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/scene/Component.h"
#include "game/levels/items/ILevelItemComponent.h"

#include <string>

namespace Quillmont::Engine {
class Animator;
}
namespace Quillmont::Tools {
class AnimatorCallbacksInvoker;
}

namespace Quillmont::PulpBlitz::Game {

/// A gun's throw animation: the trigger "attack" starts a throw, whose clip sends the text
/// events "attack" (release the bullet) and "reload" (ready again). Content fields: animator,
/// animatorCallbacksInvoker. Main thread only.
class GunWeaponAnimatorController : public Engine::Component, public virtual ILevelItemComponent {
public:
    /// The clip's "attack" event.
    Engine::Event<> onAttackCallback;
    /// The clip's "reload" event.
    Engine::Event<> onReloadCallback;

    [[nodiscard]] bool IsActive() const override { return _isActive; }
    /// `Restart(false)`.
    void Initialize() override;
    /// `full` clears a pending "attack" trigger.
    void Restart(bool full) override;
    /// Stores `value` only.
    void SetActive(bool value, bool force) override;
    /// True sets the trigger "attack", false resets it; nothing without an animator.
    virtual void SetAttackState(bool value);
    /// "attack" and "reload" raise their events; other texts are ignored.
    virtual void OnAnimatorStringCallback(const std::string& data);

    [[nodiscard]] Engine::Animator* GetAnimator() const;

    /// Listens to the relay of the animator's text events.
    void Awake() override;
    void Visit(Engine::Archive& archive) override;

private:
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Tools::AnimatorCallbacksInvoker> _animatorCallbacksInvoker;
    bool _isActive = false;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
