#pragma once

#include "engine/object/Event.h"

#include <functional>

namespace Quillmont::PulpBlitz::Game {

class ILevelItem;

/// What the game controller needs of the result screen after a completed level. The
/// level-complete screen of the game's UI implements it and is bound by it. Main thread only.
class ILevelCompleteScreen {
public:
    virtual ~ILevelCompleteScreen() = default;

    /// The player pressed the continue button.
    Engine::Event<> onContinueButtonClick;

    /// Shows the result of `levelItem`, then calls `callback` (when set).
    virtual void DoShow(ILevelItem* levelItem, std::function<void()> callback) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
