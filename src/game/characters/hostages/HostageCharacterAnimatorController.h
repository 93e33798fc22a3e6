#pragma once

#include "engine/animation/Animator.h"
#include "game/characters/puppet/BasePuppetCharacterAnimatorController.h"

namespace Quillmont::PulpBlitz::Game {

/// The animation part of a stage hostage: besides the puppet's states it has the bools
/// "victory" (freed) and "defeat". A restart clears both.
///
/// Content: the fields of `BasePuppetCharacterAnimatorController`. Main thread only.
class HostageCharacterAnimatorController : public BasePuppetCharacterAnimatorController {
public:
    static constexpr int VictoryId = Engine::Animator::Hash("victory");
    static constexpr int DefeatId = Engine::Animator::Hash("defeat");

    /// The puppet restart, then "victory" and "defeat" false.
    void Restart(bool full) override;

    virtual void SetVictoryState(bool value);
    virtual void SetDefeatState(bool value);
};

} // namespace Quillmont::PulpBlitz::Game
