#pragma once

#include "engine/object/Event.h"
#include "game/characters/puppet/BasePuppetCharacterMoveController.h"

namespace Quillmont::Engine {
class SceneObject;
}

namespace Quillmont::PulpBlitz::Game {

/// An enemy's movement part: walks straight towards its target point at `movingSpeed` and
/// stops for good once it is within 0.1 m of it. The body is kinematic while the part is
/// switched off, so a waiting enemy cannot be shoved from its place, and dynamic while it
/// walks.
///
/// The velocity of each physics step uses the direction found in the step before: the first
/// step after `SetTargetPoint` drives the body with the full vector to the target (times the
/// speed), later ones with the unit direction.
///
/// Content: the fields of `BasePuppetCharacterMoveController`. Main thread only.
class BaseEnemyCharacterMoveController : public BasePuppetCharacterMoveController {
public:
    /// The target point was reached; raised with it, after which the target is cleared.
    Engine::Event<Engine::SceneObject&> onComeDestination;

    /// The base switch, then the body turns kinematic (off) or dynamic (on).
    void SetActive(bool value, bool force) override;
    /// Turning, then the arrival check, while active.
    void Update() override;

    using BasePuppetCharacterMoveController::MoveByVector;
    /// With a target: velocity = move vector × speed, then the move vector becomes the unit
    /// direction to the target. Without a target nothing changes.
    void MoveByVector() override;
    /// Within 0.1 m (3D distance).
    [[nodiscard]] virtual bool CheckComeDestination(const Engine::Vec3& position, const Engine::Vec3& destination) const;

    static constexpr float ARRIVAL_DISTANCE = 0.1f;
};

} // namespace Quillmont::PulpBlitz::Game
