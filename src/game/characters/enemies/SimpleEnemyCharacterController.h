#pragma once

#include "game/characters/base/BaseCharacterController.h"
#include "game/characters/enemies/IEnemyCharacterController.h"

namespace Quillmont::PulpBlitz::Game {

/// An enemy that stands where the level puts it and only has health: it can be listed by a
/// stage, hurt, killed (by damage, by a dead zone, by the stage's `KillAll`) and reborn. Test
/// levels use it where walking, fighting puppets would only get in the way; the game's own
/// enemies are `EnemyCharacterController`s.
///
/// Content: the character fields of `BaseCharacterController`, with `characterType` [ENEMY]
/// and `characterItem` [ENEMY_DEFAULT]; `healthController` may be left out when the health
/// part sits on the same object. Main thread only.
class SimpleEnemyCharacterController : public BaseCharacterController, public IEnemyCharacterController {
public:
    SimpleEnemyCharacterController()
        : BaseCharacterController(ECharacterType::ENEMY, ECharacterId::ENEMY_DEFAULT)
    {
    }

    /// The authored health part, or else the one on the same object.
    [[nodiscard]] CharacterHealthController* GetHealthController() const override;
};

} // namespace Quillmont::PulpBlitz::Game
