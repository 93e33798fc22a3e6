#pragma once

#include <chrono>
#include <cstdint>
#include <limits>

namespace Quillmont::Engine {

/// How much main-thread work one frame may spend on loading and instancing, shared by every
/// asynchronous load and instantiation that runs in that frame. Work is counted in units (one
/// template node built, one component's fields read, one asset read); a timed budget also
/// stops once its time is up, a counted one (repeatable headless runs) only after its units.
/// A unit that has started always finishes, so a slice may overrun by one unit. Main thread.
class SliceBudget {
public:
    using Clock = std::chrono::steady_clock;

    /// No limit: the synchronous paths.
    static SliceBudget Unlimited() { return SliceBudget(); }
    /// At most `maxUnits` units and, when `time` is positive, until `time` has passed.
    SliceBudget(std::chrono::microseconds time, std::int64_t maxUnits)
        : _deadline(time.count() > 0 ? Clock::now() + time : Clock::time_point::max())
        , _maxUnits(maxUnits)
    {
    }

    /// Takes one unit: true while the budget lasts. The first unit of a budget is always
    /// granted, so every frame makes progress.
    bool Spend()
    {
        if (_spent > 0 && IsExhausted()) {
            return false;
        }
        ++_spent;
        return true;
    }
    /// True once the units or the time are used up.
    [[nodiscard]] bool IsExhausted() const
    {
        return _spent >= _maxUnits || (_deadline != Clock::time_point::max() && Clock::now() >= _deadline);
    }
    [[nodiscard]] std::int64_t Spent() const { return _spent; }

private:
    SliceBudget() = default;

    Clock::time_point _deadline = Clock::time_point::max();
    std::int64_t _maxUnits = std::numeric_limits<std::int64_t>::max();
    std::int64_t _spent = 0;
};

} // namespace Quillmont::Engine
