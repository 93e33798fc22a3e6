#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Quillmont::Engine {

/// What a frame's time is spent on, as the profile reports it.
enum class EProfileSection {
    PHYSICS,
    RAGDOLLS,
    ANIMATION,
    TWEENS,
    UI,
    RENDER,
    AUDIO,
    ASSET_LOADS,
    SLICING,
    /// The game's own components: fixed updates, updates, late updates, routines, starts.
    SCRIPTS,
    /// Everything else in the frame (input, scene switches, queued work, destroys).
    OTHER,
};

inline constexpr std::size_t ProfileSectionCount = static_cast<std::size_t>(EProfileSection::OTHER) + 1;

/// The report's name of each section, in enum order.
inline constexpr std::array<std::string_view, ProfileSectionCount> ProfileSectionNames{
    "physics", "ragdolls", "animation", "tweens", "ui", "render", "audio", "assetLoads", "slicing", "scripts", "other"};

} // namespace Quillmont::Engine
