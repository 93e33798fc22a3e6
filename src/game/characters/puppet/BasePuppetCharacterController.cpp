/*
 * Keeps a character's walking in step with its ragdoll through one flag, `_isUnpinned`. Losing
 * balance sets the flag and stops movement; a get-up event keeps it set and makes the animation
 * part watch for the end of the get-up, whose stand-up event clears the flag and starts movement
 * again. The event links are made during initialisation, and a full restart clears the flag before
 * the base restart runs.
 */
#include "game/characters/puppet/BasePuppetCharacterController.h"

#include "engine/asset/Archive.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "engine/puppet/PuppetMaster.h"
#include "game/characters/puppet/BasePuppetCharacterAnimatorController.h"
#include "game/characters/puppet/BasePuppetCharacterMoveController.h"
#include "game/characters/puppet/PuppetCharacterStateChecker.h"

namespace Quillmont::PulpBlitz::Game {

void BasePuppetCharacterController::Visit(Engine::Archive& archive)
{
    BaseCharacterController::Visit(archive);
    archive.Field("puppetMaster", _puppetMaster);
    archive.Field("puppetBehaviour", _puppetBehaviour);
    archive.Field("puppetStateChecker", _puppetStateChecker);
}

void BasePuppetCharacterController::Initialize()
{
    BaseCharacterController::Initialize();
    InitializePuppet();
}

void BasePuppetCharacterController::InitializePuppet()
{
    if (Engine::PuppetMaster* master = _puppetMaster.Get()) {
        // This drops every subscriber, not only this object's, so whoever needs the event has to
        // subscribe after this step.
        master->onPostLateStep.Clear();
    }
    if (Engine::PuppetBehaviour* behaviour = _puppetBehaviour.Get()) {
        _subscriptions.Subscribe(behaviour->onLoseBalance, this, &BasePuppetCharacterController::OnLoseBalance);
        _subscriptions.Subscribe(behaviour->onGetUpProne, this, &BasePuppetCharacterController::OnPuppetGetUp);
        _subscriptions.Subscribe(behaviour->onGetUpSupine, this, &BasePuppetCharacterController::OnPuppetGetUp);
    }
}

void BasePuppetCharacterController::InitializeAnimator()
{
    BaseCharacterController::InitializeAnimator();
    if (BasePuppetCharacterAnimatorController* animator = GetPuppetCharacterAnimatorController()) {
        _subscriptions.Subscribe(animator->onStandUpCallback, this, &BasePuppetCharacterController::OnStandUp);
    }
}

void BasePuppetCharacterController::Restart(bool full)
{
    // The flag is cleared before the base restart because `SetActiveMoving` ignores a request to
    // switch movement on while the character is loose.
    if (full) {
        _isUnpinned = false;
        if (Engine::PuppetMaster* master = _puppetMaster.Get()) {
            master->Resurrect();
        }
        if (Engine::PuppetBehaviour* behaviour = _puppetBehaviour.Get()) {
            behaviour->Resurrect();
        }
    }
    BaseCharacterController::Restart(full);
    RestartPuppet(full);
}

void BasePuppetCharacterController::RestartPuppet(bool full)
{
    const Engine::PuppetMaster* master = _puppetMaster.Get();
    Engine::PuppetBehaviour* behaviour = _puppetBehaviour.Get();
    // A master that is not initiated yet is left alone, and a partial restart keeps the current
    // puppet state.
    if (full && master != nullptr && behaviour != nullptr && master->IsInitiated()) {
        behaviour->SetState(Engine::EPuppetState::PUPPET);
    }
}

void BasePuppetCharacterController::SetActiveMoving(bool value, bool force)
{
    // `force` does not override this check, so code that wants the character to walk must clear
    // `_isUnpinned` first, as `OnStandUp` does.
    if (value && _isUnpinned) {
        return;
    }
    BaseCharacterController::SetActiveMoving(value, force);
}

void BasePuppetCharacterController::OnLoseBalance()
{
    _isUnpinned = true;
    SetActiveMoving(false, false);
}

void BasePuppetCharacterController::OnPuppetGetUp()
{
    // Set again here so that movement stays blocked through the get-up even when no balance loss
    // was reported before it.
    _isUnpinned = true;
    if (BasePuppetCharacterAnimatorController* animator = GetPuppetCharacterAnimatorController()) {
        animator->SetAsFalling();
    }
}

void BasePuppetCharacterController::OnStandUp()
{
    // A character that died or was switched off during the get-up keeps the flag set, so it does
    // not start walking when the animation ends.
    if (!IsAlive() || !IsActive()) {
        return;
    }
    _isUnpinned = false;
    SetActiveMoving(true, false);
}

void BasePuppetCharacterController::OnDead(IDamageableItem& damageableItem)
{
    BaseCharacterController::OnDead(damageableItem);
    if (Engine::PuppetBehaviour* behaviour = _puppetBehaviour.Get()) {
        // Getting up is forbidden before the state changes, so the behaviour does not enter
        // `UNPINNED` while it may still get up.
        behaviour->SetCanGetUp(false);
        behaviour->SetState(Engine::EPuppetState::UNPINNED);
    }
}

void BasePuppetCharacterController::OnPuppetStateSwitch(Engine::EPuppetState state)
{
    if (!IsAlive() || !IsActive()) {
        return;
    }
    // Testing the flag as well as the state makes repeated reports harmless: if `OnLoseBalance`
    // has already set it, a following `UNPINNED` changes nothing. `PUPPET` on a loose character
    // restores movement without waiting for the animation part's stand-up event.
    if (state == Engine::EPuppetState::UNPINNED && !_isUnpinned) {
        _isUnpinned = true;
        SetActiveMoving(false, false);
    } else if (state == Engine::EPuppetState::PUPPET && _isUnpinned) {
        _isUnpinned = false;
        SetActiveMoving(true, false);
    }
}

void BasePuppetCharacterController::SetTargetPoint(Engine::SceneObject* target)
{
    if (BasePuppetCharacterMoveController* move = GetPuppetCharacterMoveController()) {
        move->SetTargetPoint(target);
    }
}

Engine::PuppetMaster* BasePuppetCharacterController::GetPuppetMaster() const
{
    return _puppetMaster.Get();
}

Engine::PuppetBehaviour* BasePuppetCharacterController::GetPuppetBehaviour() const
{
    return _puppetBehaviour.Get();
}

PuppetCharacterStateChecker* BasePuppetCharacterController::GetPuppetStateChecker() const
{
    return _puppetStateChecker.Get();
}

BasePuppetCharacterMoveController* BasePuppetCharacterController::GetPuppetCharacterMoveController() const
{
    // The cast gives nullptr both for a missing movement part and for one of another kind, so
    // callers test the result before using it.
    return dynamic_cast<BasePuppetCharacterMoveController*>(GetMoveController());
}

BasePuppetCharacterAnimatorController* BasePuppetCharacterController::GetPuppetCharacterAnimatorController() const
{
    return dynamic_cast<BasePuppetCharacterAnimatorController*>(GetAnimatorController());
}

} // namespace Quillmont::PulpBlitz::Game
