/*
 * Defines the three states of a joint's rotation axis and the table that pairs each with its name.
 */
#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::Engine {

/// How a joint lets one rotation axis move.
enum class EJointMotion : std::uint8_t {
    LOCKED,
    // The range comes from the joint's own limit settings, not from here.
    LIMITED,
    FREE,
};

template <>
struct EnumTraits<EJointMotion> {
    static constexpr std::array entries{
        std::pair{EJointMotion::LOCKED, std::string_view("LOCKED")},
        std::pair{EJointMotion::LIMITED, std::string_view("LIMITED")},
        std::pair{EJointMotion::FREE, std::string_view("FREE")},
    };
};

} // namespace Quillmont::Engine
