/*
 * Defines the parameter keys an event can carry and the text each is sent under. A controller adds
 * a value under an enum member, as `app_error` does with `value`, and the EnumTraits table
 * supplies the string for that member. The 34 members and 34 rows match one to one and in order.
 */
#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

/// The analytics parameters; a member's name is the parameter name the services receive
/// (`continue_` is sent as "continue", a word C++ keeps for itself).
enum class EAnalyticsParameter {
    // Holds 0, so a value-initialised key is NONE and not `value`.
    NONE = 0,
    // Short, common words can serve as members because `enum class` keeps them in its own scope:
    // `time` here doesn't clash with the C library's function.
    value = 1,
    count = 2,
    time = 3,
    index = 4,
    number = 5,
    result = 6,
    reason = 7,
    placement = 8,
    error = 9,
    game_mode = 10,
    level_number = 11,
    level_name = 12,
    level_count = 13,
    level_type = 14,
    level_loop = 15,
    level_random = 16,
    stage_number = 17,
    stage_name = 18,
    stage_count = 19,
    progress = 20,
    continue_ = 21,
    hint_type = 22,
    completed = 23,
    is_first = 24,
    ad_type = 25,
    connection = 26,
    show_reason = 27,
    rate_result = 28,
    location_number = 29,
    location_name = 30,
    location_count = 31,
    location_loop = 32,
    location_random = 33,
};

} // namespace Quillmont::PulpBlitz::Game

// Has to be seen before code that uses the traits for this enum, since a specialisation may not
// follow the first use that would instantiate the template. Keeping it in the enum's own header
// ensures that.
template <>
struct Quillmont::Engine::EnumTraits<Quillmont::PulpBlitz::Game::EAnalyticsParameter> {
    using E = Quillmont::PulpBlitz::Game::EAnalyticsParameter;
    // The text is stored apart from the member, which is what lets `continue_` go out as
    // "continue". Renaming a member alone therefore leaves the sent name as it was, while editing
    // a string changes the name the services receive.
    static constexpr std::array entries{
        std::pair{E::NONE, std::string_view("NONE")},
        std::pair{E::value, std::string_view("value")},
        std::pair{E::count, std::string_view("count")},
        std::pair{E::time, std::string_view("time")},
        std::pair{E::index, std::string_view("index")},
        std::pair{E::number, std::string_view("number")},
        std::pair{E::result, std::string_view("result")},
        std::pair{E::reason, std::string_view("reason")},
        std::pair{E::placement, std::string_view("placement")},
        std::pair{E::error, std::string_view("error")},
        std::pair{E::game_mode, std::string_view("game_mode")},
        std::pair{E::level_number, std::string_view("level_number")},
        std::pair{E::level_name, std::string_view("level_name")},
        std::pair{E::level_count, std::string_view("level_count")},
        std::pair{E::level_type, std::string_view("level_type")},
        std::pair{E::level_loop, std::string_view("level_loop")},
        std::pair{E::level_random, std::string_view("level_random")},
        std::pair{E::stage_number, std::string_view("stage_number")},
        std::pair{E::stage_name, std::string_view("stage_name")},
        std::pair{E::stage_count, std::string_view("stage_count")},
        std::pair{E::progress, std::string_view("progress")},
        std::pair{E::continue_, std::string_view("continue")},
        std::pair{E::hint_type, std::string_view("hint_type")},
        std::pair{E::completed, std::string_view("completed")},
        std::pair{E::is_first, std::string_view("is_first")},
        std::pair{E::ad_type, std::string_view("ad_type")},
        std::pair{E::connection, std::string_view("connection")},
        std::pair{E::show_reason, std::string_view("show_reason")},
        std::pair{E::rate_result, std::string_view("rate_result")},
        std::pair{E::location_number, std::string_view("location_number")},
        std::pair{E::location_name, std::string_view("location_name")},
        std::pair{E::location_count, std::string_view("location_count")},
        std::pair{E::location_loop, std::string_view("location_loop")},
        std::pair{E::location_random, std::string_view("location_random")},
    };
};
