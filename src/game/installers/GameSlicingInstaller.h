#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/di/Installer.h"
#include "game/reactions/slicing/SlicingCharactersItemsConfigs.h"

namespace Quillmont::PulpBlitz::Game {

/// The game scene's slicing: the `SlicingCharactersItemsConfigs` asset named in its field
/// "slicingCharactersItemsConfigs" and the `SlicingCharactersController` that makes the bodies
/// from it. Without the asset no character kind has a body: a knife kill only hides the
/// character.
class GameSlicingInstaller : public Engine::Di::MonoInstaller {
public:
    void InstallBindings(Engine::Di::Container& container) override;
    void Visit(Engine::Archive& archive) override;

private:
    Engine::AssetRef<SlicingCharactersItemsConfigs> _slicingCharactersItemsConfigs;
    SlicingCharactersItemsConfigs _none;
};

} // namespace Quillmont::PulpBlitz::Game
