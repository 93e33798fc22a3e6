#pragma once

namespace Quillmont::PulpBlitz::Game {

/// The life cycle every part of a level shares (the level, its stages, their controllers,
/// characters, items, zones): wired once, restarted, switched in and out of play. Owners
/// drive their parts in a fixed order and skip the ones that are absent. Main thread only.
class ILevelItemComponent {
public:
    virtual ~ILevelItemComponent() = default;

    /// Whether the part currently takes part in play.
    [[nodiscard]] virtual bool IsActive() const = 0;
    /// One-time wiring after the level instance was created; ends in `Restart(false)`.
    virtual void Initialize() = 0;
    /// Back to the start state; `full` also restarts the parts this one owns.
    virtual void Restart(bool full) = 0;
    /// Switches play on or off; `force` applies the switch even when `value` is the current
    /// state.
    virtual void SetActive(bool value, bool force) = 0;
};

} // namespace Quillmont::PulpBlitz::Game
