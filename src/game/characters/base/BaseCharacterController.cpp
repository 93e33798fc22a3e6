/*
 * Passes a character's life-cycle calls on to its health, animation and movement parts, and turns
 * a death reported by the health part into the character's own event. `Initialize` has to come
 * first, because it connects that death event; `SetActive(true)` then switches the parts on, and
 * `Restart` takes the active flag back. The helpers for each part are virtual, so a derived
 * character can replace one step while the overall order stays here.
 */
#include "game/characters/base/BaseCharacterController.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/base/BaseCharacterAnimatorController.h"
#include "game/characters/base/BaseCharacterMoveController.h"
#include "game/characters/base/CharacterHealthController.h"

namespace Quillmont::PulpBlitz::Game {

void BaseCharacterController::Visit(Engine::Archive& archive)
{
    archive.Field("sceneObject", _sceneObject);
    archive.Field("rootTransform", _rootTransform);
    archive.Field("moveController", _moveController);
    archive.Field("animatorController", _animatorController);
    archive.Field("healthController", _healthController);
    archive.Field("characterType", _characterType);
    archive.Field("characterItem", _characterItem);
}

void BaseCharacterController::Initialize()
{
    InitializeCallbacks();
    InitializeAnimator();
    InitializeMoving();
    InitializeHealth();
    // With `false` the three restart helpers below do nothing, so the parts keep the state their
    // own `Initialize` gave them.
    Restart(false);
}

void BaseCharacterController::InitializeCallbacks()
{
    // Listeners connected before `Initialize` are lost, so other code has to subscribe after it,
    // and again after any later call.
    onDead.Clear();
    onReborn.Clear();
}

void BaseCharacterController::Restart(bool full)
{
    // Only the controller's flag drops here; the parts are not sent a `SetActive(false)`.
    _isActive = false;
    // Shown before the animations restart, because the animation part skips flag writes while its
    // state machine's object is inactive in the hierarchy.
    SetVisible(true);
    RestartHealth(full);
    RestartAnimations(full);
    RestartMoving(full);
}

void BaseCharacterController::SetActive(bool value, bool force)
{
    // There is no matching hide: a character switched off stays visible until `SetVisible(false)`.
    if (value) {
        SetVisible(true);
    }
    SetActiveHealth(value, force);
    SetActiveAnimations(value, force);
    SetActiveMoving(value, force);
    // Written last, so code the parts run during the switch still reads the old `IsActive`.
    _isActive = value;
}

void BaseCharacterController::SetVisible(bool value)
{
    GetHostObject().SetActive(value);
}

bool BaseCharacterController::IsAlive() const
{
    // A character without a health part counts as not alive, and its health and maximum health
    // both read 0, so a ratio of the two needs a check first.
    const CharacterHealthController* health = GetHealthController();
    return health != nullptr && health->IsAlive();
}

void BaseCharacterController::AddDamage(float value)
{
    if (CharacterHealthController* health = GetHealthController()) {
        health->AddDamage(value);
    }
}

float BaseCharacterController::GetHealth() const
{
    const CharacterHealthController* health = GetHealthController();
    return health != nullptr ? health->GetCurrentHealth() : 0.0f;
}

float BaseCharacterController::GetMaxHealth() const
{
    const CharacterHealthController* health = GetHealthController();
    return health != nullptr ? health->GetMaxHealth() : 0.0f;
}

void BaseCharacterController::Reborn()
{
    // This leaves `IsActive` false, and `onReborn` listeners are called in that state; a
    // `SetActive(true)` is still needed to switch the parts on.
    Restart(true);
    OnReborn();
}

void BaseCharacterController::OnReborn()
{
    onReborn.Invoke(*this);
}

Engine::Transform& BaseCharacterController::GetMoveTransform() const
{
    const BaseCharacterMoveController* move = GetMoveController();
    return move != nullptr ? move->GetTransform() : GetTransform();
}

Engine::Rigidbody* BaseCharacterController::GetMoveRigidbody() const
{
    const BaseCharacterMoveController* move = GetMoveController();
    return move != nullptr ? move->GetRigidbody() : nullptr;
}

Engine::SceneObject& BaseCharacterController::GetHostObject() const
{
    // A null reference falls back to the component's own object, so callers get a usable reference
    // without a check.
    Engine::SceneObject* object = _sceneObject.Get();
    return object != nullptr ? *object : Owner();
}

Engine::Transform& BaseCharacterController::GetRootTransform() const
{
    Engine::SceneObject* root = _rootTransform.Get();
    return root != nullptr ? root->GetTransform() : GetTransform();
}

CharacterHealthController* BaseCharacterController::GetHealthController() const
{
    // The health steps all use this virtual getter instead of the field, so an override that
    // returns another part redirects every one of them.
    return _healthController.Get();
}

BaseCharacterMoveController* BaseCharacterController::GetMoveController() const
{
    return _moveController.Get();
}

BaseCharacterAnimatorController* BaseCharacterController::GetAnimatorController() const
{
    return _animatorController.Get();
}

void BaseCharacterController::InitializeHealth()
{
    CharacterHealthController* health = GetHealthController();
    if (health == nullptr) {
        return;
    }
    health->Initialize();
    // Connected after the part's own `Initialize`, so a death raised during that call is not
    // heard. `OnDead` is virtual, and a derived version receives the event.
    _subscriptions.Subscribe(health->onDead, this, &BaseCharacterController::OnDead);
}

void BaseCharacterController::RestartHealth(bool full)
{
    // A partial restart leaves health alone: a character at 30 of 100 still has 30 after
    // `Restart(false)`.
    if (CharacterHealthController* health = GetHealthController(); health != nullptr && full) {
        health->Restart(true);
    }
}

void BaseCharacterController::SetActiveHealth(bool value, bool force)
{
    if (CharacterHealthController* health = GetHealthController()) {
        health->SetActive(value, force);
    }
}

void BaseCharacterController::OnDead(IDamageableItem& /*damageableItem*/)
{
    // Both parts are switched off before the event goes out, so listeners find them already told
    // to stop. `_isActive` is not touched.
    if (BaseCharacterAnimatorController* animator = GetAnimatorController()) {
        animator->SetActive(false, false);
    }
    if (BaseCharacterMoveController* move = GetMoveController()) {
        move->SetActive(false, false);
    }
    onDead.Invoke(*this);
}

void BaseCharacterController::InitializeAnimator()
{
    if (BaseCharacterAnimatorController* animator = GetAnimatorController()) {
        animator->Initialize();
    }
}

void BaseCharacterController::RestartAnimations(bool full)
{
    if (BaseCharacterAnimatorController* animator = GetAnimatorController(); animator != nullptr && full) {
        animator->Restart(true);
    }
}

void BaseCharacterController::SetActiveAnimations(bool value, bool force)
{
    if (BaseCharacterAnimatorController* animator = GetAnimatorController()) {
        animator->SetActive(value, force);
    }
}

void BaseCharacterController::InitializeMoving()
{
    if (BaseCharacterMoveController* move = GetMoveController()) {
        move->Initialize();
    }
}

void BaseCharacterController::RestartMoving(bool full)
{
    // The `full` test sits here, so the movement part gets no call at all on a partial restart.
    if (BaseCharacterMoveController* move = GetMoveController(); move != nullptr && full) {
        move->Restart(true);
    }
}

void BaseCharacterController::SetActiveMoving(bool value, bool force)
{
    // Passed on even when the value has not changed; ignoring repeats is left to the part.
    if (BaseCharacterMoveController* move = GetMoveController()) {
        move->SetActive(value, force);
    }
}

} // namespace Quillmont::PulpBlitz::Game
