/*
 * Binds the effect list asset together with the controller that plays from it. Visit has to fill
 * the asset reference before InstallBindings takes its pointer.
 */
#include "game/installers/GameEffectsInstaller.h"

#include "engine/asset/Archive.h"
#include "engine/di/Container.h"
#include "game/reactions/effects/EffectsController.h"

namespace Quillmont::PulpBlitz::Game {

void GameEffectsInstaller::InstallBindings(Engine::Di::Container& container)
{
    container.BindAll<EffectsItemsConfigs>().FromInstance(_effectsItemsConfigs.Get());
    // The container creates this component and its object, so no scene reference is needed.
    container.BindAll<EffectsController>().FromNewComponentOnNewObject();
}

void GameEffectsInstaller::Visit(Engine::Archive& archive)
{
    archive.Field("effectsItemsConfigs", _effectsItemsConfigs);
}

} // namespace Quillmont::PulpBlitz::Game
