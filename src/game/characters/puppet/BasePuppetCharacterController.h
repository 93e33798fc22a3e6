#pragma once

#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/puppet/EPuppetState.h"
#include "game/characters/base/BaseCharacterController.h"
#include "game/characters/puppet/IPuppetCharacterController.h"

namespace Quillmont::Engine {
class PuppetBehaviour;
class PuppetMaster;
class SceneObject;
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

class BasePuppetCharacterAnimatorController;
class BasePuppetCharacterMoveController;
class PuppetCharacterStateChecker;

/// A character with an active-ragdoll body. A strong hit knocks it loose: it stops walking,
/// falls, gets up by itself and walks on once the get-up animation has ended (and only when
/// it is still alive and active). Death lets the body collapse for good, until a full
/// restart brings the puppet back.
///
/// Content: the fields of `BaseCharacterController`, plus `puppetMaster`, `puppetBehaviour`
/// (balance, falling and getting up) and `puppetStateChecker` (all optional). The movement
/// and animation parts are expected to be the puppet kinds; other kinds only miss the
/// target point and the get-up detection. Main thread only.
class BasePuppetCharacterController : public BaseCharacterController, public virtual IPuppetCharacterController {
public:
    void Visit(Engine::Archive& archive) override;

    /// The base initialisation, then `InitializePuppet`.
    void Initialize() override;
    /// A full restart first brings the puppet back (`Resurrect` on master and behaviour, no
    /// longer loose); then the base restart; then `RestartPuppet`.
    void Restart(bool full) override;

    /// Walks towards `target` (or stands when nullptr): the movement part's `SetTargetPoint`.
    virtual void SetTargetPoint(Engine::SceneObject* target);

    /// The character is loose: fallen, or getting up.
    [[nodiscard]] bool IsUnpinned() const { return _isUnpinned; }
    [[nodiscard]] Engine::PuppetMaster* GetPuppetMaster() const;
    [[nodiscard]] Engine::PuppetBehaviour* GetPuppetBehaviour() const;
    [[nodiscard]] PuppetCharacterStateChecker* GetPuppetStateChecker() const;
    /// The movement part as the puppet kind, or nullptr.
    [[nodiscard]] BasePuppetCharacterMoveController* GetPuppetCharacterMoveController() const;
    /// The animation part as the puppet kind, or nullptr.
    [[nodiscard]] BasePuppetCharacterAnimatorController* GetPuppetCharacterAnimatorController() const;

    /// While alive and active: going `UNPINNED` makes a standing character loose (movement
    /// off); going back to `PUPPET` makes a loose one stand (movement on). Nothing else.
    virtual void OnPuppetStateSwitch(Engine::EPuppetState state);

protected:
    BasePuppetCharacterController() = default;
    BasePuppetCharacterController(ECharacterType characterType, ECharacterId characterItem)
        : BaseCharacterController(characterType, characterItem)
    {
    }

    /// Clears the master's after-late-step callbacks and listens to the behaviour's lose
    /// balance and both get-up events (once, however often this runs).
    virtual void InitializePuppet();
    /// A full restart puts a set-up puppet back in the `PUPPET` state.
    virtual void RestartPuppet(bool full);
    /// The character is loose; movement off.
    virtual void OnLoseBalance();
    /// The character starts getting up: still loose; the animation part watches for the end.
    virtual void OnPuppetGetUp();
    /// The get-up ended: when alive and active, no longer loose and movement on.
    virtual void OnStandUp();

    /// The base step, then the animation part's stand-up event is listened to.
    void InitializeAnimator() override;
    /// The base death, then the puppet may not get up and goes `UNPINNED`: it collapses.
    void OnDead(IDamageableItem& damageableItem) override;
    /// Switching movement off always passes; switching it on only while not loose.
    void SetActiveMoving(bool value, bool force) override;

private:
    Engine::Ref<Engine::PuppetMaster> _puppetMaster;
    Engine::Ref<Engine::PuppetBehaviour> _puppetBehaviour;
    Engine::Ref<PuppetCharacterStateChecker> _puppetStateChecker;
    bool _isUnpinned = false;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
