/*
 * Serialises a finished run's counters and times into one JSON object.
 */
#include "app/shell/RunSummary.h"

#include <nlohmann/json.hpp>

namespace Quillmont::Project::Game {

std::string ToJson(const RunSummary& summary)
{
    // A default nlohmann object sorts its keys, so the output begins with deaths whatever order
    // the entries have here.
    const nlohmann::json json = {
        {"levelsWon", summary.levelsWon},
        {"levelsLost", summary.levelsLost},
        {"deaths", summary.deaths},
        {"hostagesLost", summary.hostagesLost},
        {"interstitialsShown", summary.interstitialsShown},
        {"rewardedShown", summary.rewardedShown},
        {"frames", summary.frames},
        {"simulatedSeconds", summary.simulatedSeconds},
        {"wallSeconds", summary.wallSeconds},
    };
    return json.dump();
}

} // namespace Quillmont::Project::Game
