#pragma once

#include "engine/math/Math.h"
#include "engine/object/Event.h"

namespace Quillmont::PulpBlitz::Game {

/// The player's finger as the game hears it: every press and release in viewport coordinates
/// (x 0 … 1 left to right, y 0 … 1 bottom to top). The player character starts the level on a
/// press and the player's gun fires at it. The game's click controls implement it and are bound
/// by it. Main thread only.
class IGameClickControls {
public:
    virtual ~IGameClickControls() = default;

    /// Raised on every press with its viewport position.
    Engine::Event<Engine::Vec2> onPointerDown;
    /// Raised on every release with its viewport position.
    Engine::Event<Engine::Vec2> onPointerUp;
};

} // namespace Quillmont::PulpBlitz::Game
