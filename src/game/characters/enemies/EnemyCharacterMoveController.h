#pragma once

#include "game/characters/enemies/BaseEnemyCharacterMoveController.h"

namespace Quillmont::PulpBlitz::Game {

/// The movement part of the ordinary enemies; the content kind of `BaseEnemyCharacterMoveController`.
class EnemyCharacterMoveController : public BaseEnemyCharacterMoveController {};

} // namespace Quillmont::PulpBlitz::Game
