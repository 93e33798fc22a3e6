#pragma once

#include "engine/object/Event.h"
#include "game/characters/base/BaseCharacterAnimatorController.h"

#include <string>

namespace Quillmont::PulpBlitz::Game {

/// The animation part of a puppet character. Besides the "move" flag it notices when a
/// character that fell has finished getting up: first the named transition out of the
/// get-up animation must be seen, then a standing or walking state must be reached.
///
/// Content: the fields of `BaseCharacterAnimatorController`, plus `idleAnimation` ["Idle"]
/// (played at a restart), `idleAnimationTag` ["Idle"], `moveAnimationTag` ["Move"] (tags of
/// the standing and walking states) and `getUpAnimationState` ["GetUp Out"] (name of the
/// transition that ends the get-up). Main thread only.
class BasePuppetCharacterAnimatorController : public BaseCharacterAnimatorController {
public:
    /// The character has got up and stands or walks again.
    Engine::Event<> onStandUpCallback;

    void Visit(Engine::Archive& archive) override;

    /// Drops the subscribers of `onStandUpCallback`, then the base initialisation.
    void Initialize() override;
    /// The base restart; no longer falling; the idle state plays from its start when the
    /// state machine can take it.
    void Restart(bool full) override;
    /// The "move" flag, then `CheckStandUp`.
    void Update() override;

    /// The character is down (or getting up): watch for the end of the get-up.
    virtual void SetAsFalling();
    /// While falling: waits for the get-up transition, then for a standing or walking state,
    /// and then raises `onStandUpCallback` once.
    virtual void CheckStandUp();

    [[nodiscard]] bool IsFalling() const { return _isFalling; }
    [[nodiscard]] bool IsGetUp() const { return _isGetUp; }

protected:
    /// Sets or resets the trigger `id` when the state machine can take it.
    void SetTrigger(int id, bool value) const;

private:
    std::string _idleAnimation = "Idle";
    std::string _idleAnimationTag = "Idle";
    std::string _moveAnimationTag = "Move";
    std::string _getUpAnimationState = "GetUp Out";
    bool _isFalling = false;
    bool _isGetUp = false;
};

} // namespace Quillmont::PulpBlitz::Game
