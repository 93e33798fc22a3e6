#pragma once

#include "game/weapons/items/BaseHittableItem.h"

namespace Quillmont::PulpBlitz::Game {

/// The ground and walls: knives stick in them. Takes part in play while its component is
/// enabled, with no stage needed to switch it on. Main thread only.
class GroundHittableItem : public BaseHittableItem {
public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Quillmont::PulpBlitz::Game
