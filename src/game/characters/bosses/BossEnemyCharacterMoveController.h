#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "game/characters/enemies/BaseEnemyCharacterMoveController.h"

#include <functional>
#include <optional>

namespace Quillmont::PulpBlitz::Game {

/// A boss's movement part: besides walking like an enemy it can run or jump away to another
/// point of the level, after a delay, as one tween sequence advanced in the physics steps.
///
/// Content: the fields of `BaseEnemyCharacterMoveController`, plus `runAwaySpeed` [1] and
/// `jumpAwaySpeed` [1] (metres per second, above 0). Main thread only.
class BossEnemyCharacterMoveController : public BaseEnemyCharacterMoveController {
public:
    using Callback = std::function<void()>;

    /// Raised by `SetMoveState`: true when a move starts, false when it ends.
    Engine::Event<bool> onMoveCallback;

    void Visit(Engine::Archive& archive) override;
    /// Drops the subscribers of `onMoveCallback` and `onComeDestination`, then the base step.
    void Initialize() override;
    /// The puppet restart, then no move running.
    void Restart(bool full) override;
    void OnDestroy() override;

    virtual void SetMoveState(bool value);
    /// A straight run to `point` at `runAwaySpeed`.
    virtual void MoveToPoint(Engine::SceneObject* point, float delay, Callback start, Callback finish);
    /// One jump 5 m high to `point` at `jumpAwaySpeed`.
    virtual void JumpToPoint(Engine::SceneObject* point, float delay, Callback start, Callback finish);

    [[nodiscard]] bool IsMoving() const { return _isMoving; }
    [[nodiscard]] Engine::SceneObject* GetDestination() const { return _destinationTransform.Get(); }
    [[nodiscard]] float GetRunAwaySpeed() const { return _runAwaySpeed; }
    [[nodiscard]] float GetJumpAwaySpeed() const { return _jumpAwaySpeed; }

    /// Height of a jump away, metres.
    static constexpr float JumpHeight = 5.0f;

protected:
    /// Kills the running sequence and, with a point, runs `tween` after `delay` between the
    /// start and finish steps.
    virtual void MoveToPoint(Engine::SceneObject* point, std::optional<Engine::Tween> tween, float delay, Callback start,
        Callback finish);

private:
    void KillSequence();

    float _runAwaySpeed = 1.0f;
    float _jumpAwaySpeed = 1.0f;
    Engine::Ref<Engine::SceneObject> _destinationTransform;
    std::optional<Engine::Sequence> _moveSequence;
    bool _isMoving = false;
};

} // namespace Quillmont::PulpBlitz::Game
