/*
 * Names the places in the game that can ask for an ad and pairs each value with its text, so a
 * placement can be handled as a number or as a name.
 */
#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

/// Where in the game an ad is requested; analytics also receive it by name.
enum class EAdPlacement : std::int32_t {
    // Zero, so a value-initialised placement is `NONE`; `IAdsController::IsBannerAdShowing` takes
    // it to mean any placement.
    NONE = 0,
    DEFAULT = 1,
    I_DEFAULT = 2,
    I_LEVEL_COMPLETE = 3,
    I_LEVEL_FAILED = 4,
    R_DEFAULT = 5,
    B_DEFAULT = 6,
    R_PLAYER_REBORN = 7,
    R_WEAPON_PICK = 8,
    R_WEAPON_SKIN_UNLOCK = 9,
    R_WEAPON_SKIN_UNLOCK_BOOST = 10,
    R_WEAPON_SKIN_OPEN = 11,
};

} // namespace Quillmont::PulpBlitz::Game

template <>
struct Quillmont::Engine::EnumTraits<Quillmont::PulpBlitz::Game::EAdPlacement> {
    using E = Quillmont::PulpBlitz::Game::EAdPlacement;
    // Holds one pair for each enumerator above; keep the two in step, because the compiler accepts
    // an enumerator that has no pair here. The array's size is deduced from the list.
    static constexpr std::array entries{
        std::pair{E::NONE, std::string_view("NONE")},
        std::pair{E::DEFAULT, std::string_view("DEFAULT")},
        std::pair{E::I_DEFAULT, std::string_view("I_DEFAULT")},
        std::pair{E::I_LEVEL_COMPLETE, std::string_view("I_LEVEL_COMPLETE")},
        std::pair{E::I_LEVEL_FAILED, std::string_view("I_LEVEL_FAILED")},
        std::pair{E::R_DEFAULT, std::string_view("R_DEFAULT")},
        std::pair{E::B_DEFAULT, std::string_view("B_DEFAULT")},
        std::pair{E::R_PLAYER_REBORN, std::string_view("R_PLAYER_REBORN")},
        std::pair{E::R_WEAPON_PICK, std::string_view("R_WEAPON_PICK")},
        std::pair{E::R_WEAPON_SKIN_UNLOCK, std::string_view("R_WEAPON_SKIN_UNLOCK")},
        std::pair{E::R_WEAPON_SKIN_UNLOCK_BOOST, std::string_view("R_WEAPON_SKIN_UNLOCK_BOOST")},
        std::pair{E::R_WEAPON_SKIN_OPEN, std::string_view("R_WEAPON_SKIN_OPEN")},
    };
};
