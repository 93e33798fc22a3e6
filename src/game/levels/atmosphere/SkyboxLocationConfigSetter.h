#pragma once

#include "core/resources/ResourcesController.h"
#include "engine/object/Ref.h"
#include "engine/object/Subscriptions.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>

namespace Quillmont::PulpBlitz::Game {

class ILocationConfig;
class LevelsController;
class ISkyboxLocationConfig;

/// Gives each selected location its sky: loads the sky material its sky configuration names
/// and makes it the scene's sky when it arrives. The old sky stays until then. A location
/// without a sky configuration, or with an empty path, keeps the current sky.
///
/// Sky materials load asynchronously and may arrive out of order; the sky always ends on the
/// material of the newest request: a material that arrives after a newer request was made is
/// dropped, so a quick change of location never leaves the previous location's sky behind.
/// A path that does not load clears the sky (cameras clear to their background colour).
///
/// Placed in the game scene and injected with the `LevelsController`. The applied material is
/// held here, so it stays loaded while it is the sky. Without a renderer only the held
/// material changes. Main thread only.
class SkyboxLocationConfigSetter : public Engine::Component {
public:
    void Inject(Engine::Di::Resolver& resolver) override;
    /// Subscribes `OnLocationConfigSet` (once, also when injected twice).
    virtual void Initialize(LevelsController& levelsController);
    /// Requests the location's sky when a configuration is given.
    virtual void OnLocationConfigSet(int locationId, ILocationConfig* config);
    /// Loads the material at the configuration's path, then `SetMaterial` with it, unless a
    /// newer request was made meanwhile. Nothing for nullptr or an empty path.
    virtual void SetSkyBoxLocationConfig(const ISkyboxLocationConfig* config);
    /// Makes `material` the scene's sky; nullptr clears the sky.
    virtual void SetMaterial(std::shared_ptr<Engine::Material> material);
    /// The sky this setter applied last, or nullptr.
    [[nodiscard]] Engine::Material* GetMaterial() const { return _material.get(); }

    /// False for an empty path, and the callback is then never called. Otherwise loads the `T`
    /// at the path (extension stripped) asynchronously and calls back in a later frame with it
    /// or with nullptr; true.
    template <class T>
    bool LoadResourcesAssetTemplate(const std::string& assetPath, std::function<void(std::shared_ptr<T>)> callback)
    {
        if (assetPath.empty()) {
            return false;
        }
        Tools::ResourcesController::Instance().LoadAssetAsync<T>(assetPath, std::move(callback));
        return true;
    }

protected:
    /// The asynchronous load behind `SetSkyBoxLocationConfig`: `LoadResourcesAssetTemplate`
    /// of a material. Overridable where materials come from elsewhere.
    virtual void RequestMaterial(const std::string& assetPath, std::function<void(std::shared_ptr<Engine::Material>)> callback);

private:
    Engine::Ref<LevelsController> _levelsController;
    std::shared_ptr<Engine::Material> _material;
    int _request = 0;
    Engine::Subscriptions _subscriptions;
};

} // namespace Quillmont::PulpBlitz::Game
