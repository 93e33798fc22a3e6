/*
 * Defines the ids by which sounds are requested and the text name of each id. `SoundConfig` and
 * `SoundsConfigs` use the enum as the field and the map key that tie clips to a sound, and the
 * `EnumTraits` table pairs each member with its spelling. A new sound therefore needs an enum
 * member and a table entry, and a renamed entry changes the text paired with that id.
 */
#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

/// Sound effect played by id through the sounds controller. The hundreds group the sources
/// (2xx destroyed items, 3xx bombs, 5xx/6xx characters, 11xx-14xx weapons); NONE plays nothing.
enum class ESoundId : std::int32_t {
    // Also the initial id of a `SoundConfig`, which `SoundsConfigs` treats as "not given" and
    // replaces with the entry's key.
    NONE = 0,
    BOX_DESTROY = 201,
    GLASS_DESTROY = 202,
    // These numbers do not carry over from `EHittableItemId`: the space box is 211 there but 212
    // here, although the kitchen box is 213 in both. Convert between the enums by an explicit
    // mapping, not a cast.
    BOX_SPACE_DESTROY = 212,
    BOX_KITCHEN_DESTROY = 213,
    BARREL_BOMB_EXPLOSION = 301,
    BARREL_BOMB_SPACE_EXPLOSION = 302,
    BARREL_BOMB_KITCHEN_EXPLOSION = 303,
    CHARACTER_ENEMY_HIT = 501,
    CHARACTER_HOSTAGE_THANKS = 602,
    WEAPON_KNIFE_SHOT = 1101,
    WEAPON_KNIFE_HIT = 1102,
    WEAPON_FIREBALL_SHOT = 1201,
    WEAPON_FIREBALL_HIT = 1202,
    WEAPON_FREEZEBALL_SHOT = 1301,
    WEAPON_FREEZEBALL_HIT = 1302,
    WEAPON_SPLITTER_SHOT = 1401,
    WEAPON_SPLITTER_HIT = 1402,
};

} // namespace Quillmont::PulpBlitz::Game

template <>
struct Quillmont::Engine::EnumTraits<Quillmont::PulpBlitz::Game::ESoundId> {
    using E = Quillmont::PulpBlitz::Game::ESoundId;
    // Each name is wrapped in `std::string_view` so that the pairs hold views, not bare character
    // pointers. The literals they point to live for the whole program.
    static constexpr std::array entries{
        std::pair{E::NONE, std::string_view("NONE")},
        std::pair{E::BOX_DESTROY, std::string_view("BOX_DESTROY")},
        std::pair{E::GLASS_DESTROY, std::string_view("GLASS_DESTROY")},
        std::pair{E::BOX_SPACE_DESTROY, std::string_view("BOX_SPACE_DESTROY")},
        std::pair{E::BOX_KITCHEN_DESTROY, std::string_view("BOX_KITCHEN_DESTROY")},
        std::pair{E::BARREL_BOMB_EXPLOSION, std::string_view("BARREL_BOMB_EXPLOSION")},
        std::pair{E::BARREL_BOMB_SPACE_EXPLOSION, std::string_view("BARREL_BOMB_SPACE_EXPLOSION")},
        std::pair{E::BARREL_BOMB_KITCHEN_EXPLOSION, std::string_view("BARREL_BOMB_KITCHEN_EXPLOSION")},
        std::pair{E::CHARACTER_ENEMY_HIT, std::string_view("CHARACTER_ENEMY_HIT")},
        std::pair{E::CHARACTER_HOSTAGE_THANKS, std::string_view("CHARACTER_HOSTAGE_THANKS")},
        std::pair{E::WEAPON_KNIFE_SHOT, std::string_view("WEAPON_KNIFE_SHOT")},
        std::pair{E::WEAPON_KNIFE_HIT, std::string_view("WEAPON_KNIFE_HIT")},
        std::pair{E::WEAPON_FIREBALL_SHOT, std::string_view("WEAPON_FIREBALL_SHOT")},
        std::pair{E::WEAPON_FIREBALL_HIT, std::string_view("WEAPON_FIREBALL_HIT")},
        std::pair{E::WEAPON_FREEZEBALL_SHOT, std::string_view("WEAPON_FREEZEBALL_SHOT")},
        std::pair{E::WEAPON_FREEZEBALL_HIT, std::string_view("WEAPON_FREEZEBALL_HIT")},
        std::pair{E::WEAPON_SPLITTER_SHOT, std::string_view("WEAPON_SPLITTER_SHOT")},
        std::pair{E::WEAPON_SPLITTER_HIT, std::string_view("WEAPON_SPLITTER_HIT")},
    };
};
