#pragma once

#include "engine/animation/Animator.h"
#include "engine/object/Event.h"
#include "game/characters/puppet/BasePuppetCharacterAnimatorController.h"

#include <string>

namespace Quillmont::PulpBlitz::Game {

/// An enemy's animation part: sets the trigger "attack" and turns the clip events "attack"
/// (a strike lands) and "reload" into events.
///
/// Content: the fields of `BasePuppetCharacterAnimatorController`. Main thread only.
class BaseEnemyCharacterAnimatorController : public BasePuppetCharacterAnimatorController {
public:
    /// Id of the trigger "attack".
    static constexpr int AttackId = Engine::Animator::Hash("attack");

    /// The clip event "attack": a strike of the attack animation.
    Engine::Event<> onAttackCallback;
    /// The clip event "reload".
    Engine::Event<> onReloadCallback;

    /// Drops the subscribers of every event of the part, then the puppet initialisation.
    void Initialize() override;
    /// The puppet restart, then the trigger "attack" is reset.
    void Restart(bool full) override;
    /// "attack" and "reload" raise their events; other names nothing.
    void OnAnimatorStringCallback(const std::string& data) override;

    /// Sets (true) or resets (false) the trigger "attack".
    virtual void SetAttackState(bool value);
};

} // namespace Quillmont::PulpBlitz::Game
