/*
 * Drives the "move" flag of a character's state machine from its body's velocity and passes clip
 * text events to a virtual handler. `Update` reads the body each frame, and every flag write goes
 * through `SetBool`, which skips it while the state machine cannot take it.
 */
#include "game/characters/base/BaseCharacterAnimatorController.h"

#include "engine/asset/Archive.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "core/animation/AnimatorCallbacksInvoker.h"

#include <glm/geometric.hpp>

namespace Quillmont::PulpBlitz::Game {

void BaseCharacterAnimatorController::Visit(Engine::Archive& archive)
{
    archive.Field("animator", _animator);
    archive.Field("animatorCallbacksInvoker", _animatorCallbacksInvoker);
    archive.Field("body", _body);
}

void BaseCharacterAnimatorController::Initialize()
{
    Restart(false);
}

void BaseCharacterAnimatorController::Restart(bool /*full*/)
{
    // This holds only until the next `Update`: with a body that is still moving, the flag becomes
    // true again.
    SetBool(MoveId, false);
}

void BaseCharacterAnimatorController::SetActive(bool value, bool /*force*/)
{
    _isActive = value;
}

void BaseCharacterAnimatorController::Start()
{
    if (Tools::AnimatorCallbacksInvoker* invoker = _animatorCallbacksInvoker.Get()) {
        // Subscribing in `Start` keeps repeated `Initialize` calls from adding listeners. The
        // handler is virtual, so an override in a derived character is the one called.
        _subscriptions.Subscribe(invoker->onStringCallback, this, &BaseCharacterAnimatorController::OnAnimatorStringCallback);
    }
}

void BaseCharacterAnimatorController::Update()
{
    SetMoveVelocity();
}

void BaseCharacterAnimatorController::OnDestroy()
{
    _subscriptions.Clear();
}

void BaseCharacterAnimatorController::SetMoveVelocity()
{
    // Without a body the flag keeps its last value.
    if (const Engine::Rigidbody* body = _body.Get()) {
        SetMoveVelocity(body->Velocity());
    }
}

void BaseCharacterAnimatorController::SetMoveVelocity(const Engine::Vec3& velocity)
{
    // The comparison is exact and covers all axes: (3, 0, 4) has length 5 and counts as moving,
    // and so does a slow fall of (0, -0.01, 0).
    SetBool(MoveId, glm::length(velocity) != 0.0f);
}

void BaseCharacterAnimatorController::OnAnimatorStringCallback(const std::string& /*data*/) {}

Engine::Rigidbody* BaseCharacterAnimatorController::GetBody() const
{
    return _body.Get();
}

bool BaseCharacterAnimatorController::CanSetParameters() const
{
    const Engine::Animator* animator = _animator.Get();
    // The null check must stay first, as the other two tests use the pointer.
    return animator != nullptr && animator->Owner().ActiveInHierarchy() && animator->Enabled();
}

void BaseCharacterAnimatorController::SetBool(int id, bool value) const
{
    if (CanSetParameters()) {
        _animator.Get()->SetBool(id, value);
    }
}

} // namespace Quillmont::PulpBlitz::Game
