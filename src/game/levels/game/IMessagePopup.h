#pragma once

#include <functional>
#include <string>

namespace Quillmont::PulpBlitz::Game {

/// The short message the game shows over everything when something the player did not cause
/// goes wrong. The message pop-up screen of the game's UI implements it and is bound by it.
/// Main thread only.
class IMessagePopup {
public:
    virtual ~IMessagePopup() = default;
    /// Shows `message` for the pop-up's own duration, then calls `callback` (when set).
    virtual void DoShow(const std::string& message, bool force, std::function<void()> callback) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
