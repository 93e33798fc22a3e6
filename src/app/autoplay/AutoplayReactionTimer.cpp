#include "app/autoplay/AutoplayReactionTimer.h"

namespace Quillmont::Project::Game {

AutoplayReactionTimer::AutoplayReactionTimer(std::uint64_t seed)
    // A fixed offset keeps seed 0 from starting on the generator's own zero.
    : _state(seed ^ 0x6A09E667F3BCC909ull)
{
}

std::uint64_t AutoplayReactionTimer::NextBits()
{
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double AutoplayReactionTimer::NextDelay()
{
    // 53 bits give a double in [0, 1) exactly.
    const double unit = static_cast<double>(NextBits() >> 11) * 0x1.0p-53;
    return MinimumSeconds + (MaximumSeconds - MinimumSeconds) * unit;
}

} // namespace Quillmont::Project::Game
