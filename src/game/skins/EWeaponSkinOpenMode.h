#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

/// The second gate of an unlocked skin before it may be used: none, a visit to the social page,
/// or one rewarded ad.
enum class EWeaponSkinOpenMode : std::int32_t {
    NONE = 0,
    BY_SOCIAL_INSTA = 21,
    BY_ADS = 30,
};

} // namespace Quillmont::PulpBlitz::Game

template <>
struct Quillmont::Engine::EnumTraits<Quillmont::PulpBlitz::Game::EWeaponSkinOpenMode> {
    using E = Quillmont::PulpBlitz::Game::EWeaponSkinOpenMode;
    static constexpr std::array entries{
        std::pair{E::NONE, std::string_view("NONE")},
        std::pair{E::BY_SOCIAL_INSTA, std::string_view("BY_SOCIAL_INSTA")},
        std::pair{E::BY_ADS, std::string_view("BY_ADS")},
    };
};
