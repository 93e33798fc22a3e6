#pragma once

#include "core/singletons/ContainerSingleton.h"
#include "engine/asset/Template.h"
#include "game/weapons/hits/EHittableItemId.h"

#include <functional>
#include <memory>

namespace Quillmont::Engine {
class SceneObject;
namespace Di {
class Resolver;
}
} // namespace Quillmont::Engine

namespace Quillmont::PulpBlitz::Game {

class DestroyedItemsConfigs;

/// Makes the debris of a broken item by its kind: a copy of the kind's template under the
/// root the caller names (keeping the template's local values), handed to the caller to place.
/// A kind without configuration or template makes nothing and never calls back. Main thread
/// only; injected with `DestroyedItemsConfigs`.
class DestroyedItemsController : public Tools::ContainerSingleton<DestroyedItemsController> {
public:
    /// Injection: the configurations (which must outlive this controller).
    void Inject(Engine::Di::Resolver& resolver);
    void Initialize(const DestroyedItemsConfigs& destroyedItemsConfigs);
    using ContainerSingleton::Initialize;

    /// A new debris object of `id` under `rootItem` (a scene root when null), passed to
    /// `callback`.
    void CreateHittableItem(EHittableItemId id, Engine::SceneObject* rootItem,
        const std::function<void(Engine::SceneObject&)>& callback);

protected:
    /// Loads the template of `id` now; not called without a configuration or a template.
    virtual void LoadHittableItem(EHittableItemId id,
        const std::function<void(std::shared_ptr<const Engine::Template>)>& callback);

private:
    const DestroyedItemsConfigs* _destroyedItemsConfigs = nullptr;
};

} // namespace Quillmont::PulpBlitz::Game
