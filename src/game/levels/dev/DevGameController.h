#pragma once

#include "game/levels/game/GameController.h"

namespace Quillmont::PulpBlitz::Game {

/// The developer scene's game controller: the game controller's level loop, unchanged, over
/// the levels placed in that scene. Main thread only.
class DevGameController : public GameController {};

} // namespace Quillmont::PulpBlitz::Game
