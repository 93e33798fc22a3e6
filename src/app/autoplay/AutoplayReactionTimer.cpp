/*
 * Turns a seeded random stream into reaction delays spread evenly between two bounds.
 */
#include "app/autoplay/AutoplayReactionTimer.h"

namespace Quillmont::Project::Game {

AutoplayReactionTimer::AutoplayReactionTimer(std::uint64_t seed, double minimumSeconds, double maximumSeconds)
    : _random(seed, 0x6A09E667F3BCC909ull)
    , _minimumSeconds(minimumSeconds)
    , _maximumSeconds(maximumSeconds)
{
}

double AutoplayReactionTimer::NextDelay()
{
    // With bounds 0.2 and 0.6, a draw of 0.5 gives 0.4.
    return _minimumSeconds + (_maximumSeconds - _minimumSeconds) * _random.NextUnit();
}

} // namespace Quillmont::Project::Game
