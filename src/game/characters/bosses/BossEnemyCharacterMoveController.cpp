/*
 * Moves a boss to another point by a timed tween. The public run and jump each turn distance and
 * speed into a tween, then hand it to the protected `MoveToPoint`, which replaces the current
 * sequence with delay, start step, tween and finish step. The start and finish steps report
 * through `SetMoveState`, so listeners follow the sequence rather than the call that built it.
 */
#include "game/characters/bosses/BossEnemyCharacterMoveController.h"

#include "engine/asset/Archive.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/levels/config/ConfigArchive.h"

#include <glm/geometric.hpp>

namespace Quillmont::PulpBlitz::Game {

void BossEnemyCharacterMoveController::Visit(Engine::Archive& archive)
{
    BaseEnemyCharacterMoveController::Visit(archive);
    // A zero speed would make the move take forever.
    ReadRangedField(archive, "runAwaySpeed", _runAwaySpeed, EConfigRange::POSITIVE);
    ReadRangedField(archive, "jumpAwaySpeed", _jumpAwaySpeed, EConfigRange::POSITIVE);
}

void BossEnemyCharacterMoveController::Initialize()
{
    // Whoever subscribed before this call is dropped, so listeners must subscribe after
    // `Initialize`.
    onMoveCallback.Clear();
    onComeDestination.Clear();
    BaseEnemyCharacterMoveController::Initialize();
}

void BossEnemyCharacterMoveController::Restart(bool full)
{
    BaseEnemyCharacterMoveController::Restart(full);
    // A restarted fight starts from the boss's first stage, not halfway through a jump.
    if (full) {
        KillSequence();
    }
    SetMoveState(false);
}

void BossEnemyCharacterMoveController::OnDestroy()
{
    KillSequence();
}

// Raises the event on every call, even when the value has not changed: a restart reports false to
// listeners although nothing was moving.
void BossEnemyCharacterMoveController::SetMoveState(bool value)
{
    _isMoving = value;
    onMoveCallback.Invoke(value);
}

void BossEnemyCharacterMoveController::MoveToPoint(Engine::SceneObject* point, float delay, Callback start, Callback finish)
{
    std::optional<Engine::Tween> tween;
    if (point != nullptr) {
        // The duration follows from the distance at the moment of the call: 12 m at a speed of 4
        // takes 3 s. A delay does not enter into it.
        const float distance = glm::distance(GetTransform().Position(), point->GetTransform().Position());
        tween = Engine::Tweens::Move(GetTransform(), point->GetTransform().Position(), distance / _runAwaySpeed);
    }
    MoveToPoint(point, std::move(tween), delay, std::move(start), std::move(finish));
}

void BossEnemyCharacterMoveController::JumpToPoint(Engine::SceneObject* point, float delay, Callback start, Callback finish)
{
    std::optional<Engine::Tween> tween;
    if (point != nullptr) {
        // Measured straight between the two ends, not along the arc, so `JumpHeight` does not
        // lengthen the jump: 10 m at a speed of 5 takes 2 s.
        const float distance = glm::distance(GetTransform().Position(), point->GetTransform().Position());
        tween = Engine::Tweens::Jump(GetTransform(), point->GetTransform().Position(), JumpHeight, distance / _jumpAwaySpeed);
    }
    MoveToPoint(point, std::move(tween), delay, std::move(start), std::move(finish));
}

void BossEnemyCharacterMoveController::MoveToPoint(Engine::SceneObject* point, std::optional<Engine::Tween> tween,
    float delay, Callback start, Callback finish)
{
    // The old sequence has to go before a new one is built, or two tweens would pull the same
    // transform towards different points.
    KillSequence();
    SetCurrentMoveVector(Engine::Vec3(0.0f));
    _destinationTransform = point;
    // A null point therefore works as a cancel: the old sequence is killed, the walk vector zeroed
    // and the destination forgotten, and neither callback runs.
    if (point == nullptr || !tween) {
        return;
    }
    // Constant speed along the way, so the boss really travels at the configured speed.
    tween->SetEase(Engine::EEase::LINEAR);
    Engine::Sequence sequence = Engine::Tweens::CreateSequence();
    if (delay > 0.0f) {
        sequence.AppendInterval(delay);
    }
    // The steps run later, when the component may be gone, so they go through a reference that is
    // tested each time. `start` and `finish` are called even then and must not count on this
    // component being there.
    const Engine::Ref<BossEnemyCharacterMoveController> self(this);
    // Appended behind the interval: with a delay of 0.5 the state turns true half a second after
    // the call, not at once.
    sequence.AppendCallback([self, start = std::move(start)] {
        if (BossEnemyCharacterMoveController* move = self.Get()) {
            move->SetMoveState(true);
        }
        if (start) {
            start();
        }
    });
    sequence.Append(*tween);
    sequence.OnComplete([self, finish = std::move(finish)] {
        if (BossEnemyCharacterMoveController* move = self.Get()) {
            move->SetMoveState(false);
        }
        if (finish) {
            finish();
        }
    });
    sequence.SetUpdate(Engine::ETimeDomain::PHYSICS);
    _moveSequence = sequence;
}

void BossEnemyCharacterMoveController::KillSequence()
{
    if (_moveSequence) {
        _moveSequence->Kill();
        _moveSequence.reset();
    }
}

} // namespace Quillmont::PulpBlitz::Game
