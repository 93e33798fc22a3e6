#pragma once

#include "game/characters/base/CharacterHealthController.h"

namespace Quillmont::PulpBlitz::Game {

/// A boss's health part; the boss sets its health to the sum of its parts' health.
class BossEnemyCharacterHealthController : public CharacterHealthController {};

} // namespace Quillmont::PulpBlitz::Game
