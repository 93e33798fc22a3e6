#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::Engine {

/// Which clock advances an animator.
enum class EAnimatorUpdateMode : std::uint8_t {
    NORMAL,   ///< scaled frame time: slowed by slow motion, stopped at time scale 0
    UNSCALED, ///< real frame time: goes on in slow motion and at time scale 0
    PHYSICS,  ///< inside each physics step, by the step
};

template <>
struct EnumTraits<EAnimatorUpdateMode> {
    static constexpr std::array entries{
        std::pair{EAnimatorUpdateMode::NORMAL, std::string_view("NORMAL")},
        std::pair{EAnimatorUpdateMode::UNSCALED, std::string_view("UNSCALED")},
        std::pair{EAnimatorUpdateMode::PHYSICS, std::string_view("PHYSICS")},
    };
};

} // namespace Quillmont::Engine
