#pragma once

namespace Quillmont::PulpBlitz::Game {

/// What the in-game restart button needs of the game controller: restarting the current
/// level. The game controller implements it and is bound by it in the game scene. Main thread.
class IGameLevelRestarter {
public:
    virtual ~IGameLevelRestarter() = default;
    /// Starts a restart of the current level; true when one began, false when there is no
    /// current level to restart. `force` has no effect on the answer.
    virtual bool RestartLevel(bool force) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
