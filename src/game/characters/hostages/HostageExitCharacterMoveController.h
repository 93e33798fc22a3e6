#pragma once

#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "game/characters/base/BaseCharacterMoveController.h"

namespace Quillmont::PulpBlitz::Game {

/// The movement part of an escape figure: from its start point it walks straight to its
/// target at `movingSpeed` and reports the arrival (within 0.1 m) once.
///
/// Content: the fields of `BaseCharacterMoveController`, plus `movingSpeed` [1] (metres per
/// second, 0 or more). Main thread only.
class HostageExitCharacterMoveController : public BaseCharacterMoveController {
public:
    /// How near the target counts as arrived, metres.
    static constexpr float ArrivalDistance = 0.1f;

    /// The target was reached; raised with the target, which is then forgotten.
    Engine::Event<Engine::SceneObject&> onComeDestination;

    void Visit(Engine::Archive& archive) override;

    /// The base restart; a full one puts the figure back at its start with its target.
    void Restart(bool full) override;
    /// While active: turns towards the move vector; then, with a target, tests the arrival.
    void Update() override;
    /// While active and with a target: the velocity becomes the unit direction to the target
    /// times the speed.
    void FixedUpdate() override;

    /// Stores both points, clears the move vector and places the figure at `startPoint`.
    virtual void SetMovePoints(Engine::SceneObject* startPoint, Engine::SceneObject* targetPoint);
    /// The distance from `position` to `destination` is at most `ArrivalDistance`.
    [[nodiscard]] virtual bool CheckComeDestination(const Engine::Vec3& position, const Engine::Vec3& destination) const;

    [[nodiscard]] Engine::SceneObject* GetStartPoint() const { return _startPoint.Get(); }
    [[nodiscard]] Engine::SceneObject* GetTargetPoint() const { return _targetTransform.Get(); }
    [[nodiscard]] float GetMovingSpeed() const { return _movingSpeed; }

private:
    float _movingSpeed = 1.0f;
    Engine::Ref<Engine::SceneObject> _startPoint;
    Engine::Ref<Engine::SceneObject> _targetTransform;
    Engine::Ref<Engine::SceneObject> _restartTarget;
};

} // namespace Quillmont::PulpBlitz::Game
