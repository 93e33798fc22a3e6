#pragma once

namespace Quillmont::PulpBlitz::Game {

/// What the player character needs of the game's slow motion: start it during a jump into a
/// stage, end it on arrival, and know whether it runs. The slow-motion manager of the game
/// scene implements it; without one the player simply plays at normal speed. Main thread only.
class ISlowMoManager {
public:
    virtual ~ISlowMoManager() = default;

    /// Slow motion is in effect.
    [[nodiscard]] virtual bool IsActive() const = 0;
    /// Drops the time scale to `factor` at once and eases it back over a time set by
    /// `length` (seconds).
    virtual void DoSlowMo(float factor, float length) = 0;
    /// Ends slow motion at once; nothing when it is not running.
    virtual void ResetSlowMo() = 0;
};

} // namespace Quillmont::PulpBlitz::Game
