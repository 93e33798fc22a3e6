/*
 * Finds a scene's root object by name, scanning roots in order without searching children.
 */
#include "engine/scene/Scene.h"

namespace Quillmont::Engine {

SceneObject* Scene::FindRoot(std::string_view name) const
{
    for (const auto& root : _roots) {
        if (root->Name() == name) {
            return root.get();
        }
    }
    return nullptr;
}

} // namespace Quillmont::Engine
