#pragma once

#include <cstdint>
#include <string>

namespace Quillmont::Project::Game {

/// What a finished run played; headless runs print it as JSON.
struct RunSummary {
    int levelsWon = 0;
    int levelsLost = 0;
    /// Deaths of the player character, continued ones included.
    int deaths = 0;
    std::int64_t frames = 0;
    /// Real seconds of the engine's clock (virtual when headless).
    double simulatedSeconds = 0.0;
    double wallSeconds = 0.0;
    /// Hostages killed, whether or not their death failed a level.
    int hostagesLost = 0;
    int interstitialsShown = 0;
    int rewardedShown = 0;
};

/// The summary as one line of JSON, without a line break: {"deaths":0,"frames":600,...}.
std::string ToJson(const RunSummary& summary);

} // namespace Quillmont::Project::Game
