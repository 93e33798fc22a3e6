#pragma once

#include <functional>

namespace Quillmont::PulpBlitz::Game {

class ILevelConfig;

/// What the game controller needs of the curtain that covers a level while it loads or
/// restarts. The level information screen of the game's UI implements it and is bound by it.
/// Main thread only.
class ILevelInfoScreen {
public:
    virtual ~ILevelInfoScreen() = default;
    /// Shows the number of `levelIndex` (`levelConfig` may be null: nothing selected yet) and
    /// calls `callback` once fully shown; without `force` a screen already opening or open is
    /// left alone and never calls back.
    virtual void DoShow(int levelIndex, ILevelConfig* levelConfig, bool force, std::function<void()> callback) = 0;
    /// Uncovers the level and calls `callback` once fully hidden.
    virtual void DoHide(bool force, std::function<void()> callback) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
