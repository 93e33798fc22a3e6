/*
 * Copies a level or scenery object from one of two sources, a held asset or a weakly referenced
 * scene object. Each method tries the asset first, then the scene object, and otherwise gives an
 * empty answer. A scene object can disappear between calls, so an earlier IsSet does not guarantee
 * a copy.
 */
#include "game/levels/controller/ItemTemplate.h"

#include "engine/asset/Instantiate.h"

namespace Quillmont::PulpBlitz::Game {

ItemTemplate::ItemTemplate(std::shared_ptr<const Engine::Template> asset)
    : _asset(std::move(asset))
{
}

ItemTemplate::ItemTemplate(Engine::SceneObject* original)
    : _sceneObject(original)
{
}

bool ItemTemplate::IsSet() const
{
    return _asset != nullptr || _sceneObject.IsValid();
}

Engine::SceneObject* ItemTemplate::Instantiate(Engine::SceneObject* parent) const
{
    if (_asset != nullptr) {
        return Engine::Instantiate(*_asset, parent);
    }
    if (Engine::SceneObject* original = _sceneObject.Get()) {
        return Engine::Instantiate(*original, parent);
    }
    return nullptr;
}

std::string ItemTemplate::Describe() const
{
    if (_asset != nullptr) {
        return _asset->Path();
    }
    if (Engine::SceneObject* original = _sceneObject.Get()) {
        return original->Name();
    }
    return {};
}

} // namespace Quillmont::PulpBlitz::Game
