#pragma once

#include "engine/object/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <vector>

namespace Quillmont::Engine {

class Scene;
class World;

/// A node of the scene graph: a transform, components and children, all owned by it.
/// Destroying it (deferred, see `World::Destroy`) frees the whole subtree.
class SceneObject : public Object {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject() override;

    [[nodiscard]] Transform& GetTransform() { return _transform; }
    [[nodiscard]] const Transform& GetTransform() const { return _transform; }
    [[nodiscard]] World& GetWorld() const { return _world; }
    [[nodiscard]] Scene* GetScene() const;

    [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const { return _activeInHierarchy; }
    /// Switches the subtree on or off; the same value is a no-op. Activation runs `Awake`
    /// (first time) and `OnEnable`; deactivation runs `OnDisable` and ends hosted routines.
    void SetActive(bool value);

    /// Collision, query and culling layer, 0..31.
    [[nodiscard]] int Layer() const { return _layer; }
    void SetLayer(int layer);

    [[nodiscard]] bool IsDestroyPending() const;

    // Hierarchy. Child order is authored order, which is also UI layout order.
    [[nodiscard]] SceneObject* Parent() const { return _parent; }
    [[nodiscard]] std::size_t ChildCount() const { return _children.size(); }
    [[nodiscard]] SceneObject& GetChild(std::size_t index) const { return *_children[index]; }
    /// Finds a descendant by a '/'-separated path of names ("Body/Head").
    [[nodiscard]] SceneObject* Find(std::string_view path) const;
    /// Moves this object under `parent` (nullptr: a root of its scene). `worldPositionStays`
    /// keeps the world pose; false keeps the local values.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    void SetAsLastSibling();
    [[nodiscard]] std::size_t SiblingIndex() const;
    /// Creates a child object; it is active, and runs its hooks when the parent is active.
    SceneObject& CreateChild(std::string name);

    // Components, in the order they were added.
    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        AttachComponent(std::move(component), UnqualifiedTypeName(typeid(T)), PhaseMaskOf<T>());
        return ref;
    }
    /// Adds an already-built component (the registry's path); runs `Awake`/`OnEnable` now when
    /// this object is active.
    Component& AttachComponent(std::unique_ptr<Component> component, std::string typeName, std::uint8_t phaseMask);

    template <class T>
    [[nodiscard]] T* GetComponent() const
    {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    /// Self first, then ancestors; nearest wins; active objects only.
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const
    {
        for (const SceneObject* node = this; node != nullptr; node = node->_parent) {
            if (node->_activeInHierarchy) {
                if (T* found = node->GetComponent<T>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    /// Pre-order, self first.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const
    {
        if (!includeInactive && !_activeInHierarchy) {
            return;
        }
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                out.push_back(found);
            }
        }
        for (const auto& child : _children) {
            child->GetComponentsInChildren(out, includeInactive);
        }
    }
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        GetComponentsInChildren(found, includeInactive);
        return found.empty() ? nullptr : found.front();
    }
    [[nodiscard]] std::size_t ComponentCount() const { return _components.size(); }
    [[nodiscard]] Component& GetComponentAt(std::size_t index) const { return *_components[index]; }

private:
    friend class World;
    friend class Scene;

    World& _world;
    Scene* _scene = nullptr; // set on roots; children ask their root
    SceneObject* _parent = nullptr;
    Transform _transform{*this};
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyMarked = false;
    bool _held = false;
};

} // namespace Quillmont::Engine
