#pragma once

#include "ui/screens/framework/UIBaseScreen.h"

#include <functional>

namespace Quillmont::PulpBlitz::Game {

class ILevelItem;

/// A panel of the level complete screen that presents one kind of reward for the finished
/// level (the progress towards the next weapon skin, for one). The screen prepares every panel
/// before it appears, then runs them one after the other once it is shown. Main thread only.
class UIBaseLevelCompleteRewardsPanel : public UIBaseScreen {
public:
    /// Prepares the panel for `levelItem` before the screen appears (nothing is animated yet).
    virtual void InitializePanel(ILevelItem* levelItem) = 0;
    /// Presents the panel's reward for `levelItem` and calls `callback` exactly once when the
    /// panel is done (at once when it has nothing to present).
    virtual void CheckRewardsPanel(ILevelItem* levelItem, std::function<void()> callback) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
