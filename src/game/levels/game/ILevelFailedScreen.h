#pragma once

#include "engine/object/Event.h"
#include "game/levels/EGameFailedReason.h"

#include <functional>

namespace Quillmont::PulpBlitz::Game {

/// What the game controller needs of the screen after a death: it offers a continuation or a
/// restart and answers with one of its two events. The level-failed screen of the game's UI
/// implements it and is bound by it. Main thread only.
class ILevelFailedScreen {
public:
    virtual ~ILevelFailedScreen() = default;

    /// The player chose to restart the level.
    Engine::Event<> onRestart;
    /// The continuation was granted (true) or refused or impossible (false), with the reason
    /// the screen was shown for.
    Engine::Event<EGameFailedReason, bool> onContinue;

    /// Shows the screen for `reason`, offering the continuation only when `canShowRewarded`
    /// (and an ad is ready), then calls `callback` once fully shown.
    virtual void DoShow(EGameFailedReason reason, bool canShowRewarded, bool force, std::function<void()> callback) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
