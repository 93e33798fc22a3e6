#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/di/Installer.h"
#include "game/reactions/debris/DestroyedItemsConfigs.h"

namespace Quillmont::PulpBlitz::Game {

/// The game scene's breakable items: the debris list (content field "destroyedItemsConfigs")
/// and the `DestroyedItemsController` (new) that stages and shielded enemies ask for debris.
/// A missing asset is a composition error.
class GameItemsInstaller : public Engine::Di::MonoInstaller {
public:
    void InstallBindings(Engine::Di::Container& container) override;
    void Visit(Engine::Archive& archive) override;

private:
    Engine::AssetRef<DestroyedItemsConfigs> _destroyedItemsConfigs;
};

} // namespace Quillmont::PulpBlitz::Game
