#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace Quillmont::Tools {

/// Every key of the player's saved state. Only the member names reach the store, as the start
/// of each key text; the numbers are never stored, so renaming a member loses what players
/// saved under it.
enum class EPlayerPrefsKey {
    NONE = 0,
    app_user_id = 1,                  // reserved
    app_rate_us_success = 2,          // bool: the rate-us prompt was shown
    app_rate_us_level_next = 3,       // int: level index at which the prompt is next due
    ads_i_number = 4,                 // reserved
    ads_r_number = 5,                 // reserved
    app_remote_config = 6,            // string: JSON copy of the last fetched remote settings
    game_level_completed = 7,         // int per level name: completions of that level
    game_levels_completed = 8,        // int per game type, bare for the total
    game_levels_started = 9,          // int per game type, bare for the total
    game_level_stages_completed = 10, // int per game type, bare for the total
    game_level_stages_started = 11,   // int per game type, bare for the total
    settings_vibration_enable = 12,   // bool
    settings_sounds_enable = 13,      // bool
    player_money = 14,                // int
    game_location_completed = 15,     // int per location name: completions of that location
    player_level_current = 16,        // int per game type: zero-based index of the next level
    player_weapons_selected_id = 17,  // int per weapon id: selected skin
    player_weapons_opened = 18,       // bool per weapon id and skin id
    player_weapons_unlocked = 19,     // bool per weapon id and skin id
    player_weapons_unlock_value = 20, // int per weapon id and skin id: unlock progress
};

} // namespace Quillmont::Tools

namespace Quillmont::Engine {

template <>
struct EnumTraits<Tools::EPlayerPrefsKey> {
    using Key = Tools::EPlayerPrefsKey;
    static constexpr std::array entries{
        std::pair{Key::NONE, std::string_view("NONE")},
        std::pair{Key::app_user_id, std::string_view("app_user_id")},
        std::pair{Key::app_rate_us_success, std::string_view("app_rate_us_success")},
        std::pair{Key::app_rate_us_level_next, std::string_view("app_rate_us_level_next")},
        std::pair{Key::ads_i_number, std::string_view("ads_i_number")},
        std::pair{Key::ads_r_number, std::string_view("ads_r_number")},
        std::pair{Key::app_remote_config, std::string_view("app_remote_config")},
        std::pair{Key::game_level_completed, std::string_view("game_level_completed")},
        std::pair{Key::game_levels_completed, std::string_view("game_levels_completed")},
        std::pair{Key::game_levels_started, std::string_view("game_levels_started")},
        std::pair{Key::game_level_stages_completed, std::string_view("game_level_stages_completed")},
        std::pair{Key::game_level_stages_started, std::string_view("game_level_stages_started")},
        std::pair{Key::settings_vibration_enable, std::string_view("settings_vibration_enable")},
        std::pair{Key::settings_sounds_enable, std::string_view("settings_sounds_enable")},
        std::pair{Key::player_money, std::string_view("player_money")},
        std::pair{Key::game_location_completed, std::string_view("game_location_completed")},
        std::pair{Key::player_level_current, std::string_view("player_level_current")},
        std::pair{Key::player_weapons_selected_id, std::string_view("player_weapons_selected_id")},
        std::pair{Key::player_weapons_opened, std::string_view("player_weapons_opened")},
        std::pair{Key::player_weapons_unlocked, std::string_view("player_weapons_unlocked")},
        std::pair{Key::player_weapons_unlock_value, std::string_view("player_weapons_unlock_value")},
    };
};

} // namespace Quillmont::Engine
