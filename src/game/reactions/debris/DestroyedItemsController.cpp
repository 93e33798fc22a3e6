/*
 * Turns a breakable kind's id into a debris object in the scene. CreateHittableItem calls
 * LoadHittableItem, which looks up the kind's configuration and loads its template; the function
 * passed to it then makes the copy and hands it to the caller. The configurations are kept as a
 * bare pointer set by Initialize, and until then no id has an entry.
 */
#include "game/reactions/debris/DestroyedItemsController.h"

#include "core/resources/ResourcesController.h"
#include "engine/asset/Instantiate.h"
#include "engine/di/Container.h"
#include "engine/object/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/reactions/debris/DestroyedItemsConfigs.h"

namespace Quillmont::PulpBlitz::Game {

void DestroyedItemsController::Inject(Engine::Di::Resolver& resolver)
{
    Initialize(resolver.Get<DestroyedItemsConfigs>());
}

void DestroyedItemsController::Initialize(const DestroyedItemsConfigs& destroyedItemsConfigs)
{
    _destroyedItemsConfigs = &destroyedItemsConfigs;
}

void DestroyedItemsController::CreateHittableItem(EHittableItemId id, Engine::SceneObject* rootItem,
    const std::function<void(Engine::SceneObject&)>& callback)
{
    // Held as a Ref because an override of LoadHittableItem may call back later, when a raw
    // pointer could dangle.
    const Engine::Ref<Engine::SceneObject> root(rootItem);
    // Tells a root that has since gone from a null root, which asks for a scene root.
    const bool hadRoot = rootItem != nullptr;
    LoadHittableItem(id, [root, hadRoot, callback](std::shared_ptr<const Engine::Template> source) {
        Engine::SceneObject* parent = root.Get();
        // The root went while the template loaded: debris for a stage that is gone is not made.
        if (source == nullptr || (hadRoot && parent == nullptr)) {
            return;
        }
        Engine::SceneObject* copy = Engine::Instantiate(*source, parent);
        if (copy != nullptr && callback) {
            callback(*copy);
        }
    });
}

void DestroyedItemsController::LoadHittableItem(EHittableItemId id,
    const std::function<void(std::shared_ptr<const Engine::Template>)>& callback)
{
    const DestroyedItemConfig* config = _destroyedItemsConfigs != nullptr ? _destroyedItemsConfigs->GetItemConfig(id) : nullptr;
    std::shared_ptr<const Engine::Template> source = Tools::ResourcesController::Instance().LoadAsset<Engine::Template>(config);
    if (source != nullptr && callback) {
        callback(std::move(source));
    }
}

} // namespace Quillmont::PulpBlitz::Game
