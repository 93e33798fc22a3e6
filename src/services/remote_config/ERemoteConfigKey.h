#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

/// The remote settings. A member's name is its key at the service and in the saved copy, so
/// renaming one loses its remote value.
enum class ERemoteConfigKey {
    NONE = 0,                           // never read; still written into the saved copy
    ads_interstitial_disable = 1,       // bool
    ads_interstitial_cooldown = 2,      // int seconds after an interstitial
    ads_interstitial_min_level = 3,     // int zero-based level index
    ads_rewarded_disable = 4,           // bool
    ads_rewarded_cooldown = 5,          // int seconds after a rewarded ad, for interstitials
    ads_banner_disable = 6,             // bool
    ads_banner_min_level = 7,           // int zero-based level index
    app_rate_us_levels = 8,             // string: JSON array of level indices
    app_rate_us_good_score = 9,         // int stars
    game_weapons_min_level = 10,        // int level index
    game_weapons_min_location = 11,     // int location index
    game_weapons_randomize_levels = 12, // string: JSON array of location-level indices
    game_weapons_skins_boost_power = 13, // int unlock steps per boost
    social_insta_page = 14,             // string: page address; empty switches it off
};

} // namespace Quillmont::PulpBlitz::Game

template <>
struct Quillmont::Engine::EnumTraits<Quillmont::PulpBlitz::Game::ERemoteConfigKey> {
    using K = Quillmont::PulpBlitz::Game::ERemoteConfigKey;
    static constexpr std::array entries{
        std::pair{K::NONE, std::string_view("NONE")},
        std::pair{K::ads_interstitial_disable, std::string_view("ads_interstitial_disable")},
        std::pair{K::ads_interstitial_cooldown, std::string_view("ads_interstitial_cooldown")},
        std::pair{K::ads_interstitial_min_level, std::string_view("ads_interstitial_min_level")},
        std::pair{K::ads_rewarded_disable, std::string_view("ads_rewarded_disable")},
        std::pair{K::ads_rewarded_cooldown, std::string_view("ads_rewarded_cooldown")},
        std::pair{K::ads_banner_disable, std::string_view("ads_banner_disable")},
        std::pair{K::ads_banner_min_level, std::string_view("ads_banner_min_level")},
        std::pair{K::app_rate_us_levels, std::string_view("app_rate_us_levels")},
        std::pair{K::app_rate_us_good_score, std::string_view("app_rate_us_good_score")},
        std::pair{K::game_weapons_min_level, std::string_view("game_weapons_min_level")},
        std::pair{K::game_weapons_min_location, std::string_view("game_weapons_min_location")},
        std::pair{K::game_weapons_randomize_levels, std::string_view("game_weapons_randomize_levels")},
        std::pair{K::game_weapons_skins_boost_power, std::string_view("game_weapons_skins_boost_power")},
        std::pair{K::social_insta_page, std::string_view("social_insta_page")},
    };
};
