/*
 * Defines the level kinds and, through EnumTraits, the text name that belongs to each.
 */
#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

/// Kind of level: boss-fight levels use the boss level item.
enum class ELevelType : std::int32_t {
    // LevelConfig starts from SIMPLE, not from this zero value.
    NONE = 0,
    SIMPLE = 1,
    BOSS_FIGHT = 2,
};

} // namespace Quillmont::PulpBlitz::Game

template <>
struct Quillmont::Engine::EnumTraits<Quillmont::PulpBlitz::Game::ELevelType> {
    // The table is written by hand, so a new kind needs an entry here as well.
    static constexpr std::array entries{
        std::pair{Quillmont::PulpBlitz::Game::ELevelType::NONE, std::string_view("NONE")},
        std::pair{Quillmont::PulpBlitz::Game::ELevelType::SIMPLE, std::string_view("SIMPLE")},
        std::pair{Quillmont::PulpBlitz::Game::ELevelType::BOSS_FIGHT, std::string_view("BOSS_FIGHT")},
    };
};
