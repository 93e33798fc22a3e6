/*
 * Defines the faces an emotion badge can be asked for and gives each value a text name through a
 * specialisation of the engine's `EnumTraits`.
 */
#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

/// The face an emotion badge shows over a character.
enum class ECharacterEmotion : std::int32_t {
    NONE = 0,
    DEFAULT = 100,
    HIT = 200,
    DEAD = 300,
    ATTACK = 400,
    HAPPY = 500,
};

} // namespace Quillmont::PulpBlitz::Game

// The enum and this list are kept in step by hand: an emotion added above has no name here until
// its pair is added too.
template <>
struct Quillmont::Engine::EnumTraits<Quillmont::PulpBlitz::Game::ECharacterEmotion> {
    using E = Quillmont::PulpBlitz::Game::ECharacterEmotion;
    static constexpr std::array entries{std::pair{E::NONE, std::string_view("NONE")},
        std::pair{E::DEFAULT, std::string_view("DEFAULT")}, std::pair{E::HIT, std::string_view("HIT")},
        std::pair{E::DEAD, std::string_view("DEAD")}, std::pair{E::ATTACK, std::string_view("ATTACK")},
        std::pair{E::HAPPY, std::string_view("HAPPY")}};
};
