/*
 * Numbers the effects for hits, explosions and lightning strikes, and pairs each number with its
 * name as text. The enum holds the fixed values, and the traits specialisation after it lists the
 * same enumerators as value and name pairs, so code that reads the traits can go from one to the
 * other. Nothing ties the two lists together, so a new effect needs a line in both.
 */
#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

/// Which effect the effects controller shows at a place; NONE shows nothing.
enum class EEffectId : std::int32_t {
    // Values are explicit and leave gaps between the groups, for example 1016 is followed by 1101.
    // A value therefore cannot serve as an array index, and an enumerator added inside a group
    // does not shift the others.
    NONE = 0,
    HIT_DEFAULT = 1001,
    HIT_BLOOD_RED = 1011,
    HIT_BLOOD_GREEN = 1012,
    HIT_BLOOD_YELLOW = 1013,
    HIT_BLOOD_ORANGE = 1014,
    HIT_BLOOD_PURPLE = 1015,
    HIT_BLOOD_WHITE = 1016,
    HIT_KNIFE_DEFAULT = 1101,
    HIT_KNIFE_KILL = 1102,
    HIT_FIREBALL_DEFAULT = 1201,
    HIT_FIREBALL_KILL = 1202,
    HIT_FREEZEBALL_DEFAULT = 1301,
    HIT_FREEZEBALL_KILL = 1302,
    HIT_SPLITTER_DEFAULT = 1401,
    HIT_SPLITTER_KILL = 1402,
    EXPLOSION_DEFAULT = 2001,
    EXPLOSION_SPACE = 2002,
    LIGHTNING_STRIKE_DEFAULT = 2101,
    LIGHTNING_STRIKE_PURPLE = 2102,
    LIGHTNING_STRIKE_GREEN = 2103,
    LIGHTNING_STRIKE_RED = 2104,
    LIGHTNING_STRIKE_YELLOW = 2105,
};

} // namespace Quillmont::PulpBlitz::Game

// The specialisation must be declared before any use that would instantiate the general template
// for this enum, which is why it shares the enum's header.
template <>
struct Quillmont::Engine::EnumTraits<Quillmont::PulpBlitz::Game::EEffectId> {
    using E = Quillmont::PulpBlitz::Game::EEffectId;
    // Size and element type are deduced from the rows, so every row must be the same pair type. A
    // forgotten enumerator still compiles and is simply absent here.
    static constexpr std::array entries{
        std::pair{E::NONE, std::string_view("NONE")},
        std::pair{E::HIT_DEFAULT, std::string_view("HIT_DEFAULT")},
        std::pair{E::HIT_BLOOD_RED, std::string_view("HIT_BLOOD_RED")},
        std::pair{E::HIT_BLOOD_GREEN, std::string_view("HIT_BLOOD_GREEN")},
        std::pair{E::HIT_BLOOD_YELLOW, std::string_view("HIT_BLOOD_YELLOW")},
        std::pair{E::HIT_BLOOD_ORANGE, std::string_view("HIT_BLOOD_ORANGE")},
        std::pair{E::HIT_BLOOD_PURPLE, std::string_view("HIT_BLOOD_PURPLE")},
        std::pair{E::HIT_BLOOD_WHITE, std::string_view("HIT_BLOOD_WHITE")},
        std::pair{E::HIT_KNIFE_DEFAULT, std::string_view("HIT_KNIFE_DEFAULT")},
        std::pair{E::HIT_KNIFE_KILL, std::string_view("HIT_KNIFE_KILL")},
        std::pair{E::HIT_FIREBALL_DEFAULT, std::string_view("HIT_FIREBALL_DEFAULT")},
        std::pair{E::HIT_FIREBALL_KILL, std::string_view("HIT_FIREBALL_KILL")},
        std::pair{E::HIT_FREEZEBALL_DEFAULT, std::string_view("HIT_FREEZEBALL_DEFAULT")},
        std::pair{E::HIT_FREEZEBALL_KILL, std::string_view("HIT_FREEZEBALL_KILL")},
        std::pair{E::HIT_SPLITTER_DEFAULT, std::string_view("HIT_SPLITTER_DEFAULT")},
        std::pair{E::HIT_SPLITTER_KILL, std::string_view("HIT_SPLITTER_KILL")},
        std::pair{E::EXPLOSION_DEFAULT, std::string_view("EXPLOSION_DEFAULT")},
        std::pair{E::EXPLOSION_SPACE, std::string_view("EXPLOSION_SPACE")},
        std::pair{E::LIGHTNING_STRIKE_DEFAULT, std::string_view("LIGHTNING_STRIKE_DEFAULT")},
        std::pair{E::LIGHTNING_STRIKE_PURPLE, std::string_view("LIGHTNING_STRIKE_PURPLE")},
        std::pair{E::LIGHTNING_STRIKE_GREEN, std::string_view("LIGHTNING_STRIKE_GREEN")},
        std::pair{E::LIGHTNING_STRIKE_RED, std::string_view("LIGHTNING_STRIKE_RED")},
        std::pair{E::LIGHTNING_STRIKE_YELLOW, std::string_view("LIGHTNING_STRIKE_YELLOW")},
    };
};
