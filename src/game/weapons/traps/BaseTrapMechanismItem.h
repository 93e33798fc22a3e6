#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"
#include "game/levels/items/ILevelItemComponent.h"

namespace Quillmont::PulpBlitz::Game {

/// What a trap sets going when its button is shot: one action per `StartAction`, reported by
/// `onCompleteAction` when it ends. Main thread only.
class BaseTrapMechanismItem : public Engine::Component, public virtual ILevelItemComponent {
public:
    /// Raised when an action has ended.
    Engine::Event<> onCompleteAction;

    [[nodiscard]] bool IsActive() const override { return _isActive; }
    /// Drops the subscribers of `onCompleteAction`, then `Restart(false)`.
    void Initialize() override;
    /// Nothing here.
    void Restart(bool full) override;
    /// Stores the value.
    void SetActive(bool value, bool force) override;
    /// Starts one action.
    virtual void StartAction() = 0;

protected:
    /// Raises `onCompleteAction`.
    virtual void OnCompleteAction();

private:
    bool _isActive = false;
};

} // namespace Quillmont::PulpBlitz::Game
