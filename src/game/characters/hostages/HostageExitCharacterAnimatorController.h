#pragma once

#include "game/characters/base/BaseCharacterAnimatorController.h"

namespace Quillmont::PulpBlitz::Game {

/// The animation part of an escape figure: its "move" flag follows the body's velocity.
class HostageExitCharacterAnimatorController : public BaseCharacterAnimatorController {};

} // namespace Quillmont::PulpBlitz::Game
