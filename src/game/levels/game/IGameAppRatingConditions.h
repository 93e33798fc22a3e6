#pragma once

namespace Quillmont::PulpBlitz::Game {

/// The rate-us prompt as the game controller uses it after a completed level. The app-rating
/// conditions controller implements it; without one no prompt is ever offered. Main thread.
class IGameAppRatingConditions {
public:
    virtual ~IGameAppRatingConditions() = default;

    /// Opens the rating prompt when its conditions hold at `levelIndex` (the next level's
    /// index after a completion); true when it opened.
    virtual bool ShowIfNeeded(int levelIndex) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
