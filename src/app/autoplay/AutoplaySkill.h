#pragma once

#include <optional>
#include <string_view>

namespace Quillmont::Project::Game {

/// How well the autoplay bot plays, from a newcomer to the bot at its quickest.
enum class EAutoplaySkill {
    NOVICE = 0,
    CASUAL = 1,
    EXPERT = 2,
};

/// What a skill changes in the bot's play. Everything else (which enemy it picks, when it
/// taps the screens' buttons) is the same for every skill.
struct AutoplaySkill {
    /// Seconds from seeing a new target (or a button) to tapping it, spread evenly.
    double reactionMinimumSeconds = 0.2;
    double reactionMaximumSeconds = 0.45;
    /// Game seconds between two throws at the same target.
    double throwIntervalSeconds = 0.5;
    /// How far a tap lands from the target's centre: evenly over a disc of this many target
    /// widths in radius. A tap beyond half a width (give or take the bullet's size) misses.
    double aimErrorWidths = 0.0;

    /// The settings of `skill`. `EXPERT` is the bot as it has always played.
    [[nodiscard]] static AutoplaySkill Of(EAutoplaySkill skill);
    /// The skill named `name` ("novice", "casual", "expert"), or none.
    [[nodiscard]] static std::optional<EAutoplaySkill> Parse(std::string_view name);
};

} // namespace Quillmont::Project::Game
