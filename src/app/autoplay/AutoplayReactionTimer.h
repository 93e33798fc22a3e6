#pragma once

#include "app/autoplay/AutoplayRandom.h"

#include <cstdint>

namespace Quillmont::Project::Game {

/// The autoplay bot's human reaction delays: seconds between seeing something and tapping it,
/// spread evenly over [minimum, maximum]. Drawn from its own stream seeded with the run's
/// seed, so the same seed gives the same delays on every machine and the bot does not disturb
/// the game's own random numbers.
class AutoplayReactionTimer {
public:
    /// The quickest bot's range.
    static constexpr double MinimumSeconds = 0.2;
    static constexpr double MaximumSeconds = 0.45;

    explicit AutoplayReactionTimer(std::uint64_t seed, double minimumSeconds = MinimumSeconds,
        double maximumSeconds = MaximumSeconds);

    /// The next delay, seconds.
    [[nodiscard]] double NextDelay();

private:
    AutoplayRandom _random;
    double _minimumSeconds;
    double _maximumSeconds;
};

} // namespace Quillmont::Project::Game
