#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

/// Game mode of a level; its name is the postfix of the progress keys. There is no value 1.
enum class EGameType : std::int32_t {
    NONE = 0,
    SIMPLE = 2,
};

} // namespace Quillmont::PulpBlitz::Game

template <>
struct Quillmont::Engine::EnumTraits<Quillmont::PulpBlitz::Game::EGameType> {
    static constexpr std::array entries{
        std::pair{Quillmont::PulpBlitz::Game::EGameType::NONE, std::string_view("NONE")},
        std::pair{Quillmont::PulpBlitz::Game::EGameType::SIMPLE, std::string_view("SIMPLE")},
    };
};
