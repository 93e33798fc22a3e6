/*
 * Wraps a level index around the location's list: with three levels, index 7 gives entry 1.
 */
#include "game/levels/config/DevLocationConfig.h"

namespace Quillmont::PulpBlitz::Game {

ILevelConfig* DevLocationConfig::GetLevelConfig(int index)
{
    const auto& configs = LevelConfigs();
    // The empty check also keeps the modulo below from dividing by zero.
    if (index < 0 || configs.empty()) {
        return nullptr;
    }
    return configs[static_cast<std::size_t>(index) % configs.size()].get();
}

} // namespace Quillmont::PulpBlitz::Game
