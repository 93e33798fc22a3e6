#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

/// The rarity of a skin, which is also the store tab that lists it.
enum class EWeaponSkinType : std::int32_t {
    NONE = 0,
    SIMPLE = 10,
    RARE = 20,
    EPIC = 30,
};

} // namespace Quillmont::PulpBlitz::Game

template <>
struct Quillmont::Engine::EnumTraits<Quillmont::PulpBlitz::Game::EWeaponSkinType> {
    using E = Quillmont::PulpBlitz::Game::EWeaponSkinType;
    static constexpr std::array entries{
        std::pair{E::NONE, std::string_view("NONE")},
        std::pair{E::SIMPLE, std::string_view("SIMPLE")},
        std::pair{E::RARE, std::string_view("RARE")},
        std::pair{E::EPIC, std::string_view("EPIC")},
    };
};
