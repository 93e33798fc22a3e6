#pragma once

#include "engine/scene/Component.h"

namespace Quillmont::PulpBlitz::Game {

/// A trigger volume of a stage (a pit, water) that kills the enemies and hostages falling
/// into it. Bosses are never harmed by it. Put it on the object of the trigger collider.
/// Main thread only.
class LevelStageDeadZone : public Engine::Component {
public:
    /// `CheckEnemy`, then `CheckHostage`, for a collider whose object is still active.
    void OnTriggerEnter(Engine::Collider& other) override;

    /// Kills the nearest enemy on the collider's object or its ancestors; false (and nothing
    /// done) for none, a dead one, or a boss.
    virtual bool CheckEnemy(Engine::Collider& other);
    /// Kills the nearest hostage on the collider's object or its ancestors; false for none or
    /// a dead one.
    virtual bool CheckHostage(Engine::Collider& other);
};

} // namespace Quillmont::PulpBlitz::Game
