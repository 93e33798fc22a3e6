#pragma once

#include "ui/screens/framework/UIBaseScreen.h"

namespace Quillmont::PulpBlitz::Game {

/// A plain panel with the screen cycle and nothing added.
class UIJustScreen final : public UIBaseScreen {};

} // namespace Quillmont::PulpBlitz::Game
