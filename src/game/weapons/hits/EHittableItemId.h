/*
 * Defines the kinds of thing a hit can land on and gives each kind a text name through a
 * compile-time table. The enum carries fixed numbers, and the `EnumTraits` specialisation pairs
 * each member with its spelling. The two lists are separate, so a new kind needs an entry in both.
 */
#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

/// What a hittable item is; also picks the debris a destroyable item leaves.
enum class EHittableItemId : std::int32_t {
    NONE = 0,
    GROUND = 101,
    BOX_DESTROYABLE = 201,
    GLASS_DESTROYABLE = 202,
    BOX_SPACE_DESTROYABLE = 211,
    BOX_KITCHEN_DESTROYABLE = 213,
    BARREL_BOMB = 301,
    BARREL_BOMB_SPACE = 302,
    BARREL_BOMB_KITCHEN = 303,
    CHARACTER_ENEMY = 401,
    CHARACTER_HOSTAGE = 402,
    CHARACTER_ENEMY_BOSS = 403,
    CHARACTER_ENEMY_SHIELD = 501,
    CHARACTER_ENEMY_SHIELD_DESTROYABLE = 502,
    TRAP_ITEM = 601,
};

} // namespace Quillmont::PulpBlitz::Game

// A specialisation has to be visible before the first use that would instantiate the template for
// this enum, so it stays in the same header as the enum.
template <>
struct Quillmont::Engine::EnumTraits<Quillmont::PulpBlitz::Game::EHittableItemId> {
    using E = Quillmont::PulpBlitz::Game::EHittableItemId;
    // The array's size and element type are deduced from the entries, so each one must be the same
    // pair type. Nothing here checks the table against the enum: a forgotten member still
    // compiles.
    static constexpr std::array entries{
        std::pair{E::NONE, std::string_view("NONE")},
        std::pair{E::GROUND, std::string_view("GROUND")},
        std::pair{E::BOX_DESTROYABLE, std::string_view("BOX_DESTROYABLE")},
        std::pair{E::GLASS_DESTROYABLE, std::string_view("GLASS_DESTROYABLE")},
        std::pair{E::BOX_SPACE_DESTROYABLE, std::string_view("BOX_SPACE_DESTROYABLE")},
        std::pair{E::BOX_KITCHEN_DESTROYABLE, std::string_view("BOX_KITCHEN_DESTROYABLE")},
        std::pair{E::BARREL_BOMB, std::string_view("BARREL_BOMB")},
        std::pair{E::BARREL_BOMB_SPACE, std::string_view("BARREL_BOMB_SPACE")},
        std::pair{E::BARREL_BOMB_KITCHEN, std::string_view("BARREL_BOMB_KITCHEN")},
        std::pair{E::CHARACTER_ENEMY, std::string_view("CHARACTER_ENEMY")},
        std::pair{E::CHARACTER_HOSTAGE, std::string_view("CHARACTER_HOSTAGE")},
        std::pair{E::CHARACTER_ENEMY_BOSS, std::string_view("CHARACTER_ENEMY_BOSS")},
        std::pair{E::CHARACTER_ENEMY_SHIELD, std::string_view("CHARACTER_ENEMY_SHIELD")},
        std::pair{E::CHARACTER_ENEMY_SHIELD_DESTROYABLE, std::string_view("CHARACTER_ENEMY_SHIELD_DESTROYABLE")},
        std::pair{E::TRAP_ITEM, std::string_view("TRAP_ITEM")},
    };
};
