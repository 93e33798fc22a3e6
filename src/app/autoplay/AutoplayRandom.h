#pragma once

#include <cstdint>

namespace Quillmont::Project::Game {

/// The autoplay bot's random numbers: SplitMix64, whose output is fixed by its definition
/// (unlike the standard distributions), so the same seed gives the same play on every
/// machine. Each use seeds its own stream with a different `salt`, so that one use drawing
/// more or fewer numbers leaves the others as they were, and the game's own random numbers
/// are never touched.
class AutoplayRandom {
public:
    AutoplayRandom(std::uint64_t seed, std::uint64_t salt)
        // The salt also keeps seed 0 from starting on the generator's own zero.
        : _state(seed ^ salt)
    {
    }

    /// A number in [0, 1), from 53 random bits.
    [[nodiscard]] double NextUnit() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

private:
    std::uint64_t NextBits()
    {
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    std::uint64_t _state;
};

} // namespace Quillmont::Project::Game
