#pragma once

#include "game/characters/enemies/BaseEnemyCharacterAnimatorController.h"

namespace Quillmont::PulpBlitz::Game {

/// A boss's animation part; the enemy's, as the content kind of bosses.
class BossEnemyCharacterAnimatorController : public BaseEnemyCharacterAnimatorController {};

} // namespace Quillmont::PulpBlitz::Game
