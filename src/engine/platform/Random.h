#pragma once

#include <cstdint>
#include <random>

namespace Quillmont::Engine {

/// The game's random numbers, from one seed so that a headless run repeats exactly.
/// Integer ranges exclude their maximum; float ranges include both ends. Main thread only.
class Random {
public:
    static void Seed(std::uint64_t seed) { Engine().seed(seed); }
    /// An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive)
    {
        if (maxExclusive <= minInclusive) {
            return minInclusive;
        }
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
    }
    /// A float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive)
    {
        if (maxInclusive <= minInclusive) {
            return minInclusive;
        }
        const double unit = static_cast<double>(Engine()()) / static_cast<double>(std::mt19937_64::max());
        return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
    }
    /// A float in [0, 1].
    static float Value() { return Range(0.0f, 1.0f); }

private:
    static std::mt19937_64& Engine()
    {
        static std::mt19937_64 engine(0);
        return engine;
    }
};

} // namespace Quillmont::Engine
