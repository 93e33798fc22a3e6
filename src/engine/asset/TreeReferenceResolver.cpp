/*
 * Translates between path strings and live objects, in both directions, for one instanced tree.
 * Exactly one of `_root` and `_roots` is set, and it decides whether a path starts below the
 * single root or with a root's name. Resolve splits off the component part and leaves the object
 * part to FindObject, while PathOf climbs from the target through its parents.
 */
#include "engine/asset/TreeReferenceResolver.h"

#include "engine/scene/SceneObject.h"

namespace Quillmont::Engine {

TreeReferenceResolver::TreeReferenceResolver(SceneObject& root)
    : _root(&root)
{
}

// Keeps the vector's address, so the vector must neither move nor be destroyed while this resolver
// is in use.
TreeReferenceResolver::TreeReferenceResolver(const std::vector<SceneObject*>& roots)
    : _roots(&roots)
{
}

SceneObject* TreeReferenceResolver::FindObject(std::string_view path, std::string& reason) const
{
    if (_root != nullptr) {
        // The path is empty when Resolve was given something like "#Rigidbody".
        if (path.empty() || path == ".") {
            return _root;
        }
        if (SceneObject* found = _root->Find(path)) {
            return found;
        }
        reason = "no object at '" + std::string(path) + "'";
        return nullptr;
    }
    if (path.empty() || path == ".") {
        reason = "a scene reference starts with the name of one of its objects";
        return nullptr;
    }
    const std::size_t slash = path.find('/');
    // "Level/Door/Handle" gives "Level" here and leaves "Door/Handle" for Find; without a slash
    // the whole path is the root's name.
    const std::string_view first = path.substr(0, slash);
    for (SceneObject* root : *_roots) {
        if (root->Name() == first) {
            if (slash == std::string_view::npos) {
                return root;
            }
            if (SceneObject* found = root->Find(path.substr(slash + 1))) {
                return found;
            }
            // The first root with a matching name decides; later roots of the same name are not
            // searched.
            break;
        }
    }
    reason = "no object at '" + std::string(path) + "'";
    return nullptr;
}

Object* TreeReferenceResolver::Resolve(std::string_view path, std::string& reason) const
{
    const std::size_t hash = path.find('#');
    SceneObject* object = FindObject(path.substr(0, hash), reason);
    // On a failed lookup FindObject has already filled in `reason`.
    if (object == nullptr || hash == std::string_view::npos) {
        return object;
    }
    const std::string_view type = path.substr(hash + 1);
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        Component& component = object->GetComponentAt(i);
        if (component.TypeName() == type) {
            return &component;
        }
    }
    const std::string_view objectPath = path.substr(0, hash);
    // A missing "#Rigidbody" is reported as being on '.', as the object part is empty.
    reason = "no component '" + std::string(type) + "' on '" + std::string(objectPath.empty() ? "." : objectPath) + "'";
    return nullptr;
}

std::string TreeReferenceResolver::PathOf(const Object& target) const
{
    const auto* component = dynamic_cast<const Component*>(&target);
    const SceneObject* object = component ? &component->Owner() : dynamic_cast<const SceneObject*>(&target);
    if (object == nullptr) {
        return {};
    }
    // Walk up to a root of this tree, collecting names.
    std::vector<const SceneObject*> chain;
    const SceneObject* node = object;
    bool inside = false;
    while (node != nullptr) {
        // The single root stays out of the chain, so its name never appears in a path; a scene
        // root is added below because scene paths begin with it.
        if (_root != nullptr && node == _root) {
            inside = true;
            break;
        }
        if (_roots != nullptr && node->Parent() == nullptr) {
            for (const SceneObject* root : *_roots) {
                if (root == node) {
                    inside = true;
                    chain.push_back(node);
                }
            }
            break;
        }
        chain.push_back(node);
        node = node->Parent();
    }
    // The climb ended without meeting a root of this tree, so the target has no path here.
    if (!inside) {
        return {};
    }
    std::string path;
    // The chain runs upwards, so Head, Body is joined in reverse as "Body/Head".
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) {
            path.push_back('/');
        }
        path += (*it)->Name();
    }
    if (component == nullptr) {
        return path.empty() ? "." : path;
    }
    // A component on the single root gives "#Rigidbody", which Resolve accepts.
    return path + "#" + std::string(component->TypeName());
}

} // namespace Quillmont::Engine
