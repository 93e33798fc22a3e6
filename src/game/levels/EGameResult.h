/*
 * Defines the outcomes of a level and gives each a text name through the engine's enum traits.
 */
#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

/// How a level ended, as the analytics events report it.
enum class EGameResult : std::int32_t {
    // Zero is kept for no result, so `EGameResult{}` names none of the four endings.
    NONE = 0,
    WIN = 1,
    LOSE = 2,
    RESTART = 3,
    CLOSE = 4,
};

} // namespace Quillmont::PulpBlitz::Game

// Written outside the game namespace because a specialisation of an Engine template cannot be
// declared inside it.
template <>
struct Quillmont::Engine::EnumTraits<Quillmont::PulpBlitz::Game::EGameResult> {
    static constexpr std::array entries{
        std::pair{Quillmont::PulpBlitz::Game::EGameResult::NONE, std::string_view("NONE")},
        std::pair{Quillmont::PulpBlitz::Game::EGameResult::WIN, std::string_view("WIN")},
        std::pair{Quillmont::PulpBlitz::Game::EGameResult::LOSE, std::string_view("LOSE")},
        std::pair{Quillmont::PulpBlitz::Game::EGameResult::RESTART, std::string_view("RESTART")},
        std::pair{Quillmont::PulpBlitz::Game::EGameResult::CLOSE, std::string_view("CLOSE")},
    };
};
