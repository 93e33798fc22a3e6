/*
 * Moves the player by playing one tween sequence at a time and turns it towards a target chosen
 * afresh on every rotation call. The walk and jump entry points build their own tween and hand it
 * to the shared `MoveToPoint` overload, which adds the delay, the moving state and the arrival
 * callback. Restarting, placing, destroying or starting another move kills the stored sequence
 * first, while activation only pauses or resumes it.
 */
#include "game/characters/player/PlayerCharacterMoveController.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/ETimeDomain.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/characters/enemies/LevelStageEnemiesController.h"

namespace Quillmont::PulpBlitz::Game {

void PlayerCharacterMoveController::Initialize()
{
    BaseCharacterMoveController::Initialize();
    // Must follow the base call, whose restart still raises the event through
    // `SetMoveState(false)`. Listeners therefore have to subscribe after initialisation.
    onMoveCallback.Clear();
}

void PlayerCharacterMoveController::Restart(bool full)
{
    BaseCharacterMoveController::Restart(full);
    _destinationTransform.Reset();
    KillMoveSequence();
    // The killed sequence never reaches its completion handler, so the moving state is cleared by
    // hand. Listeners get `false` even if nothing was moving.
    SetMoveState(false);
    _enemiesController.Reset();
}

void PlayerCharacterMoveController::SetActive(bool value, bool force)
{
    BaseCharacterMoveController::SetActive(value, force);
    if (value) {
        _moveSequence.Play();
    } else {
        _moveSequence.Pause();
    }
}

void PlayerCharacterMoveController::OnDestroy()
{
    // The sequence's callbacks capture `this`, so they must not outlive the object.
    KillMoveSequence();
}

void PlayerCharacterMoveController::MoveByVector() {}

void PlayerCharacterMoveController::RotateByVector()
{
    const Engine::Vec3 position = GetTransform().Position();
    Engine::Vec3 target(0.0f);
    const LevelStageEnemiesController* enemies = _enemiesController.Get();
    if (enemies != nullptr && enemies->HasAliveCharacters()) {
        target = enemies->GetCenterOfMassCharacters();
    } else if (const Engine::SceneObject* looking = _lookingTransform.Get()) {
        target = looking->GetTransform().Position();
        // Levels the direction: a player at (0, 1, 0) and a looking point at (3, 5, 4) give (3, 0,
        // 4). The enemies' centre keeps its own height.
        target.y = position.y;
    }
    RotateByVector(target - position, Engine::Time::Current().UnscaledDeltaTime());
}

void PlayerCharacterMoveController::SetPosition(const Engine::Transform& node)
{
    // A live tween would overwrite the new position on its next step.
    KillMoveSequence();
    BaseCharacterMoveController::SetPosition(node);
}

void PlayerCharacterMoveController::SetMoveState(bool value)
{
    // Stored before the event, so a listener that reads `IsMoving()` sees the new value.
    _isMoving = value;
    onMoveCallback.Invoke(value);
}

float PlayerCharacterMoveController::MoveToPoint(Engine::Transform* targetPoint, float durationSeconds,
    float delaySeconds, std::function<void()> callback)
{
    Engine::Tween tween;
    if (targetPoint != nullptr) {
        tween = Engine::Tweens::Move(GetTransform(), *targetPoint, durationSeconds)
                    .SetEase(Engine::EEase::LINEAR)
                    .SetUpdate(Engine::ETimeDomain::PHYSICS);
    }
    MoveToPoint(targetPoint, tween, delaySeconds, std::move(callback));
    return durationSeconds + delaySeconds;
}

float PlayerCharacterMoveController::JumpToPoint(Engine::Transform* targetPoint, float durationSeconds,
    float jumpPower, float delaySeconds, std::function<void()> callback, std::function<void(float)> onUpdate)
{
    Engine::Tween tween;
    if (targetPoint != nullptr) {
        tween = Engine::Tweens::Jump(GetTransform(), *targetPoint, jumpPower, durationSeconds)
                    .SetEase(Engine::EEase::LINEAR)
                    .SetUpdate(Engine::ETimeDomain::PHYSICS);
        // Hooked to the jump tween and not to the sequence: with a 1 s delay and a 2 s jump,
        // `onUpdate` gets 1 at mid-jump, not 2.
        if (onUpdate) {
            // The handle is a weak id: reading it from its own update is safe.
            const Engine::Tween self = tween;
            tween.OnUpdate([self, onUpdate = std::move(onUpdate)] { onUpdate(self.Elapsed()); });
        }
    }
    MoveToPoint(targetPoint, tween, delaySeconds, std::move(callback));
    return durationSeconds + delaySeconds;
}

void PlayerCharacterMoveController::MoveToPoint(Engine::Transform* targetPoint, Engine::Tween moveTween,
    float delaySeconds, std::function<void()> callback)
{
    KillMoveSequence();
    SetCurrentMoveVector(Engine::Vec3(0.0f));
    _destinationTransform = targetPoint != nullptr ? &targetPoint->Owner() : nullptr;
    if (targetPoint == nullptr) {
        // The caller has already created this tween, and no sequence will take it over.
        moveTween.Kill(false);
        return;
    }
    _moveSequence = Engine::Tweens::CreateSequence();
    _moveSequence.SetTarget(*this).SetUpdate(Engine::ETimeDomain::PHYSICS);
    if (delaySeconds > 0.0f) {
        _moveSequence.AppendInterval(delaySeconds);
    }
    // With a 0.5 s delay and a 2 s tween, the state turns true at 0.5 s and false at 2.5 s.
    _moveSequence.AppendCallback([this] { SetMoveState(true); })
        .Append(moveTween)
        .OnComplete([this, callback = std::move(callback)] {
            // Cleared before the callback, which may itself start the next move and must not find
            // this one still marked as moving.
            SetMoveState(false);
            if (callback) {
                callback();
            }
        });
    // A move made while the player is switched off waits, like one paused in mid-way.
    if (!IsActive()) {
        // Pausing the whole sequence also holds the delay, which starts counting once
        // `SetActive(true)` plays it.
        _moveSequence.Pause();
    }
}

void PlayerCharacterMoveController::SetEnemiesController(LevelStageEnemiesController* enemiesController)
{
    _enemiesController = enemiesController;
}

void PlayerCharacterMoveController::SetLookingPoint(Engine::Transform* lookingPoint)
{
    _lookingTransform = lookingPoint != nullptr ? &lookingPoint->Owner() : nullptr;
}

Engine::SceneObject* PlayerCharacterMoveController::GetDestinationTransform() const
{
    return _destinationTransform.Get();
}

Engine::SceneObject* PlayerCharacterMoveController::GetLookingTransform() const
{
    return _lookingTransform.Get();
}

LevelStageEnemiesController* PlayerCharacterMoveController::GetEnemiesController() const
{
    return _enemiesController.Get();
}

void PlayerCharacterMoveController::KillMoveSequence()
{
    // `false` stops the move where it stands, without jumping to the end or running the arrival
    // callback.
    _moveSequence.Kill(false);
    _moveSequence = Engine::Sequence();
}

} // namespace Quillmont::PulpBlitz::Game
