#pragma once

#include <cstdint>

namespace Quillmont::Project::Game {

/// The autoplay bot's human reaction delays: seconds between seeing something and tapping it,
/// spread evenly over [`MinimumSeconds`, `MaximumSeconds`]. Drawn from its own generator seeded
/// with the run's seed, so the same seed gives the same delays on every machine and the bot
/// does not disturb the game's own random numbers.
class AutoplayReactionTimer {
public:
    static constexpr double MinimumSeconds = 0.2;
    static constexpr double MaximumSeconds = 0.45;

    explicit AutoplayReactionTimer(std::uint64_t seed);

    /// The next delay, seconds.
    [[nodiscard]] double NextDelay();

private:
    /// SplitMix64: its output is fixed by its definition, unlike the standard distributions.
    std::uint64_t NextBits();

    std::uint64_t _state;
};

} // namespace Quillmont::Project::Game
