#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

/// Where a screen is in its open/close cycle. A screen starts in `NONE` and leaves it at
/// creation for `CLOSE` (or `OPEN`); `OPENING` and `CLOSING` last as long as the animation.
enum class EScreenState : std::int32_t {
    NONE = 0,
    OPENING = 10,
    OPEN = 11,
    CLOSING = 20,
    CLOSE = 21,
};

} // namespace Quillmont::PulpBlitz::Game

template <>
struct Quillmont::Engine::EnumTraits<Quillmont::PulpBlitz::Game::EScreenState> {
    using E = Quillmont::PulpBlitz::Game::EScreenState;
    static constexpr std::array entries{
        std::pair{E::NONE, std::string_view("NONE")},
        std::pair{E::OPENING, std::string_view("OPENING")},
        std::pair{E::OPEN, std::string_view("OPEN")},
        std::pair{E::CLOSING, std::string_view("CLOSING")},
        std::pair{E::CLOSE, std::string_view("CLOSE")},
    };
};
