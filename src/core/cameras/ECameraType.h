#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::Tools {

/// The role of a camera in the scene; the camera manager keeps one camera per role.
enum class ECameraType : std::int32_t {
    NONE = 0,
    MAIN = 1,
    UI = 2,
    GAME = 3,
    OVERLAY = 10,
    SCREENSHOT = 100,
};

} // namespace Quillmont::Tools

template <>
struct Quillmont::Engine::EnumTraits<Quillmont::Tools::ECameraType> {
    using E = Quillmont::Tools::ECameraType;
    static constexpr std::array entries{std::pair{E::NONE, std::string_view("NONE")},
        std::pair{E::MAIN, std::string_view("MAIN")}, std::pair{E::UI, std::string_view("UI")},
        std::pair{E::GAME, std::string_view("GAME")}, std::pair{E::OVERLAY, std::string_view("OVERLAY")},
        std::pair{E::SCREENSHOT, std::string_view("SCREENSHOT")}};
};
