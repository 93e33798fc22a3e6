#pragma once

#include "game/characters/base/ICharacterController.h"

namespace Quillmont::PulpBlitz::Game {

/// A hostage standing in a stage: listed by the stage's hostage list, killed by dead zones,
/// and cheering once the stage's enemies are all dead.
class IHostageCharacterController : public virtual ICharacterController {
public:
    /// Shows the hostage's joy at being freed.
    virtual void SetAsVictory() = 0;
};

} // namespace Quillmont::PulpBlitz::Game
