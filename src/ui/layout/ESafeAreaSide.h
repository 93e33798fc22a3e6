/*
 * Defines the side flags with their bit test and union, plus the name table through which the
 * engine's enum support can map them to text.
 */
#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

/// Which insets a safe-area calculator may report; flags, combined with `|`.
enum class ESafeAreaSide : std::int32_t {
    NONE = 0,
    TOP = 2,
    BOTTOM = 4,
    LEFT = 8,
    RIGHT = 16,
    // In two's complement -1 has every bit set, so the test below succeeds for each side.
    ALL = -1,
};

/// Whether every bit of `flag` is set in `sides`.
constexpr bool HasSafeAreaSide(ESafeAreaSide sides, ESafeAreaSide flag)
{
    const auto bits = static_cast<std::int32_t>(flag);
    // Comparing with the whole mask demands all its bits: with TOP | LEFT = 10, BOTTOM gives 10 &
    // 4 = 0 and fails. NONE as the flag always passes, since 0 == 0.
    return (static_cast<std::int32_t>(sides) & bits) == bits;
}

constexpr ESafeAreaSide operator|(ESafeAreaSide a, ESafeAreaSide b)
{
    return static_cast<ESafeAreaSide>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

} // namespace Quillmont::PulpBlitz::Game

template <>
struct Quillmont::Engine::EnumTraits<Quillmont::PulpBlitz::Game::ESafeAreaSide> {
    using E = Quillmont::PulpBlitz::Game::ESafeAreaSide;
    static constexpr std::array entries{
        std::pair{E::NONE, std::string_view("NONE")},
        std::pair{E::TOP, std::string_view("TOP")},
        std::pair{E::BOTTOM, std::string_view("BOTTOM")},
        std::pair{E::LEFT, std::string_view("LEFT")},
        std::pair{E::RIGHT, std::string_view("RIGHT")},
        std::pair{E::ALL, std::string_view("ALL")},
    };
};
