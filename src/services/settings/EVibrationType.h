#pragma once

#include "engine/object/EnumNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Quillmont::PulpBlitz::Game {

/// Haptic pattern played by the vibration controller. The members and numbers follow the
/// platform haptics pattern table, so they keep its names (not the usual upper case).
enum class EVibrationType : std::int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

} // namespace Quillmont::PulpBlitz::Game

template <>
struct Quillmont::Engine::EnumTraits<Quillmont::PulpBlitz::Game::EVibrationType> {
    using E = Quillmont::PulpBlitz::Game::EVibrationType;
    static constexpr std::array entries{
        std::pair{E::Selection, std::string_view("Selection")},
        std::pair{E::Success, std::string_view("Success")},
        std::pair{E::Warning, std::string_view("Warning")},
        std::pair{E::Failure, std::string_view("Failure")},
        std::pair{E::LightImpact, std::string_view("LightImpact")},
        std::pair{E::MediumImpact, std::string_view("MediumImpact")},
        std::pair{E::HeavyImpact, std::string_view("HeavyImpact")},
        std::pair{E::RigidImpact, std::string_view("RigidImpact")},
        std::pair{E::SoftImpact, std::string_view("SoftImpact")},
        std::pair{E::None, std::string_view("None")},
    };
};
