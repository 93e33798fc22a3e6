#pragma once

namespace Quillmont::PulpBlitz::Game {

/// What the game controller needs of the slow-motion manager: hold slow motion still while the
/// continuation offer freezes game time, and let it run on afterwards. The slow-motion manager
/// implements it; without one there is nothing to pause. Main thread only.
class IGameSlowMoController {
public:
    virtual ~IGameSlowMoController() = default;

    /// Freezes a running slow motion where it is; nothing when none runs.
    virtual void PauseSlowMo() = 0;
    /// Lets a paused slow motion go on; nothing when none is paused.
    virtual void UnpauseSlowMo() = 0;
};

} // namespace Quillmont::PulpBlitz::Game
