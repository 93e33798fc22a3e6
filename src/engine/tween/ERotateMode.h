#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::Engine {

/// How a rotation tween gets from its start rotation to the Euler angles it was given.
enum class ERotateMode : std::uint8_t {
    FAST,            ///< shortest arc to the end rotation (angles past 360 wrap)
    FAST_BEYOND_360, ///< the Euler angles themselves are interpolated, so +360 is a full turn
    LOCAL_AXIS_ADD,  ///< the angles are added about the node's own axes (always relative)
};

template <>
struct EnumTraits<ERotateMode> {
    static constexpr std::array entries{
        std::pair{ERotateMode::FAST, std::string_view("FAST")},
        std::pair{ERotateMode::FAST_BEYOND_360, std::string_view("FAST_BEYOND_360")},
        std::pair{ERotateMode::LOCAL_AXIS_ADD, std::string_view("LOCAL_AXIS_ADD")},
    };
};

} // namespace Quillmont::Engine
