#pragma once

#include "game/levels/config/LocationConfig.h"

namespace Quillmont::PulpBlitz::Game {

/// The developer scene's location (an asset of its own): any level index picks a level,
/// wrapping around its list, and the level's location fields are left as they are.
class DevLocationConfig : public LocationConfig {
public:
    /// The level at `index` modulo the number of levels; null for a negative `index` or an
    /// empty list.
    [[nodiscard]] ILevelConfig* GetLevelConfig(int index) override;
};

} // namespace Quillmont::PulpBlitz::Game
