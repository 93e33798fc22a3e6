/*
 * Numbers the reasons for a failure and pairs each with its text name for the engine's enum
 * traits.
 */
#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

/// Why a stage or a level failed; `NONE` means it did not fail.
enum class EGameFailedReason : std::int32_t {
    // Zero, so a value-initialised reason reads as no failure.
    NONE = 0,
    PLAYER_DIED = 1,
    HOSTAGE_DIED = 2,
};

} // namespace Quillmont::PulpBlitz::Game

template <>
struct Quillmont::Engine::EnumTraits<Quillmont::PulpBlitz::Game::EGameFailedReason> {
    // The array size is deduced, so a new enumerator left out here still compiles but has no name.
    static constexpr std::array entries{
        std::pair{Quillmont::PulpBlitz::Game::EGameFailedReason::NONE, std::string_view("NONE")},
        std::pair{Quillmont::PulpBlitz::Game::EGameFailedReason::PLAYER_DIED, std::string_view("PLAYER_DIED")},
        std::pair{Quillmont::PulpBlitz::Game::EGameFailedReason::HOSTAGE_DIED, std::string_view("HOSTAGE_DIED")},
    };
};
