#pragma once

#include "app/autoplay/AutoplayRandom.h"
#include "engine/math/Math.h"

#include <cstdint>

namespace Quillmont::Project::Game {

/// Where a person's tap lands around the point they meant: evenly over a disc whose radius is
/// `widths` times the target's width on screen. A zero error draws no numbers, so a bot that
/// aims true plays exactly as it did before aiming could be off.
class AutoplayAimError {
public:
    AutoplayAimError(std::uint64_t seed, double widths);

    /// The tap's offset in pixels from the target's centre, for a target `targetWidthPixels`
    /// wide on screen.
    [[nodiscard]] Engine::Vec2 NextOffset(float targetWidthPixels);

private:
    AutoplayRandom _random;
    double _widths;
};

} // namespace Quillmont::Project::Game
