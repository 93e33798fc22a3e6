#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/di/Installer.h"
#include "engine/object/Ref.h"
#include "game/characters/player/PlayerConfig.h"

namespace Quillmont::PulpBlitz::Game {

class PlayerCharacterController;

/// The game scene's player: its tuning asset (content field "playerConfig", bound by its
/// interfaces), the player's money (new) and the player character placed in the scene
/// ("playerCharacterController", bound by its interfaces). A missing one is a composition error.
class GamePlayerInstaller : public Engine::Di::MonoInstaller {
public:
    void InstallBindings(Engine::Di::Container& container) override;
    void Visit(Engine::Archive& archive) override;

private:
    void BindConfigs(Engine::Di::Container& container);
    void BindData(Engine::Di::Container& container);
    void BindControllers(Engine::Di::Container& container);

    Engine::AssetRef<PlayerConfig> _playerConfig;
    Engine::Ref<PlayerCharacterController> _playerCharacterController;
};

} // namespace Quillmont::PulpBlitz::Game
