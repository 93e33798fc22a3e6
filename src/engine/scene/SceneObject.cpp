/*
 * Maintains the scene tree, its ownership and the components on each node. An attached object is
 * owned by exactly one list, its parent's `_children` or its scene's `_roots`, and `SetParent`
 * moves it between them. Only roots store `_scene`, so `GetScene` climbs to the top. Changes that
 * can affect activation end in a call to the world, which runs the resulting hooks, so the links
 * and flags must be complete by then.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cassert>

namespace Quillmont::Engine {

SceneObject::SceneObject(World& world, std::string name)
    : Object(std::move(name))
    , _world(world)
{
}

SceneObject::~SceneObject()
{
    // Children and components go before this object's id is released, deepest first.
    _children.clear();
    // Popping from the back destroys components in reverse order of attachment, an order that
    // clearing a vector does not guarantee.
    while (!_components.empty()) {
        _components.pop_back();
    }
}

Scene* SceneObject::GetScene() const
{
    const SceneObject* root = this;
    while (root->_parent != nullptr) {
        root = root->_parent;
    }
    return root->_scene;
}

void SceneObject::SetActive(bool value)
{
    if (_activeSelf == value) {
        return;
    }
    _activeSelf = value;
    _world.RefreshActivation(*this);
}

void SceneObject::SetLayer(int layer)
{
    assert(layer >= 0 && layer < 32 && "Layer out of range");
    _layer = layer;
}

// A mark on any ancestor counts, so marking the top of a subtree covers everything below it.
bool SceneObject::IsDestroyPending() const
{
    for (const SceneObject* node = this; node != nullptr; node = node->_parent) {
        if (node->_destroyMarked) {
            return true;
        }
    }
    return false;
}

// For "Body/Head" the first pass finds "Body" and leaves "Head" for the second. An empty path
// returns this object. Among children of the same name the first wins, and there is no
// backtracking: if it lacks the next part, the result is nullptr even when a later sibling has it.
SceneObject* SceneObject::Find(std::string_view path) const
{
    const SceneObject* node = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& child : node->_children) {
            if (child->Name() == part) {
                next = child.get();
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(node);
}

namespace {
std::unique_ptr<SceneObject> Extract(std::vector<std::unique_ptr<SceneObject>>& list, SceneObject* object)
{
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == object; });
    assert(it != list.end() && "Object missing from its owner");
    // Ownership moves out before the erase, which would otherwise destroy the object. Erasing
    // keeps the order of the remaining siblings.
    std::unique_ptr<SceneObject> owned = std::move(*it);
    list.erase(it);
    return owned;
}
} // namespace

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays)
{
    if (parent == _parent) {
        return;
    }
    // Meeting this object on the way up from the new parent means the move would form a cycle. The
    // return covers builds where asserts are disabled.
    for (const SceneObject* node = parent; node != nullptr; node = node->_parent) {
        assert(node != this && "Cannot parent an object under itself");
        if (node == this) {
            return;
        }
    }
    // The world pose is read before the links change, since it depends on the old parent.
    const Vec3 worldPosition = _transform.Position();
    const Quat worldRotation = _transform.Rotation();
    const Vec3 worldScale = _transform.LossyScale();

    // Looked up while the old chain is intact: a child has no `_scene` of its own, so after
    // unlinking the scene could no longer be found.
    Scene* scene = GetScene();
    std::unique_ptr<SceneObject> self = _parent ? Extract(_parent->_children, this) : Extract(scene->_roots, this);
    if (parent != nullptr) {
        _parent = parent;
        _scene = nullptr;
        parent->_children.push_back(std::move(self));
    } else {
        _parent = nullptr;
        _scene = scene;
        scene->_roots.push_back(std::move(self));
    }
    if (worldPositionStays) {
        _transform.SetPositionAndRotation(worldPosition, worldRotation);
        const Vec3 parentScale = parent ? parent->GetTransform().LossyScale() : Vec3(1.0f);
        // A world scale of 6 under a parent scale of 2 gives a local scale of 3.
        _transform.SetLocalScale(worldScale / glm::max(parentScale, Vec3(1e-6f)));
    } else {
        _transform.MarkDirty();
    }
    // The new parent may be active where the old one was not, or the reverse.
    _world.RefreshActivation(*this);
}

void SceneObject::SetAsLastSibling()
{
    auto& list = _parent ? _parent->_children : GetScene()->_roots;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == this; });
    // Moves this object to the end and keeps the others in order: A in [A, B, C] gives [B, C, A].
    std::rotate(it, it + 1, list.end());
}

std::size_t SceneObject::SiblingIndex() const
{
    const auto& list = _parent ? _parent->_children : GetScene()->_roots;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == this; });
    return static_cast<std::size_t>(it - list.begin());
}

SceneObject& SceneObject::CreateChild(std::string name)
{
    return _world.CreateObject(std::move(name), this);
}

Component& SceneObject::AttachComponent(std::unique_ptr<Component> component, std::string typeName, std::uint8_t phaseMask)
{
    Component& ref = *component;
    ref._owner = this;
    ref._typeName = std::move(typeName);
    ref._phaseMask = phaseMask;
    _components.push_back(std::move(component));
    // Comes last because `Awake` and `OnEnable` may run inside this call and need the owner and
    // type name. `ref` stays valid even if a hook adds components, as the vector moves pointers
    // and not the components themselves.
    _world.OnComponentAttached(ref);
    return ref;
}

} // namespace Quillmont::Engine
