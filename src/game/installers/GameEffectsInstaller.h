#pragma once

#include "engine/asset/AssetRef.h"
#include "engine/di/Installer.h"
#include "game/reactions/effects/EffectsItemsConfigs.h"

namespace Quillmont::PulpBlitz::Game {

/// The game scene's effects: the effect list (content field "effectsItemsConfigs") and the
/// `EffectsController`, a new component on a new object, bound as itself and as
/// `IEffectsController` so guns, barrels and pick-ups play through it. A missing asset is a
/// composition error.
class GameEffectsInstaller : public Engine::Di::MonoInstaller {
public:
    void InstallBindings(Engine::Di::Container& container) override;
    void Visit(Engine::Archive& archive) override;

private:
    Engine::AssetRef<EffectsItemsConfigs> _effectsItemsConfigs;
};

} // namespace Quillmont::PulpBlitz::Game
