#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::Engine {

/// `PUPPET`: the muscles follow the animated pose; `UNPINNED`: physics only (fallen or dead).
enum class EPuppetState : std::int32_t { PUPPET = 0, UNPINNED = 1 };

template <>
struct EnumTraits<EPuppetState> {
    static constexpr std::array entries{
        std::pair{EPuppetState::PUPPET, std::string_view("PUPPET")},
        std::pair{EPuppetState::UNPINNED, std::string_view("UNPINNED")},
    };
};

} // namespace Quillmont::Engine
