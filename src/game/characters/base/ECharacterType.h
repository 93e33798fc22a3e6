/*
 * Defines the broad kinds of character and their text names, which the engine finds through the
 * `EnumTraits` specialisation.
 */
#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

/// What kind of figure a character is.
enum class ECharacterType : std::int32_t {
    // The values are whole hundreds, which leaves room for the ids of `ECharacterId` between them:
    // `HOSTAGE` is 300 and its figures are 300, 301 and 302.
    NONE = 0,
    PLAYER = 100,
    ENEMY = 200,
    HOSTAGE = 300,
    ENEMY_BOSS = 400,
};

} // namespace Quillmont::PulpBlitz::Game

template <>
struct Quillmont::Engine::EnumTraits<Quillmont::PulpBlitz::Game::ECharacterType> {
    static constexpr std::array entries{
        std::pair{Quillmont::PulpBlitz::Game::ECharacterType::NONE, std::string_view("NONE")},
        std::pair{Quillmont::PulpBlitz::Game::ECharacterType::PLAYER, std::string_view("PLAYER")},
        std::pair{Quillmont::PulpBlitz::Game::ECharacterType::ENEMY, std::string_view("ENEMY")},
        std::pair{Quillmont::PulpBlitz::Game::ECharacterType::HOSTAGE, std::string_view("HOSTAGE")},
        std::pair{Quillmont::PulpBlitz::Game::ECharacterType::ENEMY_BOSS, std::string_view("ENEMY_BOSS")},
    };
};
