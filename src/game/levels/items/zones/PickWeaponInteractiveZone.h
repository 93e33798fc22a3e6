#pragma once

#include "game/levels/items/zones/BaseInteractiveZone.h"

namespace Quillmont::PulpBlitz::Game {

/// A weapon pick-up's zone: lists the player character when it is inside.
class PickWeaponInteractiveZone : public BaseInteractiveZone {
protected:
    Engine::Component* DetectComponent(Engine::Collider& other) override;
    /// The nearest character of type `PLAYER` on the collider's object or its ancestors.
    virtual Engine::Component* DetectPlayerCharacterController(Engine::Collider& other);
};

} // namespace Quillmont::PulpBlitz::Game
