#pragma once

#include "engine/asset/Template.h"
#include "engine/object/Ref.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <string>

namespace Quillmont::PulpBlitz::Game {

/// What a level or scenery instance is copied from: an object template loaded from the asset
/// store (held, so it stays loaded while kept), or a live scene object placed in a scene (the
/// developer scene's levels; weak, so a destroyed one reads as unset). Cheap to copy.
class ItemTemplate {
public:
    ItemTemplate() = default;
    ItemTemplate(std::shared_ptr<const Engine::Template> asset);
    ItemTemplate(Engine::SceneObject* original);

    /// The template asset is held, or the scene object still exists.
    [[nodiscard]] bool IsSet() const;
    explicit operator bool() const { return IsSet(); }

    [[nodiscard]] const Engine::Template* GetAsset() const { return _asset.get(); }
    [[nodiscard]] Engine::SceneObject* GetSceneObject() const { return _sceneObject.Get(); }

    /// A new copy under `parent` (the template's local pose under it), or nullptr when unset.
    /// Content problems are logged by the engine.
    [[nodiscard]] Engine::SceneObject* Instantiate(Engine::SceneObject* parent) const;

    /// The asset path or the object's name, for log lines; empty when unset.
    [[nodiscard]] std::string Describe() const;

    friend bool operator==(const ItemTemplate& a, const ItemTemplate& b)
    {
        return a._asset == b._asset && a._sceneObject == b._sceneObject;
    }

private:
    std::shared_ptr<const Engine::Template> _asset;
    Engine::Ref<Engine::SceneObject> _sceneObject;
};

} // namespace Quillmont::PulpBlitz::Game
