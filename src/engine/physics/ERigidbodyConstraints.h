/*
 * Packs six axis locks into one byte, positions in the low three bits and rotations in the next
 * three. Flags are combined with operator| and tested with HasConstraints, and the EnumTraits
 * table pairs the named values with their text.
 */
#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::Engine {

/// Axes along which a body may not move or about which it may not turn (world axes).
/// Members combine as bit flags.
enum class ERigidbodyConstraints : std::uint8_t {
    NONE = 0,
    FREEZE_POSITION_X = 1 << 0,
    FREEZE_POSITION_Y = 1 << 1,
    FREEZE_POSITION_Z = 1 << 2,
    FREEZE_POSITION = FREEZE_POSITION_X | FREEZE_POSITION_Y | FREEZE_POSITION_Z,
    FREEZE_ROTATION_X = 1 << 3,
    FREEZE_ROTATION_Y = 1 << 4,
    FREEZE_ROTATION_Z = 1 << 5,
    FREEZE_ROTATION = FREEZE_ROTATION_X | FREEZE_ROTATION_Y | FREEZE_ROTATION_Z,
    // Positions give 7 and rotations 56, so this is 63.
    FREEZE_ALL = FREEZE_POSITION | FREEZE_ROTATION,
};

// A scoped enum has no built-in |, hence the casts to the underlying byte and back.
constexpr ERigidbodyConstraints operator|(ERigidbodyConstraints a, ERigidbodyConstraints b)
{
    return static_cast<ERigidbodyConstraints>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

/// True when `set` holds every flag of `flags`.
constexpr bool HasConstraints(ERigidbodyConstraints set, ERigidbodyConstraints flags)
{
    // Compares with `flags` rather than with zero, so a partial match fails: FREEZE_POSITION_X
    // against FREEZE_POSITION gives 1, not 7. Asking for NONE is true for every set.
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flags)) == static_cast<std::uint8_t>(flags);
}

template <>
struct EnumTraits<ERigidbodyConstraints> {
    // Only the named combinations have an entry; X and Y position together, value 3, has none.
    static constexpr std::array entries{
        std::pair{ERigidbodyConstraints::NONE, std::string_view("NONE")},
        std::pair{ERigidbodyConstraints::FREEZE_POSITION_X, std::string_view("FREEZE_POSITION_X")},
        std::pair{ERigidbodyConstraints::FREEZE_POSITION_Y, std::string_view("FREEZE_POSITION_Y")},
        std::pair{ERigidbodyConstraints::FREEZE_POSITION_Z, std::string_view("FREEZE_POSITION_Z")},
        std::pair{ERigidbodyConstraints::FREEZE_POSITION, std::string_view("FREEZE_POSITION")},
        std::pair{ERigidbodyConstraints::FREEZE_ROTATION_X, std::string_view("FREEZE_ROTATION_X")},
        std::pair{ERigidbodyConstraints::FREEZE_ROTATION_Y, std::string_view("FREEZE_ROTATION_Y")},
        std::pair{ERigidbodyConstraints::FREEZE_ROTATION_Z, std::string_view("FREEZE_ROTATION_Z")},
        std::pair{ERigidbodyConstraints::FREEZE_ROTATION, std::string_view("FREEZE_ROTATION")},
        std::pair{ERigidbodyConstraints::FREEZE_ALL, std::string_view("FREEZE_ALL")},
    };
};

} // namespace Quillmont::Engine
