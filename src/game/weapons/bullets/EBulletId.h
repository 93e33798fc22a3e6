/*
 * Defines the bullet ids and a table pairing each with its text name. The table specializes the
 * engine's enum traits, so generic code can find the names for this type. An enumerator and its
 * table entry have to be added together, since nothing here makes the compiler compare the two
 * lists.
 */
#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

/// Bullet kind, one per weapon skin and numbered like the skins; picks the bullet's pool and configuration.
enum class EBulletId : std::int32_t {
    // Also what a bullet or configuration holds until an id is set; BulletsConfigs takes it as an
    // itemId left out and fills in the map key.
    NONE = 0,
    // Values are written out, so inserting or reordering a line does not shift the others. Knives
    // run from 100 to 114, and the other kinds start at 200, 300 and 400.
    KNIFE_DEFAULT = 100,
    KNIFE_FORK = 101,
    KNIFE_JACK = 102,
    KNIFE_HATCHET = 103,
    KNIFE_OPENER = 104,
    KNIFE_GRATER = 105,
    KNIFE_ROLLING_PIN = 106,
    KNIFE_SHURIKEN = 107,
    KNIFE_PROFI = 108,
    KNIFE_HUNTING = 109,
    KNIFE_SWORD = 110,
    KNIFE_KITCHEN_AX = 111,
    KNIFE_KARAMBIT = 112,
    KNIFE_LIGHTSABER = 113,
    KNIFE_STATIONERY = 114,
    FIREBALL_DEFAULT = 200,
    FREEZEBALL_DEFAULT = 300,
    SPLITTER_DEFAULT = 400,
};

} // namespace Quillmont::PulpBlitz::Game

// Stands at global scope because a specialization must be declared in a namespace that encloses
// the template's own, which the game namespace does not.
template <>
struct Quillmont::Engine::EnumTraits<Quillmont::PulpBlitz::Game::EBulletId> {
    using E = Quillmont::PulpBlitz::Game::EBulletId;
    // The array's size is deduced from the pairs, so a new one needs no count changed.
    static constexpr std::array entries{
        std::pair{E::NONE, std::string_view("NONE")},
        std::pair{E::KNIFE_DEFAULT, std::string_view("KNIFE_DEFAULT")},
        std::pair{E::KNIFE_FORK, std::string_view("KNIFE_FORK")},
        std::pair{E::KNIFE_JACK, std::string_view("KNIFE_JACK")},
        std::pair{E::KNIFE_HATCHET, std::string_view("KNIFE_HATCHET")},
        std::pair{E::KNIFE_OPENER, std::string_view("KNIFE_OPENER")},
        std::pair{E::KNIFE_GRATER, std::string_view("KNIFE_GRATER")},
        std::pair{E::KNIFE_ROLLING_PIN, std::string_view("KNIFE_ROLLING_PIN")},
        std::pair{E::KNIFE_SHURIKEN, std::string_view("KNIFE_SHURIKEN")},
        std::pair{E::KNIFE_PROFI, std::string_view("KNIFE_PROFI")},
        std::pair{E::KNIFE_HUNTING, std::string_view("KNIFE_HUNTING")},
        std::pair{E::KNIFE_SWORD, std::string_view("KNIFE_SWORD")},
        std::pair{E::KNIFE_KITCHEN_AX, std::string_view("KNIFE_KITCHEN_AX")},
        std::pair{E::KNIFE_KARAMBIT, std::string_view("KNIFE_KARAMBIT")},
        std::pair{E::KNIFE_LIGHTSABER, std::string_view("KNIFE_LIGHTSABER")},
        std::pair{E::KNIFE_STATIONERY, std::string_view("KNIFE_STATIONERY")},
        std::pair{E::FIREBALL_DEFAULT, std::string_view("FIREBALL_DEFAULT")},
        std::pair{E::FREEZEBALL_DEFAULT, std::string_view("FREEZEBALL_DEFAULT")},
        std::pair{E::SPLITTER_DEFAULT, std::string_view("SPLITTER_DEFAULT")},
    };
};
