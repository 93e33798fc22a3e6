/*
 * Links a gun to its throw clip in both directions. `SetAttackState` writes the trigger that
 * starts the throw, and texts sent by the clip come back through the callbacks invoker and are
 * raised as plain events for the gun item. Writes go through a helper that rejects an animator
 * that is missing or switched off.
 */
#include "game/weapons/guns/GunWeaponAnimatorController.h"

#include "engine/animation/Animator.h"
#include "engine/asset/Archive.h"
#include "core/animation/AnimatorCallbacksInvoker.h"

namespace Quillmont::PulpBlitz::Game {
namespace {

// Hashed once and used for both setting and resetting, so the two address the same trigger.
constexpr int GunWeaponAttackId = Engine::Animator::Hash("attack");

/// Parameter writes to an animator that is switched off are ignored (with a warning); a pooled
/// gun's animator is off while the gun waits in its pool.
Engine::Animator* GunWeaponWritableAnimator(Engine::Animator* animator)
{
    return animator != nullptr && animator->IsActiveAndEnabled() ? animator : nullptr;
}

} // namespace

void GunWeaponAnimatorController::Initialize()
{
    Restart(false);
}

void GunWeaponAnimatorController::Restart(bool full)
{
    if (!full) {
        return;
    }
    // A trigger left pending would otherwise start a throw nobody asked for after the restart.
    if (Engine::Animator* animator = GunWeaponWritableAnimator(_animator.Get())) {
        animator->ResetTrigger(GunWeaponAttackId);
    }
}

void GunWeaponAnimatorController::SetActive(bool value, bool /*force*/)
{
    // The flag does not hold back triggers or clip events here; the gun item checks its own state
    // when they arrive.
    _isActive = value;
}

void GunWeaponAnimatorController::SetAttackState(bool value)
{
    Engine::Animator* animator = GunWeaponWritableAnimator(_animator.Get());
    if (animator == nullptr) {
        return;
    }
    if (value) {
        animator->SetTrigger(GunWeaponAttackId);
    } else {
        animator->ResetTrigger(GunWeaponAttackId);
    }
}

void GunWeaponAnimatorController::OnAnimatorStringCallback(const std::string& data)
{
    // The match is exact and case-sensitive: "Attack" would raise nothing.
    if (data == "attack") {
        onAttackCallback.Invoke();
    } else if (data == "reload") {
        onReloadCallback.Invoke();
    }
}

Engine::Animator* GunWeaponAnimatorController::GetAnimator() const
{
    return _animator.Get();
}

void GunWeaponAnimatorController::Awake()
{
    if (Tools::AnimatorCallbacksInvoker* invoker = _animatorCallbacksInvoker.Get()) {
        _subscriptions.Subscribe(invoker->onStringCallback, this, &GunWeaponAnimatorController::OnAnimatorStringCallback);
    }
}

void GunWeaponAnimatorController::Visit(Engine::Archive& archive)
{
    archive.Field("animator", _animator);
    archive.Field("animatorCallbacksInvoker", _animatorCallbacksInvoker);
}

} // namespace Quillmont::PulpBlitz::Game
