#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

/// How a skin becomes unlocked: from the start, by completed levels, or by watched rewarded ads.
enum class EWeaponSkinUnlockMode : std::int32_t {
    NONE = 0,
    BY_LEVELS_COUNT = 10,
    BY_ADS_COUNT = 30,
};

} // namespace Quillmont::PulpBlitz::Game

template <>
struct Quillmont::Engine::EnumTraits<Quillmont::PulpBlitz::Game::EWeaponSkinUnlockMode> {
    using E = Quillmont::PulpBlitz::Game::EWeaponSkinUnlockMode;
    static constexpr std::array entries{
        std::pair{E::NONE, std::string_view("NONE")},
        std::pair{E::BY_LEVELS_COUNT, std::string_view("BY_LEVELS_COUNT")},
        std::pair{E::BY_ADS_COUNT, std::string_view("BY_ADS_COUNT")},
    };
};
