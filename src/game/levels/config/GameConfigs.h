#pragma once

#include "engine/asset/Asset.h"
#include "engine/di/InterfaceList.h"
#include "game/levels/config/IGameConfigs.h"

namespace Quillmont::PulpBlitz::Game {

/// The two delays of the level loop, a configuration asset ("levelsChangeDelay",
/// "stagesChangeDelay", seconds of game time, 2 and 1 by default). A negative or non-finite
/// value is reported and the default kept. Shared and read-only.
class GameConfigs : public Engine::Asset, public IGameConfigs {
public:
    using Interfaces = Engine::Di::InterfaceList<IGameConfigs>;

    [[nodiscard]] float LevelsChangeDelay() const override { return _levelsChangeDelay; }
    [[nodiscard]] float StagesChangeDelay() const override { return _stagesChangeDelay; }

    void Visit(Engine::Archive& archive) override;

private:
    float _levelsChangeDelay = 2.0f;
    float _stagesChangeDelay = 1.0f;
};

} // namespace Quillmont::PulpBlitz::Game
