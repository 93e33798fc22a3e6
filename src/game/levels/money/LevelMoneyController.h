#pragma once

#include "engine/object/Event.h"
#include "engine/object/Lifetime.h"
#include "game/levels/items/ILevelItemComponent.h"

namespace Quillmont::PulpBlitz::Game {

/// Money collected during one level instance; starts at 0 on `Initialize` and on every
/// `Restart`. Never negative. Main thread only.
class LevelMoneyController : public ILevelItemComponent, public Engine::Lifetime {
public:
    /// The new amount, after every change (also the resets to 0).
    Engine::Event<int> onLevelMoneySet;

    [[nodiscard]] int LevelMoney() const { return _levelMoney; }
    [[nodiscard]] bool IsActive() const override { return _isActive; }

    /// Back to 0.
    void Initialize() override;
    /// Back to 0, full or not.
    void Restart(bool full) override;
    /// Stores `value`; nothing else depends on it.
    void SetActive(bool value, bool force) override;

    virtual void ResetLevelMoney();
    /// Adds `deltaValue`; the amount never goes below 0 and stops at the largest 32-bit amount.
    virtual void AddLevelMoney(int deltaValue);
    /// Sets the amount as given and raises `onLevelMoneySet(value)`.
    virtual void SetLevelMoney(int value);

private:
    bool _isActive = false;
    int _levelMoney = 0;
};

} // namespace Quillmont::PulpBlitz::Game
