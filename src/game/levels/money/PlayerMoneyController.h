#pragma once

#include "engine/di/Lifecycle.h"
#include "engine/object/Event.h"
#include "engine/object/Lifetime.h"

namespace Quillmont::PulpBlitz::Game {

/// The player's persistent money, stored under `player_money` (0 when absent). Loaded when the
/// game scene's context calls `Initialize()`; changes raise `onGlobalMoneySet` with the new
/// amount and are written to the store only when asked (`save`, `SaveGlobalMoney`). Nothing in
/// the game earns or spends money yet; features that do go through here. Main thread only; a
/// preference store must be current.
class PlayerMoneyController : public Engine::Di::IInitializable, public Engine::Lifetime {
public:
    /// The new amount, after every `SetGlobalMoney` (also through `AddGlobalMoney`).
    Engine::Event<int> onGlobalMoneySet;

    [[nodiscard]] int GlobalMoney() const { return _globalMoney; }

    /// Reads the stored amount; raises nothing.
    void Initialize() override;
    /// Reads the stored amount again; raises nothing.
    virtual void LoadCurrentMoney();
    /// Adds `deltaValue` (negative spends); the balance never goes below 0 and stops at the
    /// largest 32-bit amount instead of wrapping.
    virtual void AddGlobalMoney(int deltaValue, bool save);
    /// Sets the amount as given (no clamping); with `save`, stores and writes it at once. Then
    /// raises `onGlobalMoneySet(value)`.
    virtual void SetGlobalMoney(int value, bool save);
    /// Stores the current amount and writes the store at once.
    virtual void SaveGlobalMoney();

private:
    int _globalMoney = 0;
};

} // namespace Quillmont::PulpBlitz::Game
