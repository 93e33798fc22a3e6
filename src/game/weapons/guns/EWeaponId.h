#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

/// The gun the player holds; each weapon's default skin and bullet carry the same number.
enum class EWeaponId : std::int32_t {
    NONE = 0,
    KNIFE = 100,
    FIREBALL = 200,
    FREEZEBALL = 300,
    SPLITTER = 400,
};

} // namespace Quillmont::PulpBlitz::Game

template <>
struct Quillmont::Engine::EnumTraits<Quillmont::PulpBlitz::Game::EWeaponId> {
    using E = Quillmont::PulpBlitz::Game::EWeaponId;
    static constexpr std::array entries{
        std::pair{E::NONE, std::string_view("NONE")},
        std::pair{E::KNIFE, std::string_view("KNIFE")},
        std::pair{E::FIREBALL, std::string_view("FIREBALL")},
        std::pair{E::FREEZEBALL, std::string_view("FREEZEBALL")},
        std::pair{E::SPLITTER, std::string_view("SPLITTER")},
    };
};
