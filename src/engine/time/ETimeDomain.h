#pragma once

#include <cstdint>

namespace Quillmont::Engine {

/// Which clock a timer, tween or animator follows.
enum class ETimeDomain : std::uint8_t {
    SCALED,   ///< game time: slowed by slow motion, stopped at time scale 0
    UNSCALED, ///< real time, clamped per frame
    PHYSICS,  ///< scaled time in physics steps
};

} // namespace Quillmont::Engine
