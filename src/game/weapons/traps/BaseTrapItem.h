#pragma once

#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "game/weapons/items/BaseHittableItem.h"
#include "services/settings/ESoundId.h"

namespace Quillmont::PulpBlitz::Game {

class BaseTrapButtonItem;
class BaseTrapMechanismItem;

/// A stage trap: shooting its button sets its mechanism going once, with its sound. When the
/// mechanism is done, a reusable trap's button is usable again; a one-shot trap's stays used
/// until a full restart, after which its stage switches it on again. Its parts follow it: the
/// trap's life cycle drives the button and the mechanism.
///
/// Content: those of `BaseHittableItem`, plus `buttonItem`, `mechanismItem`, `canReuse`
/// [false], `soundId`. Main thread only.
class BaseTrapItem : public BaseHittableItem {
public:
    void Visit(Engine::Archive& archive) override;

    /// The button's and the mechanism's initialisation and their events, then its own.
    void Initialize() override;
    /// Shown; a full restart also restarts the button and the mechanism.
    void Restart(bool full) override;
    /// Its own switch, then the button's and the mechanism's.
    void SetActive(bool value, bool force) override;

    [[nodiscard]] BaseTrapButtonItem* GetButtonItem() const;
    [[nodiscard]] BaseTrapMechanismItem* GetMechanismItem() const;
    [[nodiscard]] bool CanReuse() const { return _canReuse; }

protected:
    virtual void OnButtonClick();
    virtual void OnMechanismCompleteAction();
    virtual void PlayActivateSound();

private:
    Engine::Ref<BaseTrapButtonItem> _buttonItem;
    Engine::Ref<BaseTrapMechanismItem> _mechanismItem;
    bool _canReuse = false;
    ESoundId _soundId = ESoundId::NONE;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
