#pragma once

#include "game/weapons/hits/IExplosibleItem.h"
#include "game/weapons/items/BaseHittableDamageableItem.h"

namespace Quillmont::PulpBlitz::Game {

/// A glass pane: breaks into shards, and an explosion in reach breaks it. Main thread only.
class GlassHittableItem : public BaseHittableDamageableItem, public IExplosibleItem {
public:
    /// While switched on: damage equal to its remaining health.
    void Explosion(float force, const Engine::Vec3& position, float radius, float damage) override;
};

} // namespace Quillmont::PulpBlitz::Game
