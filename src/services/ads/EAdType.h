/*
 * Defines the ad kinds that `IAdsBridge` takes to tell requests apart, together with a table of
 * their names.
 */
#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

/// The kinds of ad the ads controller loads and shows.
enum class EAdType : std::int32_t {
    NONE = 0,
    // The kinds are a thousand apart, so their values don't serve as array indices; the table
    // below pairs value and name explicitly.
    INTERSTITIAL = 1000,
    REWARDED = 2000,
    BANNER = 3000,
};

} // namespace Quillmont::PulpBlitz::Game

template <>
struct Quillmont::Engine::EnumTraits<Quillmont::PulpBlitz::Game::EAdType> {
    using E = Quillmont::PulpBlitz::Game::EAdType;
    static constexpr std::array entries{
        std::pair{E::NONE, std::string_view("NONE")},
        std::pair{E::INTERSTITIAL, std::string_view("INTERSTITIAL")},
        std::pair{E::REWARDED, std::string_view("REWARDED")},
        std::pair{E::BANNER, std::string_view("BANNER")},
    };
};
