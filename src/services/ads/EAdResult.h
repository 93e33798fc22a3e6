#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

/// What a request to show an ad ended with. A rewarded ad counts as watched only with
/// `COMPLETED`.
enum class EAdResult : std::int32_t {
    NONE = 0,
    NOT_READY = 1,
    DISPLAYED = 2,
    DISPLAY_FAILED = 3,
    CLOSED = 4,
    COMPLETED = 5,
};

} // namespace Quillmont::PulpBlitz::Game

template <>
struct Quillmont::Engine::EnumTraits<Quillmont::PulpBlitz::Game::EAdResult> {
    using E = Quillmont::PulpBlitz::Game::EAdResult;
    static constexpr std::array entries{
        std::pair{E::NONE, std::string_view("NONE")},
        std::pair{E::NOT_READY, std::string_view("NOT_READY")},
        std::pair{E::DISPLAYED, std::string_view("DISPLAYED")},
        std::pair{E::DISPLAY_FAILED, std::string_view("DISPLAY_FAILED")},
        std::pair{E::CLOSED, std::string_view("CLOSED")},
        std::pair{E::COMPLETED, std::string_view("COMPLETED")},
    };
};
