#pragma once

namespace Quillmont::PulpBlitz::Game {

/// The two delays of the level loop, in seconds of game time.
class IGameConfigs {
public:
    virtual ~IGameConfigs() = default;
    /// Wait between covering the screen with the level information screen and loading the level.
    [[nodiscard]] virtual float LevelsChangeDelay() const = 0;
    /// Handed to the player character when it leaves a completed stage.
    [[nodiscard]] virtual float StagesChangeDelay() const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
