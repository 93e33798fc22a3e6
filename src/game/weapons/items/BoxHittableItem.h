#pragma once

#include "game/weapons/hits/IExplosibleItem.h"
#include "game/weapons/items/BaseHittableDamageableItem.h"

namespace Quillmont::PulpBlitz::Game {

/// A wooden box: breaks into debris, and an explosion in reach pushes it without hurting it.
/// Main thread only.
class BoxHittableItem : public BaseHittableDamageableItem, public IExplosibleItem {
public:
    /// While switched on: an explosion push on its body (a force over one step, no lift).
    void Explosion(float force, const Engine::Vec3& position, float radius, float damage) override;
};

} // namespace Quillmont::PulpBlitz::Game
