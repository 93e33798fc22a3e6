/*
 * Draws runs of delays from freshly seeded timers and checks two things: a seed fixes the whole
 * sequence, and the draws fill the allowed range evenly.
 */
#include "app/autoplay/AutoplayReactionTimer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Quillmont::Project::Game {
namespace {

std::vector<double> AutoplayReactionDelays(std::uint64_t seed, int count)
{
    AutoplayReactionTimer timer(seed);
    std::vector<double> delays;
    for (int i = 0; i < count; ++i) {
        delays.push_back(timer.NextDelay());
    }
    return delays;
}

TEST(AutoplayReactionTimer, TheSameSeedGivesTheSameDelaysAndAnotherSeedOthers)
{
    // For the largest seed, seed + 1 wraps to 0, which is well defined for unsigned integers, so
    // that pass compares it with seed 0.
    for (const std::uint64_t seed : {0ull, 1ull, 42ull, 0xFFFFFFFFFFFFFFFFull}) {
        EXPECT_EQ(AutoplayReactionDelays(seed, 50), AutoplayReactionDelays(seed, 50)) << seed;
        EXPECT_NE(AutoplayReactionDelays(seed, 50), AutoplayReactionDelays(seed + 1, 50)) << seed;
    }
}

TEST(AutoplayReactionTimer, DelaysSpreadOverTheHumanRange)
{
    const std::vector<double> delays = AutoplayReactionDelays(7, 2000);
    const auto [low, high] = std::minmax_element(delays.begin(), delays.end());
    EXPECT_GE(*low, AutoplayReactionTimer::MinimumSeconds);
    EXPECT_LE(*high, AutoplayReactionTimer::MaximumSeconds);
    // Evenly spread: both ends of the range are reached and the first draws are not all alike.
    EXPECT_LT(*low, 0.21);
    EXPECT_GT(*high, 0.44);
    const long shortOnes = std::count_if(delays.begin(), delays.end(), [](double d) { return d < 0.325; });
    // Half the draws must be shorter than 0.325, within 0.05: between 900 and 1100 of the 2000.
    EXPECT_NEAR(static_cast<double>(shortOnes) / static_cast<double>(delays.size()), 0.5, 0.05);
}

} // namespace
} // namespace Quillmont::Project::Game
