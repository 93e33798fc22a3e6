#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/di/Installer.h"
#include "game/characters/bosses/EnemiesBossesConfigs.h"
#include "game/levels/config/GameConfigs.h"
#include "game/levels/config/LocationsConfigs.h"

namespace Quillmont::PulpBlitz::Game {

/// Binds the game's shared configuration assets, named by path in its fields ("gameConfigs",
/// "locationsConfigs"), by their interfaces: `IGameConfigs` and `ILocationsConfigs` (whose
/// initialise callback numbers the locations); "enemiesBossesConfigs" (optional) by its type. A missing asset is a composition error.
class GameConfigsInstaller : public Engine::Di::MonoInstaller {
public:
    void InstallBindings(Engine::Di::Container& container) override;
    void Visit(Engine::Archive& archive) override;

private:
    void BindConfigs(Engine::Di::Container& container);

    Engine::AssetRef<GameConfigs> _gameConfigs;
    Engine::AssetRef<LocationsConfigs> _locationsConfigs;
    Engine::AssetRef<EnemiesBossesConfigs> _enemiesBossesConfigs;
};

} // namespace Quillmont::PulpBlitz::Game
