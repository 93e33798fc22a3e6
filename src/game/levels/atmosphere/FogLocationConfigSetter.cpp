/*
 * Copies the fog switch and colour of each selected location into the current renderer's settings.
 * Injection subscribes to the levels controller's location event, and each event that carries a
 * configuration runs down through the setters to the final settings write.
 */
#include "game/levels/atmosphere/FogLocationConfigSetter.h"

#include "engine/di/Container.h"
#include "engine/render/Renderer.h"
#include "game/levels/config/ILocationConfig.h"
#include "game/levels/controller/LevelsController.h"

namespace Quillmont::PulpBlitz::Game {

void FogLocationConfigSetter::Inject(Engine::Di::Resolver& resolver)
{
    Initialize(resolver.Get<LevelsController>());
}

void FogLocationConfigSetter::Initialize(LevelsController& levelsController)
{
    _levelsController = &levelsController;
    _subscriptions.Subscribe(levelsController.onLocationConfigSet, this, &FogLocationConfigSetter::OnLocationConfigSet);
}

void FogLocationConfigSetter::OnLocationConfigSet(int /*locationId*/, ILocationConfig* config)
{
    if (config != nullptr) {
        SetFogLocationConfig(*config);
    }
}

void FogLocationConfigSetter::SetFogLocationConfig(const ILocationConfig& config)
{
    SetFogConfigs(config.IsFogEnable(), config.GetFogColor());
}

void FogLocationConfigSetter::SetFogConfigs(bool isEnable, const Engine::Color& color)
{
    Engine::Renderer* renderer = Engine::Renderer::TryCurrent();
    if (renderer == nullptr) {
        return;
    }
    // Bound by reference so that the two writes reach the live settings; a local copy would be
    // lost on return.
    Engine::FogSettings& fog = renderer->Settings().fog;
    fog.enabled = isEnable;
    fog.color = color;
}

} // namespace Quillmont::PulpBlitz::Game
