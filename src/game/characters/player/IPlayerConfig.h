#pragma once

namespace Quillmont::PulpBlitz::Game {

/// The player character's tuning: how it walks and jumps between stages and how the slow
/// motion of a jump is shaped. Main thread only.
class IPlayerConfig {
public:
    virtual ~IPlayerConfig() = default;

    /// Walking speed in metres per second; a walk takes distance ÷ this.
    [[nodiscard]] virtual float GetMoveWalkingSpeed() const = 0;
    /// Speed in metres per second of a jump into a stage without living enemies.
    [[nodiscard]] virtual float GetMoveJumpingSpeed() const = 0;
    /// Seconds of a jump into a stage with living enemies.
    [[nodiscard]] virtual float GetMoveJumpingDuration() const = 0;
    /// Height of a jump in metres; halved for a jump into a stage without living enemies.
    [[nodiscard]] virtual float GetMoveJumpingPower() const = 0;
    /// Time scale at the start of the slow motion of a jump.
    [[nodiscard]] virtual float GetSlowMoFactor() const = 0;
    /// Slow-motion length parameter = jump duration × this.
    [[nodiscard]] virtual float GetSlowMoLengthFactor() const = 0;
    /// Seconds into a jump at which slow motion may start.
    [[nodiscard]] virtual float GetSlowMoPoint() const = 0;
};

} // namespace Quillmont::PulpBlitz::Game
