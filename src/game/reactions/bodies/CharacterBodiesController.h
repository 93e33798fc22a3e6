#pragma once

#include "core/resources/ResourcesController.h"
#include "engine/asset/Instantiate.h"
#include "engine/asset/Template.h"
#include "engine/di/Container.h"
#include "engine/object/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/base/ECharacterId.h"

#include <functional>
#include <memory>

namespace Quillmont::PulpBlitz::Game {

/// Makes the reaction bodies of one reaction (slicing, freezing, burning) from the templates
/// its configuration dictionary `TConfigs` names, loading them over frames. Injected with that
/// dictionary (bound by the scene's installer). Main thread only.
template <class TConfigs>
class CharacterBodiesController {
public:
    virtual ~CharacterBodiesController() = default;

    void Inject(Engine::Di::Resolver& resolver) { Initialize(resolver.Get<TConfigs>()); }
    /// Injection: the dictionary, which must outlive this controller.
    virtual void Initialize(const TConfigs& itemsConfigs) { _itemsConfigs = &itemsConfigs; }

    /// Loads the body template of `itemId` and, in a later frame, creates a copy of it under
    /// `rootItem` keeping the template's local pose; `callback` gets the new object, or nullptr
    /// when the kind has no entry, the template does not load, or `rootItem` went meanwhile.
    virtual void CreateItem(ECharacterId itemId, Engine::SceneObject* rootItem, std::function<void(Engine::SceneObject*)> callback)
    {
        const bool wantsRoot = rootItem != nullptr;
        LoadItem(itemId, [root = Engine::Ref<Engine::SceneObject>(rootItem), wantsRoot, callback = std::move(callback)](
                             std::shared_ptr<Engine::Template> item) {
            Engine::SceneObject* parent = root.Get();
            Engine::SceneObject* created = nullptr;
            if (item != nullptr && (parent != nullptr || !wantsRoot)) {
                created = Engine::Instantiate(*item, parent);
            }
            if (callback) {
                callback(created);
            }
        });
    }

    /// Calls back with the body template of `itemId`: at once with nullptr when the kind has no
    /// entry, otherwise in a later frame with the loaded template or nullptr.
    virtual void LoadItem(ECharacterId itemId, std::function<void(std::shared_ptr<Engine::Template>)> callback)
    {
        const auto* config = _itemsConfigs != nullptr ? _itemsConfigs->GetItemConfig(itemId) : nullptr;
        if (config == nullptr) {
            if (callback) {
                callback(nullptr);
            }
            return;
        }
        Tools::ResourcesController::Instance().template LoadAssetAsync<Engine::Template>(config->GetAssetPath(), std::move(callback));
    }

    [[nodiscard]] const TConfigs* GetItemsConfigs() const { return _itemsConfigs; }

private:
    const TConfigs* _itemsConfigs = nullptr;
};

} // namespace Quillmont::PulpBlitz::Game
