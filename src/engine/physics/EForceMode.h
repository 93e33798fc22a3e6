#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::Engine {

/// How `Rigidbody::AddForce` reads its vector. Every mode is applied at the next physics step.
enum class EForceMode : std::uint8_t {
    /// Newtons, applied over the whole step: changes velocity by force * step / mass.
    FORCE,
    /// Metres per second squared over the step, whatever the mass.
    ACCELERATION,
    /// Newton-seconds at once: changes velocity by impulse / mass.
    IMPULSE,
    /// Metres per second at once, whatever the mass.
    VELOCITY_CHANGE,
};

template <>
struct EnumTraits<EForceMode> {
    static constexpr std::array entries{
        std::pair{EForceMode::FORCE, std::string_view("FORCE")},
        std::pair{EForceMode::ACCELERATION, std::string_view("ACCELERATION")},
        std::pair{EForceMode::IMPULSE, std::string_view("IMPULSE")},
        std::pair{EForceMode::VELOCITY_CHANGE, std::string_view("VELOCITY_CHANGE")},
    };
};

} // namespace Quillmont::Engine
