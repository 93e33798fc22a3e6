/*
 * Defines the nine alignments, their text names and their conversion to fractions, which works by
 * arithmetic on the enumerator values instead of a table.
 */
#pragma once

#include "engine/math/Math.h"
#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Quillmont::Engine {

/// Where content sits inside a rect: text inside its box, children inside a layout group.
enum class EUiAlignment : std::uint8_t {
    // The order matters: three per row, left to right, rows from top to bottom.
    // `AlignmentFraction` relies on it, so a new or moved value would shift the results.
    UPPER_LEFT,
    UPPER_CENTER,
    UPPER_RIGHT,
    MIDDLE_LEFT,
    MIDDLE_CENTER,
    MIDDLE_RIGHT,
    LOWER_LEFT,
    LOWER_CENTER,
    LOWER_RIGHT
};

// Pairs each value with its text name; a new enumerator needs an entry here too.
template <>
struct EnumTraits<EUiAlignment> {
    static constexpr std::array entries{std::pair{EUiAlignment::UPPER_LEFT, std::string_view("UPPER_LEFT")},
        std::pair{EUiAlignment::UPPER_CENTER, std::string_view("UPPER_CENTER")},
        std::pair{EUiAlignment::UPPER_RIGHT, std::string_view("UPPER_RIGHT")},
        std::pair{EUiAlignment::MIDDLE_LEFT, std::string_view("MIDDLE_LEFT")},
        std::pair{EUiAlignment::MIDDLE_CENTER, std::string_view("MIDDLE_CENTER")},
        std::pair{EUiAlignment::MIDDLE_RIGHT, std::string_view("MIDDLE_RIGHT")},
        std::pair{EUiAlignment::LOWER_LEFT, std::string_view("LOWER_LEFT")},
        std::pair{EUiAlignment::LOWER_CENTER, std::string_view("LOWER_CENTER")},
        std::pair{EUiAlignment::LOWER_RIGHT, std::string_view("LOWER_RIGHT")}};
};

/// The alignment as fractions: x 0 left .. 1 right, y 0 bottom .. 1 top.
[[nodiscard]] constexpr Vec2 AlignmentFraction(EUiAlignment alignment)
{
    // The remainder is the column and the quotient the row. MIDDLE_RIGHT is 5: column 2 gives x
    // 1.0, row 1 gives y 0.5.
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

} // namespace Quillmont::Engine
