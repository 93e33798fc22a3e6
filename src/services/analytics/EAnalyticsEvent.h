/*
 * Defines the analytics events and the text each one is sent under. Callers name an event by its
 * enum member, and the EnumTraits table pairs that member with its string. Members and rows are
 * separate lists in the same order, 33 of each, so a change to one needs the same change in the
 * other.
 */
#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <string_view>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

/// The analytics events; a member's name is the event name the services receive. `NONE` is
/// refused by the bridge.
enum class EAnalyticsEvent {
    // Being zero, this is what a value-initialised `EAnalyticsEvent{}` holds, so an event nobody
    // chose is not taken for a real one.
    NONE = 0,
    // The numbers are written out, so a member inserted in the middle doesn't shift those after
    // it. The next free one is 33; the compiler would accept a repeated number, and the two
    // members would then compare equal.
    app_launch = 1,
    app_error = 2,
    app_exception = 3,
    app_rate_us_show = 4,
    app_rate_us_show_native = 5,
    app_rate_us_skip = 6,
    app_rate_us_rate = 7,
    rate_us = 8,
    game_level_start = 9,
    game_level_complete = 10,
    game_level_failed = 11,
    // Not an alias of `game_level_start`: 12 against 9, each with its own text, so swapping them
    // changes what the services receive.
    level_start = 12,
    level_finish = 13,
    game_level_stage_start = 14,
    game_level_stage_complete = 15,
    game_level_stage_failed = 16,
    stage_start = 17,
    stage_finish = 18,
    ads_interstitial_start = 19,
    ads_interstitial_show = 20,
    ads_interstitial_complete = 21,
    ads_interstitial_failed = 22,
    ads_rewarded_start = 23,
    ads_rewarded_show = 24,
    ads_rewarded_complete = 25,
    ads_rewarded_skip = 26,
    ads_rewarded_failed = 27,
    video_ads_available = 28,
    video_ads_started = 29,
    video_ads_watch = 30,
    game_location_start = 31,
    game_location_complete = 32,
};

} // namespace Quillmont::PulpBlitz::Game

// Stands outside the Game namespace, because a template can be specialised only from a namespace
// that encloses it.
template <>
struct Quillmont::Engine::EnumTraits<Quillmont::PulpBlitz::Game::EAnalyticsEvent> {
    using E = Quillmont::PulpBlitz::Game::EAnalyticsEvent;
    // The array takes its length from the rows, so adding one needs no count. That deduction needs
    // all rows to have one type, hence the explicit `std::string_view` around each literal. A
    // member without a row still compiles but has no text here.
    static constexpr std::array entries{
        std::pair{E::NONE, std::string_view("NONE")},
        std::pair{E::app_launch, std::string_view("app_launch")},
        std::pair{E::app_error, std::string_view("app_error")},
        std::pair{E::app_exception, std::string_view("app_exception")},
        std::pair{E::app_rate_us_show, std::string_view("app_rate_us_show")},
        std::pair{E::app_rate_us_show_native, std::string_view("app_rate_us_show_native")},
        std::pair{E::app_rate_us_skip, std::string_view("app_rate_us_skip")},
        std::pair{E::app_rate_us_rate, std::string_view("app_rate_us_rate")},
        std::pair{E::rate_us, std::string_view("rate_us")},
        std::pair{E::game_level_start, std::string_view("game_level_start")},
        std::pair{E::game_level_complete, std::string_view("game_level_complete")},
        std::pair{E::game_level_failed, std::string_view("game_level_failed")},
        std::pair{E::level_start, std::string_view("level_start")},
        std::pair{E::level_finish, std::string_view("level_finish")},
        std::pair{E::game_level_stage_start, std::string_view("game_level_stage_start")},
        std::pair{E::game_level_stage_complete, std::string_view("game_level_stage_complete")},
        std::pair{E::game_level_stage_failed, std::string_view("game_level_stage_failed")},
        std::pair{E::stage_start, std::string_view("stage_start")},
        std::pair{E::stage_finish, std::string_view("stage_finish")},
        std::pair{E::ads_interstitial_start, std::string_view("ads_interstitial_start")},
        std::pair{E::ads_interstitial_show, std::string_view("ads_interstitial_show")},
        std::pair{E::ads_interstitial_complete, std::string_view("ads_interstitial_complete")},
        std::pair{E::ads_interstitial_failed, std::string_view("ads_interstitial_failed")},
        std::pair{E::ads_rewarded_start, std::string_view("ads_rewarded_start")},
        std::pair{E::ads_rewarded_show, std::string_view("ads_rewarded_show")},
        std::pair{E::ads_rewarded_complete, std::string_view("ads_rewarded_complete")},
        std::pair{E::ads_rewarded_skip, std::string_view("ads_rewarded_skip")},
        std::pair{E::ads_rewarded_failed, std::string_view("ads_rewarded_failed")},
        std::pair{E::video_ads_available, std::string_view("video_ads_available")},
        std::pair{E::video_ads_started, std::string_view("video_ads_started")},
        std::pair{E::video_ads_watch, std::string_view("video_ads_watch")},
        std::pair{E::game_location_start, std::string_view("game_location_start")},
        std::pair{E::game_location_complete, std::string_view("game_location_complete")},
    };
};
