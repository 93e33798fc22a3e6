#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::Engine {

/// How a looping tween starts each new cycle.
enum class ELoopType : std::uint8_t {
    RESTART,     ///< every cycle runs start to end again
    YOYO,        ///< odd cycles run back from end to start
    INCREMENTAL, ///< every cycle starts where the previous ended (value tweens only; a sequence restarts)
};

template <>
struct EnumTraits<ELoopType> {
    static constexpr std::array entries{
        std::pair{ELoopType::RESTART, std::string_view("RESTART")},
        std::pair{ELoopType::YOYO, std::string_view("YOYO")},
        std::pair{ELoopType::INCREMENTAL, std::string_view("INCREMENTAL")},
    };
};

} // namespace Quillmont::Engine
