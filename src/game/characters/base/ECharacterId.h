/*
 * Numbers the figures of the game and pairs each number with its text name through a
 * specialisation of the engine's `EnumTraits`. The number carries the kind of figure as well as
 * the figure itself, so the grouping of the values matters and not just their being different.
 */
#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

/// Which figure a character is: the hundreds digit repeats the character type, a boss id is its enemy id plus 200.
enum class ECharacterId : std::int32_t {
    NONE = 0,
    PLAYER_DEFAULT = 100,
    // First value of the enemy block. Rounding an id down to a hundred gives its `ECharacterType`
    // value: 204 becomes 200, which is `ENEMY`.
    ENEMY_DEFAULT = 200,
    ENEMY_CUCUMBER = 201,
    ENEMY_TOMATO = 202,
    ENEMY_ONION = 203,
    ENEMY_CARROT = 204,
    ENEMY_BANANA = 205,
    ENEMY_EGGPLANT = 206,
    // The first of the four enemies that also have a boss form, 207 to 210; the enemies numbered
    // 201 to 206 have none.
    ENEMY_GRAPES_PURPLE = 207,
    ENEMY_GRAPES_GREEN = 208,
    ENEMY_PINEAPPLE_RED = 209,
    ENEMY_PINEAPPLE_YELLOW = 210,
    // Hostages follow the same rule as enemies: 302 rounds down to 300, which is `HOSTAGE`.
    HOSTAGE_DEFAULT = 300,
    HOSTAGE_WOMAN = 301,
    HOSTAGE_CHEF = 302,
    ENEMY_BOSS_DEFAULT = 400,
    // Boss numbers start at 407 because the last two digits are taken from the plain enemy: 207 +
    // 200 = 407, and likewise 210 + 200 = 410. A new boss has to keep that distance, or the link
    // between the two ids is lost.
    ENEMY_BOSS_GRAPES_PURPLE = 407,
    ENEMY_BOSS_GRAPES_GREEN = 408,
    ENEMY_BOSS_PINEAPPLE_RED = 409,
    ENEMY_BOSS_PINEAPPLE_YELLOW = 410,
};

} // namespace Quillmont::PulpBlitz::Game

template <>
struct Quillmont::Engine::EnumTraits<Quillmont::PulpBlitz::Game::ECharacterId> {
    // Each enumerator appears once, in the order of the enum. A figure added above stays without a
    // name here until it gets a pair, and the compiler does not report the gap.
    static constexpr std::array entries{
        std::pair{Quillmont::PulpBlitz::Game::ECharacterId::NONE, std::string_view("NONE")},
        std::pair{Quillmont::PulpBlitz::Game::ECharacterId::PLAYER_DEFAULT, std::string_view("PLAYER_DEFAULT")},
        std::pair{Quillmont::PulpBlitz::Game::ECharacterId::ENEMY_DEFAULT, std::string_view("ENEMY_DEFAULT")},
        std::pair{Quillmont::PulpBlitz::Game::ECharacterId::ENEMY_CUCUMBER, std::string_view("ENEMY_CUCUMBER")},
        std::pair{Quillmont::PulpBlitz::Game::ECharacterId::ENEMY_TOMATO, std::string_view("ENEMY_TOMATO")},
        std::pair{Quillmont::PulpBlitz::Game::ECharacterId::ENEMY_ONION, std::string_view("ENEMY_ONION")},
        std::pair{Quillmont::PulpBlitz::Game::ECharacterId::ENEMY_CARROT, std::string_view("ENEMY_CARROT")},
        std::pair{Quillmont::PulpBlitz::Game::ECharacterId::ENEMY_BANANA, std::string_view("ENEMY_BANANA")},
        std::pair{Quillmont::PulpBlitz::Game::ECharacterId::ENEMY_EGGPLANT, std::string_view("ENEMY_EGGPLANT")},
        std::pair{Quillmont::PulpBlitz::Game::ECharacterId::ENEMY_GRAPES_PURPLE, std::string_view("ENEMY_GRAPES_PURPLE")},
        std::pair{Quillmont::PulpBlitz::Game::ECharacterId::ENEMY_GRAPES_GREEN, std::string_view("ENEMY_GRAPES_GREEN")},
        std::pair{Quillmont::PulpBlitz::Game::ECharacterId::ENEMY_PINEAPPLE_RED, std::string_view("ENEMY_PINEAPPLE_RED")},
        std::pair{Quillmont::PulpBlitz::Game::ECharacterId::ENEMY_PINEAPPLE_YELLOW, std::string_view("ENEMY_PINEAPPLE_YELLOW")},
        std::pair{Quillmont::PulpBlitz::Game::ECharacterId::HOSTAGE_DEFAULT, std::string_view("HOSTAGE_DEFAULT")},
        std::pair{Quillmont::PulpBlitz::Game::ECharacterId::HOSTAGE_WOMAN, std::string_view("HOSTAGE_WOMAN")},
        std::pair{Quillmont::PulpBlitz::Game::ECharacterId::HOSTAGE_CHEF, std::string_view("HOSTAGE_CHEF")},
        std::pair{Quillmont::PulpBlitz::Game::ECharacterId::ENEMY_BOSS_DEFAULT, std::string_view("ENEMY_BOSS_DEFAULT")},
        std::pair{Quillmont::PulpBlitz::Game::ECharacterId::ENEMY_BOSS_GRAPES_PURPLE, std::string_view("ENEMY_BOSS_GRAPES_PURPLE")},
        std::pair{Quillmont::PulpBlitz::Game::ECharacterId::ENEMY_BOSS_GRAPES_GREEN, std::string_view("ENEMY_BOSS_GRAPES_GREEN")},
        std::pair{Quillmont::PulpBlitz::Game::ECharacterId::ENEMY_BOSS_PINEAPPLE_RED, std::string_view("ENEMY_BOSS_PINEAPPLE_RED")},
        std::pair{Quillmont::PulpBlitz::Game::ECharacterId::ENEMY_BOSS_PINEAPPLE_YELLOW, std::string_view("ENEMY_BOSS_PINEAPPLE_YELLOW")},
    };
};
