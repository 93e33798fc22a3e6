#pragma once

#include "game/levels/items/zones/BaseInteractiveZone.h"

namespace Quillmont::PulpBlitz::Game {

/// The player's detection zone: lists the enemy characters inside it.
class PlayerInteractiveZone : public BaseInteractiveZone {
protected:
    Engine::Component* DetectComponent(Engine::Collider& other) override;
    /// The nearest enemy on the collider's object or its ancestors.
    virtual Engine::Component* DetectEnemyCharacterController(Engine::Collider& other);
};

} // namespace Quillmont::PulpBlitz::Game
