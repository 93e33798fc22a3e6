#pragma once

#include "ui/screens/framework/UIBaseScreen.h"

namespace Quillmont::PulpBlitz::Game {

/// The game scene's top bar: a plain screen that holds the settings toggle and its panel.
/// Content fields: the screen's. Main thread only.
class UIGameTopBarPanel : public UIBaseScreen {};

} // namespace Quillmont::PulpBlitz::Game
