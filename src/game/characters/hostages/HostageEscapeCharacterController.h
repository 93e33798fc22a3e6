#pragma once

#include "engine/object/Event.h"
#include "engine/object/Subscriptions.h"
#include "game/characters/base/BaseCharacterController.h"

namespace Quillmont::PulpBlitz::Game {

class HostageExitCharacterAnimatorController;
class HostageExitCharacterMoveController;

/// A freed hostage's simple walking figure at the end of a level: it walks from its start
/// point to the getaway car, then switches itself off, hides and reports the arrival.
///
/// Content: the fields of `BaseCharacterController` with `characterType` [HOSTAGE] and a
/// `HostageExitCharacterMoveController` as `moveController`. Main thread only.
class HostageEscapeCharacterController : public BaseCharacterController {
public:
    HostageEscapeCharacterController()
        : BaseCharacterController(ECharacterType::HOSTAGE, ECharacterId::HOSTAGE_DEFAULT)
    {
    }

    /// The figure arrived, switched off and hidden.
    Engine::Event<HostageEscapeCharacterController&> onComeDestination;

    /// Drops the subscribers of `onComeDestination`, initialises the character and listens
    /// to its movement part's arrival (once).
    void Initialize() override;

    /// Where it starts and where it walks to (the movement part's points).
    virtual void SetMovePoints(Engine::SceneObject* startPoint, Engine::SceneObject* targetPoint);

    [[nodiscard]] HostageExitCharacterMoveController* GetHostageCharacterMoveController() const;
    [[nodiscard]] HostageExitCharacterAnimatorController* GetHostageCharacterAnimatorController() const;

protected:
    virtual void OnComeDestination(Engine::SceneObject& targetPoint);

private:
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
