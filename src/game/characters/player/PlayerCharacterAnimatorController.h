#pragma once

#include "game/characters/base/BaseCharacterAnimatorController.h"

namespace Quillmont::PulpBlitz::Game {

/// The player's animation part: adds the bools "victory" and "defeat" that the level's end
/// sets. The player moves by tweens, never by velocity, so "move" is not driven by the body.
/// Content: the fields of `BaseCharacterAnimatorController`. Main thread only.
class PlayerCharacterAnimatorController : public BaseCharacterAnimatorController {
public:
    /// Id of the bool "victory".
    static constexpr int VictoryId = Engine::Animator::Hash("victory");
    /// Id of the bool "defeat".
    static constexpr int DefeatId = Engine::Animator::Hash("defeat");

    /// The base restart, then "victory" and "defeat" are cleared (when the state machine can
    /// take them).
    void Restart(bool full) override;
    /// Does nothing: the body's velocity says nothing about the player's walking.
    void SetMoveVelocity() override;
    using BaseCharacterAnimatorController::SetMoveVelocity;

    virtual void SetVictoryState(bool value);
    virtual void SetDefeatState(bool value);
};

} // namespace Quillmont::PulpBlitz::Game
