#pragma once

#include "engine/scene/Component.h"

namespace Quillmont::PulpBlitz::Game {

/// A trigger volume marking the outside of a level (a slab below it, walls around it):
/// whatever enters it has left the level and is hidden. Put it on the object of the trigger
/// collider. Main thread only.
class LevelItemLimitZone : public Engine::Component {
public:
    /// Hides the nearest level-zone part on the entering collider's object or its ancestors;
    /// colliders whose objects are already inactive are left alone.
    void OnTriggerEnter(Engine::Collider& other) override;
};

} // namespace Quillmont::PulpBlitz::Game
