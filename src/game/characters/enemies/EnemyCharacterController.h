#pragma once

#include "game/characters/enemies/BaseEnemyCharacterController.h"

namespace Quillmont::PulpBlitz::Game {

/// The ordinary enemies of the levels (cucumber, tomato, onion, ...): the content kind of
/// `BaseEnemyCharacterController`, with `characterType` [ENEMY] and `characterItem`
/// [ENEMY_DEFAULT]. Main thread only.
class EnemyCharacterController : public BaseEnemyCharacterController {
public:
    EnemyCharacterController()
        : BaseEnemyCharacterController(ECharacterType::ENEMY, ECharacterId::ENEMY_DEFAULT)
    {
    }
};

} // namespace Quillmont::PulpBlitz::Game
