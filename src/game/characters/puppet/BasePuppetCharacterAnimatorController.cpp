/*
 * Runs the two-step watch that tells when a fallen character stands again. `SetAsFalling` arms it,
 * every `Update` polls the animator through `CheckStandUp`, and the stand-up event ends it.
 * `_isFalling` and `_isGetUp` hold the progress, and `Restart` drops a running watch without
 * raising the event.
 */
#include "game/characters/puppet/BasePuppetCharacterAnimatorController.h"

#include "engine/animation/Animator.h"
#include "engine/asset/Archive.h"

namespace Quillmont::PulpBlitz::Game {

void BasePuppetCharacterAnimatorController::Visit(Engine::Archive& archive)
{
    BaseCharacterAnimatorController::Visit(archive);
    archive.Field("idleAnimation", _idleAnimation);
    archive.Field("idleAnimationTag", _idleAnimationTag);
    archive.Field("moveAnimationTag", _moveAnimationTag);
    archive.Field("getUpAnimationState", _getUpAnimationState);
}

void BasePuppetCharacterAnimatorController::Initialize()
{
    // Listeners have to be added after this call, since earlier ones are lost here.
    onStandUpCallback.Clear();
    BaseCharacterAnimatorController::Initialize();
}

void BasePuppetCharacterAnimatorController::Restart(bool full)
{
    BaseCharacterAnimatorController::Restart(full);
    _isFalling = false;
    _isGetUp = false;
    if (CanSetParameters()) {
        GetAnimator()->Play(_idleAnimation, 0, 0.0f);
    }
}

void BasePuppetCharacterAnimatorController::Update()
{
    BaseCharacterAnimatorController::Update();
    CheckStandUp();
}

void BasePuppetCharacterAnimatorController::SetAsFalling()
{
    _isFalling = true;
    // A second fall in the middle of getting up must wait for a new get-up transition, so the
    // progress goes back to the first step.
    _isGetUp = false;
}

void BasePuppetCharacterAnimatorController::CheckStandUp()
{
    const Engine::Animator* animator = GetAnimator();
    if (!_isFalling || animator == nullptr) {
        return;
    }
    if (!_isGetUp) {
        if (!animator->CurrentTransition(0).HasUserName(_getUpAnimationState)) {
            return;
        }
        // Remembers that the transition was seen. It is over a few frames later, and without the
        // flag the check above would then return before the tags are ever tested.
        _isGetUp = true;
    }
    // While the get-up transition runs the current state is still the get-up animation, so
    // this only passes once the transition has landed.
    const Engine::AnimatorStateInfo state = animator->CurrentState(0);
    if (state.HasTag(_idleAnimationTag) || state.HasTag(_moveAnimationTag)) {
        // Lowered before the event, so a listener that calls `SetAsFalling` starts a new watch
        // that is not wiped out on return.
        _isFalling = false;
        onStandUpCallback.Invoke();
    }
}

void BasePuppetCharacterAnimatorController::SetTrigger(int id, bool value) const
{
    if (!CanSetParameters()) {
        return;
    }
    if (value) {
        GetAnimator()->SetTrigger(id);
    } else {
        GetAnimator()->ResetTrigger(id);
    }
}

} // namespace Quillmont::PulpBlitz::Game
