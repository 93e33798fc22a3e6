#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "game/characters/base/BaseCharacterMoveController.h"

#include <functional>

namespace Quillmont::Engine {
class SceneObject;
}

namespace Quillmont::PulpBlitz::Game {

class LevelStageEnemiesController;

/// The player's movement part. The player never moves by velocity: it walks and jumps between
/// stage points with tweens advanced in the physics step (so they slow down with slow motion
/// and their callbacks run inside the step), and keeps turning towards the living enemies it
/// fights, or else towards a looking point, at full speed even in slow motion.
///
/// Content: the fields of `BaseCharacterMoveController`. Main thread only.
class PlayerCharacterMoveController : public BaseCharacterMoveController {
public:
    /// Raised by `SetMoveState` with the new moving state.
    Engine::Event<bool> onMoveCallback;

    /// The base initialisation (which restarts), then `onMoveCallback` loses its subscribers.
    void Initialize() override;
    /// The base restart; the destination is forgotten, a running move is killed without its
    /// callbacks, the player stops moving and the enemy list is dropped.
    void Restart(bool full) override;
    /// The base switch; switching off pauses a running move where it is, switching on resumes it.
    void SetActive(bool value, bool force) override;
    void OnDestroy() override;

    /// Does nothing: the player moves by tweens.
    void MoveByVector() override;
    using BaseCharacterMoveController::MoveByVector;
    /// Turns towards the mean position of the enemy list's living enemies, else towards the
    /// looking point at the player's own height, else towards the world origin, stepping with
    /// the unscaled frame time.
    void RotateByVector() override;
    using BaseCharacterMoveController::RotateByVector;
    /// Kills a running move first, then places the player.
    void SetPosition(const Engine::Transform& node) override;
    using BaseCharacterMoveController::SetPosition;

    /// `IsMoving` = `value`, then `onMoveCallback(value)`.
    virtual void SetMoveState(bool value);
    /// Walks to where `targetPoint` is now, in a straight line over `durationSeconds` after
    /// `delaySeconds`; `callback` runs on arrival. Returns duration + delay.
    virtual float MoveToPoint(Engine::Transform* targetPoint, float durationSeconds, float delaySeconds,
        std::function<void()> callback);
    /// One jump of height `jumpPower` metres to where `targetPoint` is now, over
    /// `durationSeconds` after `delaySeconds`; `onUpdate` gets the seconds of the jump played
    /// so far (delay excluded) after each step, `callback` runs on arrival. Returns
    /// duration + delay.
    virtual float JumpToPoint(Engine::Transform* targetPoint, float durationSeconds, float jumpPower,
        float delaySeconds, std::function<void()> callback, std::function<void(float)> onUpdate);
    /// Replaces any running move by: a wait of `delaySeconds` (when above 0), `SetMoveState(true)`,
    /// `moveTween`, then `SetMoveState(false)` and `callback`. With no target nothing starts
    /// (and `moveTween` is killed).
    virtual void MoveToPoint(Engine::Transform* targetPoint, Engine::Tween moveTween, float delaySeconds,
        std::function<void()> callback);
    /// The enemy list whose living enemies the player faces (nullptr: none).
    virtual void SetEnemiesController(LevelStageEnemiesController* enemiesController);
    /// The node faced when no enemy of the list is alive (nullptr: none).
    virtual void SetLookingPoint(Engine::Transform* lookingPoint);

    /// True from the start of a move tween (after its delay) until its completion.
    [[nodiscard]] bool IsMoving() const { return _isMoving; }
    /// The point of the current or last move, or nullptr.
    [[nodiscard]] Engine::SceneObject* GetDestinationTransform() const;
    [[nodiscard]] Engine::SceneObject* GetLookingTransform() const;
    [[nodiscard]] LevelStageEnemiesController* GetEnemiesController() const;
    /// The running move, or a dead handle.
    [[nodiscard]] const Engine::Sequence& GetMoveSequence() const { return _moveSequence; }

private:
    void KillMoveSequence();

    Engine::Ref<Engine::SceneObject> _destinationTransform;
    Engine::Sequence _moveSequence;
    Engine::Ref<Engine::SceneObject> _lookingTransform;
    Engine::Ref<LevelStageEnemiesController> _enemiesController;
    bool _isMoving = false;
};

} // namespace Quillmont::PulpBlitz::Game
