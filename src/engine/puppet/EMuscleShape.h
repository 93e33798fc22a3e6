/*
 * Defines the collider shapes for muscles and pairs each value with its text.
 */
#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::Engine {

/// The collider a muscle body gets.
enum class EMuscleShape : std::uint8_t { CAPSULE, BOX, SPHERE };

template <>
struct EnumTraits<EMuscleShape> {
    // A new shape needs its pair here and its own size count in `MuscleSettings::Visit`.
    static constexpr std::array entries{
        std::pair{EMuscleShape::CAPSULE, std::string_view("CAPSULE")},
        std::pair{EMuscleShape::BOX, std::string_view("BOX")},
        std::pair{EMuscleShape::SPHERE, std::string_view("SPHERE")},
    };
};

} // namespace Quillmont::Engine
