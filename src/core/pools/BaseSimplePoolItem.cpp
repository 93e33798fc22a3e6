/*
 * Shows or hides one object while moving another: visibility goes to the authored object when
 * there is one, but re-parenting goes to the owner, so an authored child keeps its place under it.
 */
#include "core/pools/BaseSimplePoolItem.h"

#include "engine/asset/Archive.h"

namespace Quillmont::Tools {

Engine::SceneObject& BaseSimplePoolItem::GetSceneObject() const
{
    Engine::SceneObject* authored = _sceneObject.Get();
    return authored != nullptr ? *authored : Owner();
}

void BaseSimplePoolItem::SetVisible(bool value)
{
    GetSceneObject().SetActive(value);
}

void BaseSimplePoolItem::SetParent(Engine::SceneObject* root, bool worldPositionStays)
{
    Owner().SetParent(root, worldPositionStays);
}

void BaseSimplePoolItem::Visit(Engine::Archive& archive)
{
    // The base class visits its own fields before this one is added.
    Component::Visit(archive);
    archive.Field("sceneObject", _sceneObject);
}

} // namespace Quillmont::Tools
