#include "app/autoplay/AutoplayAimError.h"

#include <cmath>
#include <numbers>

namespace Quillmont::Project::Game {

AutoplayAimError::AutoplayAimError(std::uint64_t seed, double widths)
    : _random(seed, 0xBB67AE8584CAA73Bull)
    , _widths(widths)
{
}

Engine::Vec2 AutoplayAimError::NextOffset(float targetWidthPixels)
{
    if (_widths <= 0.0 || !(targetWidthPixels > 0.0f) || !std::isfinite(targetWidthPixels)) {
        return Engine::Vec2(0.0f);
    }
    // The square root spreads the taps evenly over the disc's area rather than bunching them
    // at its centre.
    const double radius = _widths * targetWidthPixels * std::sqrt(_random.NextUnit());
    const double angle = 2.0 * std::numbers::pi * _random.NextUnit();
    return {static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle))};
}

} // namespace Quillmont::Project::Game
