/*
 * Defines the body groups a muscle can belong to and pairs each value with its text for lookups
 * through `EnumTraits`.
 */
#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::Engine {

/// What part of a body a muscle moves; hit reactions pick their push per group.
enum class EMuscleGroup : std::int32_t { HIPS, SPINE, HEAD, ARM, HAND, LEG, FOOT, PROP };

template <>
struct EnumTraits<EMuscleGroup> {
    // The array takes its length from this list, so a new enumerator compiles without a pair here
    // and would simply have no name.
    static constexpr std::array entries{
        std::pair{EMuscleGroup::HIPS, std::string_view("HIPS")},
        std::pair{EMuscleGroup::SPINE, std::string_view("SPINE")},
        std::pair{EMuscleGroup::HEAD, std::string_view("HEAD")},
        std::pair{EMuscleGroup::ARM, std::string_view("ARM")},
        std::pair{EMuscleGroup::HAND, std::string_view("HAND")},
        std::pair{EMuscleGroup::LEG, std::string_view("LEG")},
        std::pair{EMuscleGroup::FOOT, std::string_view("FOOT")},
        std::pair{EMuscleGroup::PROP, std::string_view("PROP")},
    };
};

} // namespace Quillmont::Engine
