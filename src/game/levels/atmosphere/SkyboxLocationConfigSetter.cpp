/*
 * Loads the sky material of each selected location and puts it into the renderer's settings. The
 * location event yields a path, the path an asynchronous request, and the request's callback ends
 * in SetMaterial. The counter _request ties these steps together: it rises with each request, and
 * a callback whose number is no longer the newest applies nothing.
 */
#include "game/levels/atmosphere/SkyboxLocationConfigSetter.h"

#include "core/log/LogManager.h"
#include "engine/di/Container.h"
#include "engine/render/Renderer.h"
#include "game/levels/config/ILocationConfig.h"
#include "game/levels/config/SkyboxLocationConfig.h"
#include "game/levels/controller/LevelsController.h"

namespace Quillmont::PulpBlitz::Game {

void SkyboxLocationConfigSetter::Inject(Engine::Di::Resolver& resolver)
{
    Initialize(resolver.Get<LevelsController>());
}

void SkyboxLocationConfigSetter::Initialize(LevelsController& levelsController)
{
    _levelsController = &levelsController;
    _subscriptions.Subscribe(levelsController.onLocationConfigSet, this, &SkyboxLocationConfigSetter::OnLocationConfigSet);
}

void SkyboxLocationConfigSetter::OnLocationConfigSet(int /*locationId*/, ILocationConfig* config)
{
    if (config != nullptr) {
        SetSkyBoxLocationConfig(config->GetSkyboxLocationConfig());
    }
}

void SkyboxLocationConfigSetter::SetSkyBoxLocationConfig(const ISkyboxLocationConfig* config)
{
    if (config == nullptr || config->GetAssetPath().empty()) {
        return;
    }
    const std::string path = config->GetAssetPath();
    const int request = ++_request;
    // The load finishes in a later frame, so the callback holds a Ref and stops when Get returns
    // null.
    const Engine::Ref<SkyboxLocationConfigSetter> self(this);
    RequestMaterial(path, [self, request, path](std::shared_ptr<Engine::Material> material) {
        SkyboxLocationConfigSetter* setter = self.Get();
        if (setter == nullptr) {
            return;
        }
        // If sky A takes request 1 and sky B request 2, a late A compares 1 with 2 and is dropped.
        // The same holds for a late failure, whose nullptr would otherwise clear the newer sky.
        if (request != setter->_request) {
            Tools::LogManager::Loggger().Debug(
                "SkyboxLocationConfigSetter -> SetSkyBoxLocationConfig -> superseded -> path = {0}", path);
            return;
        }
        setter->SetMaterial(std::move(material));
    });
}

void SkyboxLocationConfigSetter::RequestMaterial(const std::string& assetPath,
    std::function<void(std::shared_ptr<Engine::Material>)> callback)
{
    LoadResourcesAssetTemplate<Engine::Material>(assetPath, std::move(callback));
}

void SkyboxLocationConfigSetter::SetMaterial(std::shared_ptr<Engine::Material> material)
{
    // Ownership sits in _material; the renderer's Ref is built from the raw pointer.
    _material = std::move(material);
    if (Engine::Renderer* renderer = Engine::Renderer::TryCurrent()) {
        renderer->Settings().skyMaterial = Engine::Ref<Engine::Material>(_material.get());
    }
}

} // namespace Quillmont::PulpBlitz::Game
