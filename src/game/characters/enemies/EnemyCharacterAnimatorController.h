#pragma once

#include "game/characters/enemies/BaseEnemyCharacterAnimatorController.h"

namespace Quillmont::PulpBlitz::Game {

/// The animation part of the ordinary enemies; the content kind of `BaseEnemyCharacterAnimatorController`.
class EnemyCharacterAnimatorController : public BaseEnemyCharacterAnimatorController {};

} // namespace Quillmont::PulpBlitz::Game
